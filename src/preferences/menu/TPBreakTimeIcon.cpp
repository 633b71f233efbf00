#include "preferences/menu/TPBreakTimeIcon.h"

#include "ui/icons/TPMenuIconsKit.h"

TPBreakTimeIcon::TPBreakTimeIcon(QWidget *parent) : PrincipalMenuIcon(parent)
{
    setToolTip(QStringLiteral("Break time"));
}

void TPBreakTimeIcon::drawGlyph(QPainter &painter, const QRectF &frame, const QColor &fill, bool hasShadow)
{
    TPMenuIconsKit::drawBreakTime(painter, frame, DrawingKitFit::ResizingBehavior::Stretch, fill, shadowColor(),
                                  hasShadow);
}
