/*
 * Keeps local time as the steady clock plus an offset taken in refresh, so a changed wall clock or
 * time zone shows only after the next refresh.
 */
#include "clocks/analog/FaceTime.h"

#include "clocks/analog/AnalogTime.h"
#include "platform/Clock.h"

#include <QDateTime>

void FaceTime::refresh()
{
    const Clock &clock = Clock::current();
    const std::int64_t wall = clock.wallNanoseconds();
    const std::int64_t steady = clock.steadyNanoseconds();
    const std::int64_t utcOffset = std::int64_t(Clock::toLocal(wall).offsetFromUtc()) * AnalogTime::kSecond;
    m_offset = wall + utcOffset - steady;
}

std::int64_t FaceTime::now() const
{
    return Clock::current().steadyNanoseconds() + m_offset;
}

std::int64_t FaceTime::nextMidnight(std::int64_t localNs)
{
    constexpr std::int64_t day = 86400 * AnalogTime::kSecond;
    std::int64_t d = localNs / day;
    // Division truncates toward zero, so negative readings need a step down: -1 gives midnight 0.
    if (localNs < 0 && localNs % day != 0)
        --d;
    return (d + 1) * day;
}

std::int64_t FaceTime::millisecondsUntil(std::int64_t localNs) const
{
    const std::int64_t ns = localNs - now();
    if (ns <= 0)
        return 0;
    // Rounds up, so a wait of this length does not end early.
    return (ns + 999'999) / 1'000'000;
}
