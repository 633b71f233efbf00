#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QString>

#include <array>
#include <optional>

class QPainter;
class QRectF;

// The 27 named two-colour backgrounds of the break screen, addressed by the
// index stored under "BTAppearenceCurrentBackground". Colours are kept exactly
// as the stored table gives them. An index outside the table has the name
// "Not recognized" and paints as "Deep purple" (3), so a damaged setting
// still gives a sensible screen. Each gradient is built on its first request
// and then shared for the life of the process.
class BreakTimeGradient
{
public:
    BreakTimeGradient() = delete;

    static constexpr int count = 27;
    static constexpr int fallbackIndex = 3;

    struct Row
    {
        const char *name;
        double start[3]; // red, green, blue
        double end[3];
    };
    static const std::array<Row, count> &table();

    // The table's index for a raw value; none outside 0..26.
    static std::optional<int> fromRawValue(int raw);
    // The index that paints for a raw value: itself, or the fallback.
    static int paintedIndex(int raw);

    static QString gradientName(int raw);
    static QColor startColor(int raw);
    static QColor endColor(int raw);

    // The shared gradient of the index that paints for `raw` (its colour
    // stops; the geometry depends on the rectangle, see gradientInRect()).
    static const QLinearGradient &gradientForIndex(int raw);

    // The gradient laid at 45 degrees over `rect` (widget coordinates): the
    // start colour at the lower-left corner, the end colour at the upper-right
    // one, bands running at right angles to the diagonal direction whatever
    // the rectangle's shape.
    static QLinearGradient gradientInRect(int raw, const QRectF &rect);

    // Fills `rect` with that gradient.
    static void paint(QPainter &p, const QRectF &rect, int raw);
};
