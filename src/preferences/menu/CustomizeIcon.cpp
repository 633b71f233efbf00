/*
 * Draws the customise glyph through the base class's canvas helper, which fits the kit's drawing
 * to the frame.
 */
#include "preferences/menu/CustomizeIcon.h"

#include "ui/icons/IconsKit.h"

CustomizeIcon::CustomizeIcon(QWidget *parent) : PrincipalMenuIcon(parent)
{
    setToolTip(QStringLiteral("Customize"));
}

void CustomizeIcon::drawGlyph(QPainter &painter, const QRectF &frame, const QColor &fill, bool hasShadow)
{
    drawCanvasGlyph(painter, frame, &IconsKit::drawCustomize, fill, hasShadow);
}
