#pragma once

#include <QWidget>

// Decoration: the bottom panel of the alarm windows, the dark blue radial
// gradient of the top panel a little more transparent, in a rectangle whose
// two bottom corners are curved with radius 5.
class BottomAlarmGradientView : public QWidget
{
    Q_OBJECT
public:
    explicit BottomAlarmGradientView(QWidget *parent = nullptr);

    static void drawGradient(QPainter &p, const QRectF &rect);
    static QPainterPath shape(const QRectF &rect);
    // Radii of the start and end circles, both centred on the panel.
    static QPair<qreal, qreal> gradientRadii(const QSizeF &size);

protected:
    void paintEvent(QPaintEvent *event) override;
};
