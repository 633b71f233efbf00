/*
 * Builds a soft shadow from overlapping strokes and a fill, and turns alignment codes into Qt
 * flags.
 */
#include "ui/controls/ControlDrawing.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace ControlDrawing {

void drawSoftShadow(QPainter &p, const QPainterPath &shape, const QColor &shadowColor, QPointF offset, qreal blurRadius)
{
    if (!shadowColor.isValid() || shadowColor.alpha() == 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(offset);
    // At least one step, so the pen width below does not divide by zero when the blur is 0.
    const int steps = std::max(1, int(std::ceil(blurRadius)));
    QColor c = shadowColor;
    // Each layer has the same faint alpha and the falloff comes from their overlap. A blur of 4
    // gives 4 strokes and the fill at a fifth of the alpha each; the pens, 8, 6, 4 and 2 wide,
    // reach 4, 3, 2 and 1 beyond the outline.
    const float alpha = shadowColor.alphaF() / float(steps + 1);
    c.setAlphaF(alpha);
    p.setBrush(Qt::NoBrush);
    for (int i = steps; i >= 1; --i) {
        QPen pen(c, 2.0 * i * blurRadius / steps);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawPath(shape);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(shape);
    p.restore();
}

Qt::Alignment alignmentFromCode(int code)
{
    switch (code) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    case 3:
        return Qt::AlignJustify;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace ControlDrawing
