/*
 * Cuts the wall clock's whole seconds down to the second of the UTC day and splits that into
 * hours, minutes and seconds.
 */
#include "worldclock/UtcTimeNow.h"

#include "platform/Clock.h"

#include <cstdint>

namespace {

// Seconds since UTC midnight of now.
int secondOfDay()
{
    // In C++ the remainder of a negative count is negative: -1 becomes 86399, which is 23:59:59.
    const std::int64_t r = Clock::current().wallTime().seconds % 86'400;
    return int(r < 0 ? r + 86'400 : r);
}

QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

int UtcTimeNow::hour()
{
    return secondOfDay() / 3600;
}

int UtcTimeNow::minute()
{
    return secondOfDay() / 60 % 60;
}

int UtcTimeNow::second()
{
    return secondOfDay() % 60;
}

QString UtcTimeNow::timeWithSecondsAsString()
{
    // One reading serves all three fields, so they belong to the same second.
    const int s = secondOfDay();
    return twoDigits(s / 3600) + u':' + twoDigits(s / 60 % 60) + u':' + twoDigits(s % 60);
}
