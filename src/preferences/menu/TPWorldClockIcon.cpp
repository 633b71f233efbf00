/*
 * Sets the tooltip and hands the IconsKit world-clock drawing to drawCanvasGlyph(), along with the
 * caller's frame, fill and shadow flag.
 */
#include "preferences/menu/TPWorldClockIcon.h"

#include "ui/icons/IconsKit.h"

TPWorldClockIcon::TPWorldClockIcon(QWidget *parent) : PrincipalMenuIcon(parent)
{
    setToolTip(QStringLiteral("World clock"));
}

void TPWorldClockIcon::drawGlyph(QPainter &painter, const QRectF &frame, const QColor &fill, bool hasShadow)
{
    drawCanvasGlyph(painter, frame, &IconsKit::drawWorldclock, fill, hasShadow);
}
