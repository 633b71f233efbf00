/*
 * Draws a left or right arrow stretched over the whole frame, fainter while highlighted.
 */
#include "ui/buttons/TPArrowButtonCell.h"

#include "ui/DrawingKitFit.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/TPElementsKit.h"

#include <QPainter>

void TPArrowButtonCell::drawWithFrame(QPainter &p, const QRectF &frame, bool highlighted) const
{
    // The factor applies to the colour's own alpha: 0.5 becomes 0.35.
    const QColor c = highlighted ? ButtonSupport::withAlpha(m_arrowColor, m_arrowColor.alphaF() * 0.7) : m_arrowColor;
    p.save();
    p.setClipRect(frame, Qt::IntersectClip);
    // The frame is in the caller's coordinates, so the clip is set before the 32 x 70 canvas is
    // mapped onto it.
    p.setTransform(DrawingKitFit::canvasTransform(QSizeF(32, 70), frame, DrawingKitFit::ResizingBehavior::Stretch,
                                                  false),
                   true);
    if (m_oppositeArrow)
        TPElementsKit::drawRightArrow(p, c);
    else
        TPElementsKit::drawLeftArrow(p, c);
    p.restore();
}
