#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// Vector artwork shared by both fantasy faces: the day-of-month ring, the
// tapered hand every turning part wears, and the conversion from the
// artwork's y-up fractions to widget rectangles.
class FantasyKit
{
public:
    FantasyKit() = delete;

    static constexpr double dateDesignSize = 450.0;

    // The numbers 1 to `dayCount` round a 450 × 450 design space, today's at
    // the bottom, larger, in full colour and shadowed, later days following
    // clockwise. The painter is already scaled to the design space (y down).
    static void drawCircleDateRing(QPainter &p, const QColor &colour, int day, int dayCount);

    // The hand outline in `r`: full width at its rounded foot (bottom), three
    // eighths of the width at its rounded tip (top).
    static QPainterPath bladePath(const QRectF &r);

    // A rectangle given as y-up fractions of a `w` × `h` box, in y-down units.
    static QRectF upRect(double x, double y, double width, double height, double w, double h);
};
