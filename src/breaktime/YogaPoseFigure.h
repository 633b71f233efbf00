#pragma once

#include <QColor>
#include <QWidget>

// The yoga figure beside a health exercise: draws the pose chosen by
// `iconType` (0 to 7; any other value draws the first pose) in `color`,
// uniformly scaled to the view's smaller side and centred. Nothing else is
// painted, so the view is transparent around the figure. Setting either
// property repaints, even when the value does not change.
class YogaPoseFigure : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(qint64 iconType READ iconType WRITE setIconType)

public:
    explicit YogaPoseFigure(QWidget *parent = nullptr);

    // A light grey, as the figure shows when nobody chooses a colour.
    static QColor defaultColor();

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    // A rim drawn round the figure where its colour alone cannot read on
    // all that lies under it; invalid for none.
    QColor haloColor() const { return m_halo; }
    void setHaloColor(const QColor &color);

    qint64 iconType() const { return m_iconType; }
    void setIconType(qint64 iconType);

    // The kit pose `iconType` draws.
    static int poseFor(qint64 iconType);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color = defaultColor();
    QColor m_halo;
    qint64 m_iconType = 0;
};
