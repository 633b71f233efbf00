#pragma once

#include <QString>

#include <optional>
#include <vector>

// The "Did you know?" hints, one table in the order they are shown, and the
// rule that steps through it: each panel shows the row after the one shown
// last, back to the first after the last.

enum class InfoTipsCategories { customize = 0, alarm = 1, worldClock = 2, breakTime = 3, quotes = 4, other = 5 };

// No value for a raw value outside 0 to 5.
std::optional<InfoTipsCategories> infoTipsCategory(int rawValue);

struct InfoTips
{
    QString title;
    QString description;
    // Stored with each tip; the order of showing ignores it.
    InfoTipsCategories category;
};

const std::vector<InfoTips> &infoTipsTable();

// The row to show after the stored "LastInfoTipsIndex". Anything that is not
// a row index (nothing stored, a value out of range or of the wrong kind)
// starts again at the first row.
int nextInfoTipIndex(qint64 lastIndex);
