#pragma once

#include "platform/Clock.h"

#include <QDate>

#include <cstdint>
#include <limits>
#include <optional>

// Local time for per-frame use without a time-zone lookup per frame: the
// steady clock plus an offset taken from one wall reading. The offset is
// refreshed when the clock is set, after a wake, at each cycle start and
// when the zone's offset changes (the face arms for that in advance).
//
// Times are 64-bit local nanoseconds counted from a base midnight; they
// reach about 290 years either way. The base is 1970-01-01 moved by whole
// 400-year cycles, over which the calendar repeats exactly (leap days and
// weekdays alike): the time of day, day of month and weekday read as in the
// true year, date() gives the true date in any year 1-9999, and a reading
// within 250 years of 1970 counts from 1970 itself. The base moves only when
// the clock is set centuries away, and the face restarts every part then.
// Lengths in the faces' local nanoseconds; kNever is a change that never comes.
inline constexpr std::int64_t kSecond = 1'000'000'000;
inline constexpr std::int64_t kMinute = 60 * kSecond;
inline constexpr std::int64_t kHour = 60 * kMinute;
inline constexpr std::int64_t kDay = 24 * kHour;
inline constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

class FaceTime
{
public:
    FaceTime() { refresh(); }

    void refresh();
    std::int64_t now() const;
    // The local calendar date of a time taken from now().
    QDate date(std::int64_t localNs) const;
    // Next local midnight after `localNs`, in the same local nanoseconds.
    static std::int64_t nextMidnight(std::int64_t localNs);
    // The fraction of a second every face turns by: the nanoseconds over
    // 1.02e9, so a minute's revolution never ends before the minute does.
    static double secondFraction(int nanosecond);
    // Turns a local time into a steady-clock delay from now, in milliseconds.
    std::int64_t millisecondsUntil(std::int64_t localNs) const;
    // When the local zone next changes its offset from UTC (summer time
    // starting or ending), as milliseconds since the epoch; nullopt when
    // the zone has no change ahead of `wall`.
    static std::optional<std::int64_t> nextOffsetChange(const Clock::WallTime &wall);

private:
    std::int64_t m_offset = 0;
    // Whole 400-year cycles from 1970-01-01 to the base midnight.
    std::int64_t m_cycles = 0;
};
