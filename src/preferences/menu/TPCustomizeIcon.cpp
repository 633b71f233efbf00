#include "preferences/menu/TPCustomizeIcon.h"

#include "ui/icons/TPIconsKit.h"

TPCustomizeIcon::TPCustomizeIcon(QWidget *parent) : PrincipalMenuIcon(parent)
{
    setToolTip(QStringLiteral("Customize"));
}

void TPCustomizeIcon::drawGlyph(QPainter &painter, const QRectF &frame, const QColor &fill, bool hasShadow)
{
    drawCanvasGlyph(painter, frame, &TPIconsKit::drawCustomize, fill, hasShadow);
}
