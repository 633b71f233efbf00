/*
 * Splits a local time reading into fields and turns these into the angles and arc starts of the
 * turning parts. fields() does the splitting and minuteElapsed() adds the fraction of the running
 * second; the other functions build on these two or take whole values directly. Nothing is kept
 * between calls.
 */
#include "clocks/fantasy/FantasyTime.h"

#include "clocks/face/FaceTime.h"

#include <algorithm>
#include <climits>

namespace FantasyTime {

namespace {

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    // Division truncates towards zero, so a negative reading needs one step down: -1 ns belongs to
    // day -1, which keeps the time of day non-negative.
    std::int64_t q = a / b;
    if (a % b != 0 && a < 0)
        --q;
    return q;
}
} // namespace

Fields fields(std::int64_t localNs)
{
    const std::int64_t day = floorDiv(localNs, kDay);
    const std::int64_t ofDay = localNs - day * kDay;
    Fields f;
    f.nanosecond = int(ofDay % kSecond);
    const std::int64_t secs = ofDay / kSecond;
    f.second = int(secs % 60);
    f.minute = int((secs / 60) % 60);
    f.hour = int(secs / 3600);
    // Local time counts from a Thursday midnight, moved by whole weeks.
    f.weekday = int(((day + 4) % 7 + 7) % 7) + 1;
    return f;
}

double minuteElapsed(const Fields &f)
{
    return f.second + FaceTime::secondFraction(f.nanosecond);
}

std::int64_t revolutionEnd(std::int64_t localNs)
{
    const double left = 60 - minuteElapsed(fields(localNs));
    const auto ns = std::max<std::int64_t>(1, std::int64_t(left * 1e9));
    std::int64_t end = 0;
    // A start too near the top of the range ends at INT64_MAX instead of wrapping round.
    return __builtin_add_overflow(localNs, ns, &end) ? INT64_MAX : end;
}

double slowStartAngle(int minute, int second)
{
    return (59 - second) * 0.1 + (59 - minute) * 6.0;
}

double slowEndAngle(int minute)
{
    return (59 - minute) * 6.0;
}

double slowAngle(std::int64_t localNs)
{
    const Fields f = fields(localNs);
    // At 10:15:30 this is 44 × 6 + 0.1 × 29 = 266.9 degrees; from second 59 on, max() holds the
    // second term at 0.
    return slowEndAngle(f.minute) + 0.1 * std::max(0.0, 59 - minuteElapsed(f));
}

double fastAngle(std::int64_t localNs)
{
    return -6 * minuteElapsed(fields(localNs));
}

double hourHandAngle(int hour, int minute)
{
    return -(30.0 * (hour % 12) + 0.5 * minute);
}

double twelveHourStrokeStart(int hour, int minute, int second)
{
    // At 9:00:00 this is 7200 + 3540 + 60 = 10800 seconds of 43200, so the arc starts at 0.25.
    return ((11 - hour % 12) * 3600 + (59 - minute) * 60 + (60 - second)) * (1 / 43200.0);
}

double minuteStrokeStart(std::int64_t localNs)
{
    return 1 - minuteElapsed(fields(localNs)) / 60;
}

double hourStrokeStart(std::int64_t localNs)
{
    const Fields f = fields(localNs);
    return 1 - (60.0 * f.minute + minuteElapsed(f)) / 3600;
}

double weekDayHandAngle(int weekday, int hour)
{
    // Monday midnight gives 0 and Sunday midnight 51.24. A day's 24 hours add 51 degrees, just
    // short of the next day's place.
    return -((weekday - 1) * 51.24 - 51.24 + 2.125 * hour);
}

double dateRingAngle(int day, int dayCount)
{
    return dayCount > 0 ? (day - 1) * (360.0 / dayCount) : 0;
}

} // namespace FantasyTime
