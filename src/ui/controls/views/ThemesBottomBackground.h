#pragma once

#include <QColor>
#include <QPainterPath>
#include <QWidget>

// The translucent band under a theme panel: 700 x 170 points at the lower
// left, with a notch in the middle of its top edge. The band keeps its size
// whatever the view's; the rest of the view stays clear.
class ThemesBottomBackground : public QWidget
{
    Q_OBJECT
public:
    explicit ThemesBottomBackground(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    // Takes effect at the next repaint.
    void setColor(const QColor &c) { m_color = c; }

    // The band's outline, y upward from the lower left.
    static QPainterPath bandPath();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color = QColor::fromRgbF(0, 0, 0, 0.48f);
};
