/*
 * Converts repeat modes to the texts stored for them and back, all from one constant table. Rows
 * sit at the index of their enum value, checked at compile time, so a mode finds its text by
 * indexing, while a text finds its mode by a linear, case-insensitive search.
 */
#include "alarms/AlarmRepeat.h"

#include <QLatin1String>

namespace {

struct RepeatRow
{
    RepeatMode mode;
    // Stored in users' alarms: never change a text, only add rows.
    const char *stored;
};

constexpr std::array<RepeatRow, AlarmRepeat::modeCount> kRepeatRows{{
    {RepeatMode::OneTime, "One time"},
    {RepeatMode::Daily, "Daily"},
    {RepeatMode::Weekly, "Weekly"},
    {RepeatMode::Monthly, "Monthly"},
    {RepeatMode::SpecificDate, "Specific date"},
    {RepeatMode::SpecificInterval, "Specific interval"},
}};

constexpr bool rowsInModeOrder()
{
    for (size_t i = 0; i < kRepeatRows.size(); ++i)
        if (int(kRepeatRows[i].mode) != int(i))
            return false;
    return true;
}
static_assert(rowsInModeOrder(), "one row per repeat mode, in the enum's order");

} // namespace

const std::array<RepeatMode, AlarmRepeat::modeCount> &AlarmRepeat::modes()
{
    static const std::array<RepeatMode, modeCount> all = [] {
        std::array<RepeatMode, modeCount> m{};
        for (size_t i = 0; i < kRepeatRows.size(); ++i)
            m[i] = kRepeatRows[i].mode;
        return m;
    }();
    return all;
}

QString AlarmRepeat::storedText(RepeatMode mode)
{
    // A value outside the enum, a negative one included since it wraps to a huge size_t, fails the
    // bound check and gets row 0's text, "One time".
    const auto i = size_t(mode);
    return i < kRepeatRows.size() ? QLatin1String(kRepeatRows[i].stored) : QLatin1String(kRepeatRows[0].stored);
}

std::optional<RepeatMode> AlarmRepeat::fromStored(const QString &text)
{
    for (const RepeatRow &row : kRepeatRows)
        if (text.compare(QLatin1String(row.stored), Qt::CaseInsensitive) == 0)
            return row.mode;
    return std::nullopt;
}

RepeatMode AlarmRepeat::modeOf(const QString &text)
{
    return fromStored(text).value_or(RepeatMode::OneTime);
}

bool AlarmRepeat::ringsOnce(RepeatMode mode)
{
    // SpecificInterval counts as repeating here, unlike SpecificDate.
    return mode == RepeatMode::OneTime || mode == RepeatMode::SpecificDate;
}
