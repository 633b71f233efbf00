/*
 * Turns a local time into the curves that the bend face's hands follow. The angles come first,
 * then pointAt() places the tips around centre(), and the curve builders join them into cubics
 * that can be sampled, cut, bounded or made into a path. Nothing is kept between calls.
 */
#include "clocks/bend/BendHands.h"

#include "clocks/face/FaceTime.h"

#include <algorithm>
#include <cmath>

namespace {

QPointF mix(const QPointF &a, const QPointF &b, double t)
{
    return a + (b - a) * t;
}
} // namespace

BendHands::Angles BendHands::anglesAt(std::int64_t localNs)
{
    // A negative time leaves a negative remainder in C++, so a day is added and the remainder
    // taken again: one second before zero becomes 23:59:59.
    const std::int64_t ofDay = ((localNs % kDay) + kDay) % kDay;
    const std::int64_t seconds = ofDay / kSecond;
    const int hour = int(seconds / 3600);
    const int minute = int(seconds / 60 % 60);
    const int second = int(seconds % 60);
    const std::int64_t nanosecond = ofDay % kSecond;
    Angles a;
    // Whole numbers on purpose: the hour moves one degree every two minutes.
    a.hour = double(450 - 30 * (hour % 12) - minute / 2);
    // At 10:08:30 this gives 450 - (48 + 3) = 399; dividing by an integer 10 would hold the hand
    // still for ten seconds at a time.
    a.minute = 450 - (6 * minute + second / 10.0);
    a.second = 450 - (6 * second + double(nanosecond) / 1e7 / 17);
    return a;
}

QPointF BendHands::centre(double side)
{
    return {side / 2, side / 2 - 0.7};
}

QPointF BendHands::pointAt(double side, double angle, double fraction)
{
    const double r = fraction * side / 2;
    const double rad = angle * M_PI / 180;
    const QPointF c = centre(side);
    return {c.x() + r * std::cos(rad), c.y() - r * std::sin(rad)};
}

BendHands::Curve BendHands::hoursAndMinutesCurve(double side, const Angles &a)
{
    const QPointF m = pointAt(side, a.minute, minuteTip);
    // Leaves the hour tip heading for the centre and swings out to the minute.
    return {pointAt(side, a.hour, hourTip), centre(side), m, m};
}

BendHands::Curve BendHands::secondsCurve(double side, const Angles &a)
{
    const QPointF c = centre(side);
    // Two points either side of the centre, fixed in size: the curve passes
    // close by it whatever the face's size.
    return {pointAt(side, a.minute, minuteTip), c + QPointF(-2, 2), c + QPointF(2, -2),
            pointAt(side, a.second, secondsTip)};
}

QRectF BendHands::ringRect(double side, const Angles &a)
{
    // On a side of 200 the ring's radius is 5.4 and its centre lies 89.6 out, so its inner edge,
    // at 84.2, just clears the seconds tip at 84.
    const double d = ringDiameter * side;
    const QPointF c = pointAt(side, a.second, ringCentre);
    return {c.x() - d / 2, c.y() - d / 2, d, d};
}

QPointF BendHands::Curve::at(double t) const
{
    const double u = 1 - t;
    return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p3 * (t * t * t);
}

BendHands::Curve BendHands::Curve::piece(double t0, double t1) const
{
    // Split at t1, then the first part at t0 / t1.
    const QPointF a = mix(p0, c1, t1), b = mix(c1, c2, t1), c = mix(c2, p3, t1);
    const QPointF d = mix(a, b, t1), e = mix(b, c, t1);
    const Curve head{p0, a, d, mix(d, e, t1)};
    if (t1 <= 0)
        return {p0, p0, p0, p0};
    // The head covers only 0 to t1, so t0 is rescaled to it: the piece from 0.25 to 0.5 cuts the
    // head at 0.5.
    const double s = t0 / t1;
    const QPointF f = mix(head.p0, head.c1, s), g = mix(head.c1, head.c2, s), h = mix(head.c2, head.p3, s);
    const QPointF i = mix(f, g, s), j = mix(g, h, s);
    return {mix(i, j, s), j, h, head.p3};
}

// The curve stays within the hull of its control points for t from 0 to 1, so this box holds it
// but may be larger; the line width is not included.
QRectF BendHands::Curve::controlBounds() const
{
    const double left = std::min({p0.x(), c1.x(), c2.x(), p3.x()});
    const double right = std::max({p0.x(), c1.x(), c2.x(), p3.x()});
    const double top = std::min({p0.y(), c1.y(), c2.y(), p3.y()});
    const double bottom = std::max({p0.y(), c1.y(), c2.y(), p3.y()});
    return {QPointF(left, top), QPointF(right, bottom)};
}

QPainterPath BendHands::Curve::path() const
{
    QPainterPath path(p0);
    path.cubicTo(c1, c2, p3);
    return path;
}
