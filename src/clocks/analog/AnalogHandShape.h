#pragma once

#include <QPainterPath>
#include <QRectF>

#include <span>

// One stored element of a hand outline, in fractions of the builder's
// rectangle with fy 1 at the tip. A curve gives its end point before its two
// control points, the order in which the outlines are drawn up.
struct AnalogShapeElement
{
    enum Kind : char { Move, Line, Curve, Close };
    Kind kind;
    double x = 0, y = 0, c1x = 0, c1y = 0, c2x = 0, c2y = 0;
};

using AnalogShape = std::span<const AnalogShapeElement>;

// Places a stored outline in `rect` (read in its standardized form). Every
// hand outline becomes a path here and nowhere else, so all of them share
// the coordinate rule and the non-zero fill that keeps windows empty.
QPainterPath analogShapePath(AnalogShape shape, const QRectF &rect);
