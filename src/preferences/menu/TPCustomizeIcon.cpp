/*
 * Names the entry in a tooltip and lets drawCanvasGlyph() place the IconsKit customize drawing in
 * the frame it receives.
 */
#include "preferences/menu/TPCustomizeIcon.h"

#include "ui/icons/IconsKit.h"

TPCustomizeIcon::TPCustomizeIcon(QWidget *parent) : PrincipalMenuIcon(parent)
{
    setToolTip(QStringLiteral("Customize"));
}

void TPCustomizeIcon::drawGlyph(QPainter &painter, const QRectF &frame, const QColor &fill, bool hasShadow)
{
    drawCanvasGlyph(painter, frame, &IconsKit::drawCustomize, fill, hasShadow);
}
