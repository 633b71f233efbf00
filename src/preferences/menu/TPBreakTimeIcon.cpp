/*
 * Sets the tooltip and draws through MenuIconsKit directly, without drawCanvasGlyph(), so it must
 * supply the stretch fit and shadow colour itself.
 */
#include "preferences/menu/TPBreakTimeIcon.h"

#include "ui/icons/MenuIconsKit.h"

TPBreakTimeIcon::TPBreakTimeIcon(QWidget *parent) : PrincipalMenuIcon(parent)
{
    setToolTip(QStringLiteral("Break time"));
}

void TPBreakTimeIcon::drawGlyph(QPainter &painter, const QRectF &frame, const QColor &fill, bool hasShadow)
{
    MenuIconsKit::drawBreakTime(painter, frame, DrawingKitFit::ResizingBehavior::Stretch, fill, shadowColor(),
                                  hasShadow);
}
