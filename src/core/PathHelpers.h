#pragma once

#include <QPainterPath>

// Outline helpers shared by every part that turns a drawn outline into a
// stroked or dashed shape.

// A copy of the outline ready to be used as a shape: same elements, filled by
// the non-zero rule the outlines are drawn with.
QPainterPath makeCGPath(const QPainterPath &path);

// Length of the outline with its curves replaced by straight segments that
// stray at most `flatness` from the curve; the jumps between subpaths count
// nothing.
double flattenedLength(const QPainterPath &path, double flatness = 0.6);
