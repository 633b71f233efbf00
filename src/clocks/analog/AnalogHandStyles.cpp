/*
 * Maps a hand and a style number to the frame, outline builder and paint settings of that hand.
 * analogHandLook() normalises the style, finds its row in the table of that hand and copies it
 * into an AnalogHandLook. AnalogHandPart then asks that look for outline() and lineWidth() at the
 * real face size. Everything stays in fractions with y up until outline() multiplies by the side;
 * the flip to y down is left to the caller.
 */
#include "clocks/analog/AnalogHandStyles.h"

#include "clocks/analog/AnalogHandsKit.h"

namespace {

// Must have a row in each of the three tables, because analogHandLook() uses the fallback row
// without a null check.
constexpr int kDefaultStyle = 7;

// One style of one hand. The row order has no meaning, since find() compares the style number.
struct Row
{
    int style;
    // Fractions of the face side with y up, so y + h is the tip end: the style 7 hour hand runs
    // from 0.48778, just behind the centre at 0.5, to 0.81278.
    double x, y, w, h;
    AnalogHandLook::Builder builder;
    bool filled;
    double divisor;
};

using K = AnalogHandsKit;

// Has a row for each style from 0 to 19 except 12, as do the two tables below. The builder's
// number matches the row's style throughout this table.
const Row kHours[] = {
    {3, 0.28778, 0.28778, 0.42444, 0.64556, &K::hoursHandPath3, true, 600},
    {4, 0.48889, 0.56444, 0.02222, 0.26273, &K::hoursHandPath4, true, 600},
    {6, 0.48778, 0.48778, 0.02444, 0.325, &K::hoursHandPath6, true, 0},
    {7, 0.48778, 0.48778, 0.02444, 0.325, &K::hoursHandPath7, true, 600},
    {8, 0.44444, 0.41556, 0.11111, 0.50889, &K::hoursHandPath8, false, 65},
    {11, 0.48667, 0.48667, 0.02667, 0.33556, &K::hoursHandPath11, true, 600},
    {13, 0.48326, 0.48326, 0.03348, 0.40737, &K::hoursHandPath13, false, 140},
    // Its line width follows the face width; the face is square.
    {16, 0.48222, 0.48222, 0.03556, 0.30444, &K::hoursHandPath16, false, 90},
    {17, 0.46, 0.46011, 0.08, 0.29333, &K::hoursHandPath17, true, 600},
    {0, 0.48444, 0.48444, 0.03112, 0.32667, &K::hoursHandPath0, false, 140},
    {1, 0.47545, 0.47545, 0.05111, 0.33911, &K::hoursHandPath1, false, 600},
    {2, 0.445, 0.47556, 0.11001, 0.35, &K::hoursHandPath2, true, 0},
    {5, 0.43632, 0.48111, 0.12736, 0.33, &K::hoursHandPath5, true, 600},
    {9, 0.48, 0.48436, 0.04, 0.33342, &K::hoursHandPath9, true, 280},
    {14, 0.42667, 0.42667, 0.14667, 0.39778, &K::hoursHandPath14, true, 600},
    {15, 0.45951, 0.47111, 0.08098, 0.37333, &K::hoursHandPath15, true, 600},
    {18, 0.45144, 0.48, 0.08867, 0.34, &K::hoursHandPath18, true, 0},
    {19, 0.48222, 0.40889, 0.03556, 0.40389, &K::hoursHandPath19, true, 600},
    {10, 0.44716, 0.47665, 0.1044, 0.35298, &K::hoursHandPath10, true, 0},
};

// The frames reach further out than those of the hour hands in most styles; in style 7 the tip is
// at 0.92611 against 0.81278. Styles 4 and 8 have the hour and minute tips at nearly the same or
// the same height, so there the widths tell them apart.
const Row kMinutes[] = {
    {3, 0.29, 0.29, 0.42, 0.63889, &K::minutesHandPath3, true, 600},
    {4, 0.49444, 0.56444, 0.01111, 0.26223, &K::minutesHandPath4, true, 600},
    {6, 0.48778, 0.48778, 0.02444, 0.43667, &K::minutesHandPath6, true, 600},
    {7, 0.48778, 0.48778, 0.02444, 0.43833, &K::minutesHandPath7, true, 600},
    {8, 0.46222, 0.41556, 0.07556, 0.50889, &K::minutesHandPath8, false, 65},
    {11, 0.48667, 0.48667, 0.02667, 0.43778, &K::minutesHandPath11, true, 600},
    {13, 0.47321, 0.47321, 0.05357, 0.47545, &K::minutesHandPath13, false, 140},
    {17, 0.46, 0.46, 0.08, 0.39333, &K::minutesHandPath17, true, 600},
    {0, 0.48222, 0.48444, 0.03559, 0.44, &K::minutesHandPath0, false, 128.57142857},
    {1, 0.47463, 0.48, 0.05203, 0.45222, &K::minutesHandPath1, false, 600},
    {2, 0.47556, 0.47556, 0.04889, 0.47333, &K::minutesHandPath2, true, 600},
    {5, 0.45778, 0.47778, 0.06444, 0.44667, &K::minutesHandPath5, true, 600},
    {9, 0.48222, 0.48444, 0.03556, 0.43778, &K::minutesHandPath9, false, 150},
    {14, 0.42667, 0.42667, 0.14667, 0.5, &K::minutesHandPath14, true, 600},
    {15, 0.47778, 0.47778, 0.04444, 0.44667, &K::minutesHandPath15, true, 600},
    {16, 0.47, 0.47556, 0.05999, 0.45333, &K::minutesHandPath16, true, 600},
    {18, 0.45085, 0.48, 0.0892, 0.45333, &K::minutesHandPath18, true, 600},
    {19, 0.48222, 0.40889, 0.03556, 0.51556, &K::minutesHandPath19, true, 600},
    {10, 0.46722, 0.47667, 0.06516, 0.45382, &K::minutesHandPath10, false, 500},
};

// Styles 6, 7 and 10 name the same builder, and 10 differs by its thicker line. Style 4 has no
// builder and zero width: outline() draws a plain line for it.
const Row kSeconds[] = {
    {0, 0.47373, 0.43333, 0.05369, 0.51667, &K::secondsHandPath0, false, 600},
    {1, 0.49333, 0.45556, 0.01333, 0.52111, &K::secondsHandPath1, false, 600},
    {2, 0.49333, 0.44556, 0.01333, 0.53, &K::secondsHandPath2, false, 600},
    {3, 0.29333, 0.29398, 0.41333, 0.64, &K::secondsHandPath3, false, 600},
    {4, 0.5, 0.568, 0, 0.25778, nullptr, false, 600},
    {5, 0.48556, 0.42889, 0.03111, 0.54778, &K::secondsHandPath5, false, 600},
    {6, 0.49333, 0.45556, 0.01333, 0.52, &K::secondsHandPath7, false, 600},
    {7, 0.49333, 0.45556, 0.01333, 0.52, &K::secondsHandPath7, false, 600},
    {8, 0.47333, 0.41556, 0.05333, 0.50889, &K::secondsHandPath8, false, 160},
    {9, 0.49222, 0.43889, 0.01556, 0.53889, &K::secondsHandPath9, true, 0},
    {10, 0.49333, 0.45556, 0.01333, 0.52, &K::secondsHandPath7, false, 500},
    {11, 0.48667, 0.48667, 0.02667, 0.43778, &K::secondsHandPath11, true, 600},
    {13, 0.48889, 0.45111, 0.02222, 0.52222, &K::secondsHandPath13, false, 600},
    {14, 0.45111, 0.45111, 0.09778, 0.5, &K::secondsHandPath14, false, 600},
    {17, 0.47111, 0.46896, 0.05778, 0.47444, &K::secondsHandPath17, true, 0},
    {18, 0.49333, 0.45556, 0.01333, 0.52, &K::secondsHandPath18, false, 600},
    {19, 0.48222, 0.41, 0.03556, 0.56833, &K::secondsHandPath19, false, 600},
    {15, 0.47423, 0.48444, 0.05296, 0.49333, &K::secondsHandPath15, true, 0},
    {16, 0.48371, 0.34556, 0.03258, 0.60424, &K::secondsHandPath16, true, 0},
};

// The array length is deduced from the argument, so rows can be added without keeping a count.
// Returns null when the style has no row.
template <std::size_t N>
const Row *find(const Row (&rows)[N], int style)
{
    for (const Row &r : rows)
        if (r.style == style)
            return &r;
    return nullptr;
}

} // namespace

// Both ends are included: 0 and 19 pass through, while -1 and 20 become 7. Date layout and hands
// both use this, so they agree on the style of a bad setting.
int analogHandsStyleOrDefault(int style)
{
    return (style >= 0 && style <= 19) ? style : kDefaultStyle;
}

AnalogHandLook analogHandLook(AnalogHand hand, int style)
{
    style = analogHandsStyleOrDefault(style);
    AnalogHandLook look;
    // Style 12 returns the untouched look, whose `drawn` is false; AnalogHandPart then keeps no
    // image and paints nothing.
    if (style == 12)
        return look;
    const Row *row = nullptr;
    switch (hand) {
    // The fallback keeps `row` valid for a style that passes the range check but has no row in
    // this table.
    case AnalogHand::Hours: row = find(kHours, style); if (!row) row = find(kHours, kDefaultStyle); break;
    case AnalogHand::Minutes: row = find(kMinutes, style); if (!row) row = find(kMinutes, kDefaultStyle); break;
    case AnalogHand::Seconds: row = find(kSeconds, style); if (!row) row = find(kSeconds, kDefaultStyle); break;
    }
    look.drawn = true;
    look.frame = QRectF(row->x, row->y, row->w, row->h);
    look.builder = row->builder;
    look.filled = row->filled;
    look.lineWidthDivisor = row->divisor;
    // Caps show only at the open ends of a stroked outline; a closed or unstroked one looks the
    // same either way.
    look.roundCap = hand == AnalogHand::Minutes;
    return look;
}

// The builder sees a rectangle at the origin and its path is moved into place afterwards, so
// builders need to know only the size of the frame.
QPainterPath AnalogHandLook::outline(double side) const
{
    const QRectF r(frame.x() * side, frame.y() * side, frame.width() * side, frame.height() * side);
    if (!drawn)
        return {};
    if (builder)
        return builder(QRectF(0, 0, r.width(), r.height())).translated(r.topLeft());
    // QRectF's names assume y down, so with y up bottom() is the tip end. For the style 4 second
    // hand on a face of 200 the line runs from (100, 165.16) to (100, 113.6).
    QPainterPath line;
    line.moveTo(r.left(), r.bottom());
    line.lineTo(r.left(), r.top());
    return line;
}
