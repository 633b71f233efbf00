/*
 * Computes how a design canvas is scaled and placed in a target rectangle, then turns that
 * placement into a QTransform. Both public transform functions first obtain a rectangle, from
 * fittedRect or resizingRect, and transformInto derives the scales back from it. No state is kept
 * between calls.
 */
#include "ui/DrawingKitFit.h"

#include <algorithm>
#include <cmath>

namespace DrawingKitFit {

ResizingBehavior behaviorFromRaw(int raw)
{
    switch (raw) {
    case 1:
        return ResizingBehavior::AspectFill;
    case 2:
        return ResizingBehavior::Stretch;
    case 3:
        return ResizingBehavior::Center;
    default:
        return ResizingBehavior::AspectFit;
    }
}

QRectF fittedRect(const QSizeF &canvas, const QRectF &target, ResizingBehavior behavior)
{
    // Also keeps the divisions below away from a zero canvas side.
    if (canvas.width() <= 0 || canvas.height() <= 0 || !std::isfinite(canvas.width())
        || !std::isfinite(canvas.height()))
        return QRectF(target.center(), QSizeF(0, 0));
    if (behavior == ResizingBehavior::Stretch || canvas == target.size())
        return target;

    // A 100x50 canvas in a 200x200 target gives sx 2 and sy 4. AspectFit takes 2, so 200x100 with
    // y offset 50; AspectFill takes 4, so 400x200 with x offset -100.
    qreal sx = std::abs(target.width() / canvas.width());
    qreal sy = std::abs(target.height() / canvas.height());
    switch (behavior) {
    case ResizingBehavior::AspectFit:
        sx = sy = std::min(sx, sy);
        break;
    case ResizingBehavior::AspectFill:
        sx = sy = std::max(sx, sy);
        break;
    case ResizingBehavior::Center:
        sx = sy = 1.0;
        break;
    case ResizingBehavior::Stretch:
        break;
    }
    const QSizeF size(canvas.width() * sx, canvas.height() * sy);
    return QRectF(target.x() + (target.width() - size.width()) / 2.0,
                  target.y() + (target.height() - size.height()) / 2.0, size.width(), size.height());
}

namespace {

QTransform transformInto(const QSizeF &canvas, const QRectF &r, bool yUp)
{
    // A zero-sized canvas arrives as an empty r, so returning here avoids dividing by it; every
    // point collapses onto r's corner.
    if (r.isEmpty())
        return QTransform(0, 0, 0, 0, r.x(), r.y());
    const qreal sx = r.width() / canvas.width();
    const qreal sy = r.height() / canvas.height();
    // Canvas y 0 lands on r's bottom edge, and the canvas height on its top.
    if (yUp)
        return QTransform(sx, 0, 0, -sy, r.left(), r.bottom());
    return QTransform(sx, 0, 0, sy, r.left(), r.top());
}

} // namespace

QTransform canvasTransform(const QSizeF &canvas, const QRectF &target, ResizingBehavior behavior, bool yUp)
{
    return transformInto(canvas, fittedRect(canvas, target, behavior), yUp);
}

QRectF resizingRect(const QSizeF &canvas, const QRectF &target, ResizingBehavior behavior)
{
    const QRectF natural(QPointF(0, 0), canvas);
    if (target == QRectF(0, 0, 0, 0) || target == natural)
        return natural;
    // A negative width or height would otherwise make r count as empty under Stretch.
    return fittedRect(canvas, target.normalized(), behavior);
}

QTransform resizingTransform(const QSizeF &canvas, const QRectF &target, ResizingBehavior behavior)
{
    return transformInto(canvas, resizingRect(canvas, target, behavior), true);
}

} // namespace DrawingKitFit
