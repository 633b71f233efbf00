/*
 * Draws the arrow on a fixed 32 by 70 canvas that is mapped onto the frame, so the kit's
 * coordinates hold at whatever size the button has.
 */
#include "ui/buttons/ArrowButtonCell.h"

#include "ui/DrawingKitFit.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/ElementsKit.h"

#include <QPainter>

void ArrowButtonCell::drawWithFrame(QPainter &p, const QRectF &frame, bool highlighted) const
{
    // Scales the colour's own alpha: 0.5 becomes 0.35, not 0.7.
    const QColor c = highlighted ? ButtonSupport::withAlpha(m_arrowColor, m_arrowColor.alphaF() * 0.7) : m_arrowColor;
    p.save();
    // Clipped before the transform is set, while the frame's coordinates still apply; the
    // transform is then combined with the painter's own.
    p.setClipRect(frame, Qt::IntersectClip);
    p.setTransform(DrawingKitFit::canvasTransform(QSizeF(32, 70), frame, DrawingKitFit::ResizingBehavior::Stretch,
                                                  false),
                   true);
    if (m_oppositeArrow)
        ElementsKit::drawRightArrow(p, c);
    else
        ElementsKit::drawLeftArrow(p, c);
    p.restore();
}
