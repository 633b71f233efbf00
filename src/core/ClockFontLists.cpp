/*
 * Derives every font list from one constant table whose rows carry a bit for each list they belong
 * to. Asking for a list filters the table by its bit, and the joined titles are built from that
 * same result. The position lookup searches the whole table, whatever the marks.
 */
#include "core/ClockFontLists.h"

#include <array>

namespace {

// Each list's bit is its enum number, so the lists stay distinct as long as the enum values do.
enum ClockFontListMark : unsigned {
    clockTextsMark = 1u << unsigned(ClockFontLists::List::ClockTexts),
    dateMark = 1u << unsigned(ClockFontLists::List::Date),
    analogNumeralsMark = 1u << unsigned(ClockFontLists::List::AnalogNumerals),
    analogDateMark = 1u << unsigned(ClockFontLists::List::AnalogDate),
    everyClockFontList = clockTextsMark | dateMark | analogNumeralsMark | analogDateMark,
};

struct ClockFontRow
{
    const char *name;
    unsigned lists;
};

// Row order is the order of every list and the number orderOf returns. The size is fixed at 25: an
// extra row fails to compile, but a missing one leaves an empty row at the end.
constexpr std::array<ClockFontRow, 25> clockFontTable{{
    {"AvenirNext-UltraLight", everyClockFontList},
    {"AvenirNext-Regular", everyClockFontList},
    {"BurnstownDam-Regular", everyClockFontList},
    {"Copperplate", everyClockFontList},
    {"Dotness", everyClockFontList},
    {"DS-Digital", everyClockFontList},
    {"Godfather", analogNumeralsMark | analogDateMark},
    {"HelveticaNeue", everyClockFontList},
    {"HelveticaNeue-Thin", everyClockFontList},
    {"HemiHeadRg-BoldItalic", everyClockFontList},
    {"Herculanum", everyClockFontList},
    {"Impact", everyClockFontList},
    {"Johanna", analogNumeralsMark | analogDateMark},
    {"MisterVampire", everyClockFontList},
    {"PrinceValiant", everyClockFontList},
    {"Raanana", everyClockFontList},
    {"RaananaBold", everyClockFontList},
    {"Starlight", everyClockFontList},
    {"Wallpoet", everyClockFontList},
    {"Webdings", everyClockFontList},
    {"Wedgie-Regular", clockTextsMark | analogNumeralsMark},
    {"Wednesday", everyClockFontList},
    {"WorldofWater-Regular", clockTextsMark | analogNumeralsMark | analogDateMark},
    {"Xirod-Regular", everyClockFontList},
    {"ZeroHour-Regular", everyClockFontList},
}};

} // namespace

QStringList ClockFontLists::names(List list)
{
    // Date is number 1, so its mark is 2. Wedgie-Regular carries 1 | 4 = 5, and 5 & 2 is 0, which
    // leaves it out.
    const unsigned mark = 1u << unsigned(list);
    QStringList out;
    for (const ClockFontRow &row : clockFontTable)
        if (row.lists & mark)
            out.append(QString::fromLatin1(row.name));
    return out;
}

QString ClockFontLists::titles(List list)
{
    return names(list).join(QLatin1Char('|'));
}

int ClockFontLists::orderOf(const QString &name)
{
    // The match is exact and case-sensitive; "Godfather" gives 6, although it is not in every
    // list.
    for (std::size_t i = 0; i < clockFontTable.size(); ++i)
        if (name == QLatin1String(clockFontTable[i].name))
            return int(i);
    return -1;
}
