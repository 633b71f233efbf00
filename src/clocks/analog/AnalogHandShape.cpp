/*
 * Scales a stored outline of fractions into a rectangle and returns it as a painter path, without
 * flipping y.
 */
#include "clocks/analog/AnalogHandShape.h"

QPainterPath analogShapePath(AnalogShape shape, const QRectF &rect)
{
    const QRectF r = rect.normalized();
    const double x0 = r.x(), y0 = r.y(), w = r.width(), h = r.height();
    // In a rectangle of 10 by 80 at the origin, the fractions (0.5, 1) land on (5, 80).
    auto p = [&](double fx, double fy) { return QPointF(x0 + fx * w, y0 + fy * h); };
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // A curve takes three path elements, so this is enough for any mix.
    path.reserve(int(shape.size()) * 3);
    for (const AnalogShapeElement &e : shape) {
        switch (e.kind) {
        case AnalogShapeElement::Move: path.moveTo(p(e.x, e.y)); break;
        case AnalogShapeElement::Line: path.lineTo(p(e.x, e.y)); break;
        case AnalogShapeElement::Curve: path.cubicTo(p(e.c1x, e.c1y), p(e.c2x, e.c2y), p(e.x, e.y)); break;
        case AnalogShapeElement::Close: path.closeSubpath(); break;
        }
    }
    return path;
}
