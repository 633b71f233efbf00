/*
 * Fills a fixed-size notched outline in the stored colour, anchored to the widget's lower left
 * corner.
 */
#include "ui/controls/views/ThemesBottomBackground.h"

#include <QPainter>

ThemesBottomBackground::ThemesBottomBackground(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

QPainterPath ThemesBottomBackground::bandPath()
{
    QPainterPath path;
    path.moveTo(445.01, 170);
    path.lineTo(700, 170);
    path.lineTo(700, 0);
    path.lineTo(0, 0);
    path.lineTo(0, 170);
    path.lineTo(254, 170);
    path.lineTo(254, 161);
    path.quadTo(254, 158, 257, 158);
    path.lineTo(442, 158);
    path.quadTo(445, 158, 445, 161);
    path.lineTo(445, 170);
    path.closeSubpath();
    return path;
}

void ThemesBottomBackground::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the bottom edge before y is flipped: in a view 200 high, the band's top
    // at y 170 is painted at 30.
    p.translate(0, height());
    p.scale(1, -1);
    p.fillPath(bandPath(), m_color);
}
