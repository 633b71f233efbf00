#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <Qt>

class QPainter;

// Drawing helpers shared by the small views.
namespace ControlDrawing {

// A soft shadow of the shape: rings of falling opacity out to the blur radius,
// offset as given (y down). Cheap enough for views that redraw rarely.
void drawSoftShadow(QPainter &p, const QPainterPath &shape, const QColor &shadowColor, QPointF offset,
                    qreal blurRadius);

// The alignment of a stored alignment code: 0 left, 1 right, 2 centre,
// 3 justified; any other code is left.
Qt::Alignment alignmentFromCode(int code);

} // namespace ControlDrawing
