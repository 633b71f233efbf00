#pragma once

#include <QWidget>

// Decoration: the top panel of the alarm windows, a dark blue radial gradient
// in a rectangle whose two top corners are curved.
class TopAlarmGradientView : public QWidget
{
    Q_OBJECT
public:
    explicit TopAlarmGradientView(QWidget *parent = nullptr);

    // The panel alone in `rect` (widget coordinates).
    static void drawGradient(QPainter &p, const QRectF &rect);
    // The panel's outline in `rect`.
    static QPainterPath shape(const QRectF &rect);

    // Scale of the gradient for a panel of this size, and its circles in the
    // panel's y-up coordinates (origin at the lower left).
    struct Circles
    {
        QPointF startCentre;
        qreal startRadius;
        QPointF endCentre;
        qreal endRadius;
    };
    static Circles gradientCircles(const QSizeF &size);

protected:
    void paintEvent(QPaintEvent *event) override;
};
