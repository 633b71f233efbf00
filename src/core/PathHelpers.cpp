/*
 * Walks the element list of a QPainterPath, either to copy it with another fill rule or to measure
 * its length. Both walks treat a curve as three consecutive elements and step over them together.
 * Curve lengths come from recursive halving, where each piece that is flat enough counts as its
 * straight chord.
 */
#include "core/PathHelpers.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

double distanceToChord(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF ab = b - a;
    const double len = std::hypot(ab.x(), ab.y());
    // A curve that ends where it starts has no chord direction, so the plain distance to that
    // point is used.
    if (len == 0.0)
        return std::hypot(p.x() - a.x(), p.y() - a.y());
    // The cross product divided by the chord length: for a chord from (0,0) to (10,0) and the
    // point (5,3) it is 30 / 10 = 3.
    return std::abs(ab.x() * (a.y() - p.y()) - ab.y() * (a.x() - p.x())) / len;
}

// Halves the curve until each piece lies within the flatness of its chord;
// the depth cap bounds the work for degenerate input.
double cubicLength(const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3,
                   double flatness, int depth)
{
    const double flat = std::max(distanceToChord(p1, p0, p3), distanceToChord(p2, p0, p3));
    // The negated comparison also stops on a NaN distance, where flat <= flatness would keep
    // splitting.
    if (depth >= 16 || !(flat > flatness))
        return QLineF(p0, p3).length();
    // Repeated midpoints split the curve at its middle into two cubics that share mid and together
    // trace the same curve.
    const QPointF p01 = (p0 + p1) / 2, p12 = (p1 + p2) / 2, p23 = (p2 + p3) / 2;
    const QPointF p012 = (p01 + p12) / 2, p123 = (p12 + p23) / 2;
    const QPointF mid = (p012 + p123) / 2;
    return cubicLength(p0, p01, p012, mid, flatness, depth + 1)
           + cubicLength(mid, p123, p23, p3, flatness, depth + 1);
}

} // namespace

QPainterPath makeCGPath(const QPainterPath &path)
{
    QPainterPath out;
    // A new path starts with the odd-even rule, so winding has to be set explicitly.
    out.setFillRule(Qt::WindingFill);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            out.moveTo(e);
            break;
        case QPainterPath::LineToElement:
            out.lineTo(e);
            break;
        case QPainterPath::CurveToElement:
            if (i + 2 < path.elementCount()) {
                out.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
                // Skips the two data elements just used; the loop's own increment then moves past
                // the curve's first element.
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return out;
}

double flattenedLength(const QPainterPath &path, double flatness)
{
    double length = 0.0;
    QPointF current(0, 0);
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        // A move adds no length, so gaps between subpaths do not count: (0,0) to (3,4), then a
        // move to (10,10) and a line to (10,12) measure 5 + 2 = 7.
        case QPainterPath::MoveToElement:
            current = e;
            break;
        case QPainterPath::LineToElement:
            length += QLineF(current, e).length();
            current = e;
            break;
        case QPainterPath::CurveToElement:
            if (i + 2 < count) {
                const QPointF end = path.elementAt(i + 2);
                length += cubicLength(current, e, path.elementAt(i + 1), end, flatness, 0);
                current = end;
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return length;
}
