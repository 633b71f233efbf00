#pragma once

#include <QPainterPath>
#include <QPointF>

// Path helpers for artwork designed in a y-up canvas: angles count
// counterclockwise from the positive x axis, as the artwork's coordinates do,
// so outlines read like their design however the painter flips them later.
namespace CanvasPaths {

// The point at `degrees` on the circle around `centre`.
QPointF polar(QPointF centre, qreal radius, qreal degrees);

// Continues `path` with an arc of the circle around `centre` from `startDegrees`
// over `sweepDegrees` (positive counterclockwise); a line joins the current
// point to the arc's start.
void arc(QPainterPath &path, QPointF centre, qreal radius, qreal startDegrees, qreal sweepDegrees);

// A closed circle whose contour runs counterclockwise, or clockwise when
// `clockwise` is set: a hole is a contour against its surroundings.
QPainterPath circle(QPointF centre, qreal radius, bool clockwise = false);

// A closed rectangle with corners rounded by `radius` (0 for sharp corners),
// counterclockwise unless `clockwise` is set.
QPainterPath roundedRect(const QRectF &rect, qreal radius, bool clockwise = false);

} // namespace CanvasPaths
