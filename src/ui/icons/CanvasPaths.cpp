/*
 * Builds the points, arcs, circles and rounded rectangles that glyph outlines are put together
 * from in a y-up canvas. circle and roundedRect each set a start point and then append through
 * arc, the one place where angles are turned to Qt's sense. Nothing is kept between calls.
 */
#include "ui/icons/CanvasPaths.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace CanvasPaths {

QPointF polar(QPointF centre, qreal radius, qreal degrees)
{
    const qreal a = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

void arc(QPainterPath &path, QPointF centre, qreal radius, qreal startDegrees, qreal sweepDegrees)
{
    // QPainterPath measures angles with y pointing down; negating them draws
    // the same arc in a y-up canvas.
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    path.arcTo(box, -startDegrees, -sweepDegrees);
}

QPainterPath circle(QPointF centre, qreal radius, bool clockwise)
{
    QPainterPath path;
    path.moveTo(polar(centre, radius, 0));
    arc(path, centre, radius, 0, clockwise ? -360 : 360);
    path.closeSubpath();
    return path;
}

QPainterPath roundedRect(const QRectF &rect, qreal radius, bool clockwise)
{
    const QRectF r = rect.normalized();
    // Capped at half the shorter side so that neighbouring corners never overlap: a 10 x 4
    // rectangle asked for 3 gets 2.
    radius = std::min({radius, r.width() / 2, r.height() / 2});
    QPainterPath path;
    // Counterclockwise in a y-up canvas: bottom edge left to right, then up.
    const qreal l = r.left(), rt = r.right(), b = r.top(), t = r.bottom();
    path.moveTo(l + radius, b);
    path.lineTo(rt - radius, b);
    if (radius > 0)
        arc(path, QPointF(rt - radius, b + radius), radius, -90, 90);
    path.lineTo(rt, t - radius);
    if (radius > 0)
        arc(path, QPointF(rt - radius, t - radius), radius, 0, 90);
    path.lineTo(l + radius, t);
    if (radius > 0)
        arc(path, QPointF(l + radius, t - radius), radius, 90, 90);
    path.lineTo(l, b + radius);
    if (radius > 0)
        arc(path, QPointF(l + radius, b + radius), radius, 180, 90);
    path.closeSubpath();
    // Only the direction changes, not the shape: under a non-zero fill a reversed contour inside a
    // counterclockwise one sums to 0 and leaves a hole.
    return clockwise ? path.toReversed() : path;
}

} // namespace CanvasPaths
