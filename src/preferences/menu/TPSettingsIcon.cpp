/*
 * Sets the tooltip and hands the IconsKit settings drawing to drawCanvasGlyph(), which gets the
 * fill and shadow flag as received.
 */
#include "preferences/menu/TPSettingsIcon.h"

#include "ui/icons/IconsKit.h"

TPSettingsIcon::TPSettingsIcon(QWidget *parent) : PrincipalMenuIcon(parent)
{
    setToolTip(QStringLiteral("Settings"));
}

void TPSettingsIcon::drawGlyph(QPainter &painter, const QRectF &frame, const QColor &fill, bool hasShadow)
{
    drawCanvasGlyph(painter, frame, &IconsKit::drawSettings, fill, hasShadow);
}
