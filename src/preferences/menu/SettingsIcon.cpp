/*
 * Names the entry in a tooltip and has drawCanvasGlyph() run the IconsKit settings drawing in the
 * given frame.
 */
#include "preferences/menu/SettingsIcon.h"

#include "ui/icons/IconsKit.h"

SettingsIcon::SettingsIcon(QWidget *parent) : PrincipalMenuIcon(parent)
{
    setToolTip(QStringLiteral("Settings"));
}

void SettingsIcon::drawGlyph(QPainter &painter, const QRectF &frame, const QColor &fill, bool hasShadow)
{
    drawCanvasGlyph(painter, frame, &IconsKit::drawSettings, fill, hasShadow);
}
