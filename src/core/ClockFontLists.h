#pragma once

#include <QString>
#include <QStringList>

// The fonts the settings pages offer for clock texts, from one table: each
// list is the table's names that carry its mark, in the table's order, so
// the lists never disagree on a spelling or an order. The entries are font
// names as the faces look them up; a page stores the chosen one unchanged.
class ClockFontLists
{
public:
    ClockFontLists() = delete;

    enum class List {
        ClockTexts,     // 23: the digital date, the hybrid time
        Date,           // 21: the hybrid and bend dates; no Wedgie-Regular, no WorldofWater-Regular
        AnalogNumerals, // 25: the clock texts with Godfather and Johanna
        AnalogDate,     // 24: the analog numerals' list without Wedgie-Regular
    };

    static QStringList names(List list);
    // "|"-separated, as font pop-ups take their titles.
    static QString titles(List list);
    // The name's place in the table, -1 for a name it does not hold; a list
    // made elsewhere (the digital time styles) is put in this order.
    static int orderOf(const QString &name);
};
