/*
 * Draws the break-time glyph straight into the frame, stretched to fill it, without the canvas
 * scaling the base class offers.
 */
#include "preferences/menu/BreakTimeIcon.h"

#include "ui/icons/MenuIconsKit.h"

BreakTimeIcon::BreakTimeIcon(QWidget *parent) : PrincipalMenuIcon(parent)
{
    setToolTip(QStringLiteral("Break time"));
}

void BreakTimeIcon::drawGlyph(QPainter &painter, const QRectF &frame, const QColor &fill, bool hasShadow)
{
    MenuIconsKit::drawBreakTime(painter, frame, DrawingKitFit::ResizingBehavior::Stretch, fill, glowColor(),
                                  hasShadow);
}
