/*
 * Names the entry in a tooltip and has drawCanvasGlyph() run the IconsKit world-clock drawing with
 * the caller's colour.
 */
#include "preferences/menu/WorldClockIcon.h"

#include "ui/icons/IconsKit.h"

WorldClockIcon::WorldClockIcon(QWidget *parent) : PrincipalMenuIcon(parent)
{
    setToolTip(QStringLiteral("World clock"));
}

void WorldClockIcon::drawGlyph(QPainter &painter, const QRectF &frame, const QColor &fill, bool hasShadow)
{
    drawCanvasGlyph(painter, frame, &IconsKit::drawWorldclock, fill, hasShadow);
}
