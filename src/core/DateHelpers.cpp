/*
 * Builds dates, moves them by clock or calendar units and measures the distance between two of
 * them. Seconds, minutes and hours work on the instant itself; days and longer units work on the
 * local wall-clock time, so the time of day survives a daylight-saving change. Wall times travel
 * as plain millisecond counts, made by wallMs and turned back into an instant by fromWall, which
 * settles the zone offset. Invalid input, overflow or too large a count gives an invalid
 * QDateTime, while the measuring functions and the field readers answer 0 for an invalid date.
 */
#include "core/DateHelpers.h"

#include <QLocale>

#include <algorithm>
#include <limits>
#include <optional>

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    // C++ division rounds towards zero, so one is taken off when a remainder is left and the signs
    // differ: floorDiv(-1, 12) is 0 - 1 = -1. The divisor must not be 0.
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Taken from the remainder: near the ends of the range the floored quotient
// times the divisor no longer fits in 64 bits.
std::int64_t floorMod(std::int64_t a, std::int64_t b)
{
    // The result takes the sign of the divisor, so a positive b gives 0 to b - 1: floorMod(-1, 12)
    // is -1 + 12 = 11.
    const std::int64_t r = a % b;
    return (r != 0 && ((r < 0) != (b < 0))) ? r + b : r;
}

namespace {

constexpr std::int64_t msPerDay = 86'400'000;
constexpr std::uint64_t maxCount = std::uint64_t(std::numeric_limits<std::int64_t>::max());
// Beyond this many years QDateTime cannot hold the result anyway; the cap keeps
// the year arithmetic inside int.
constexpr std::uint64_t maxYears = 200'000'000;


int offsetAtMs(std::int64_t utcMs)
{
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime).offsetFromUtc();
}

// Local wall-clock time as milliseconds counted as if the zone were UTC.
std::optional<std::int64_t> wallMs(const QDateTime &date)
{
    if (!date.isValid())
        return std::nullopt;
    const QDateTime local = date.toLocalTime();
    std::int64_t out = 0;
    // The offset comes in seconds, hence the 1000. In a zone two hours ahead of UTC, 07:00 UTC
    // yields the count for 09:00.
    if (__builtin_add_overflow(local.toMSecsSinceEpoch(), std::int64_t(local.offsetFromUtc()) * 1000, &out))
        return std::nullopt;
    return out;
}

std::optional<std::int64_t> wallMs(const QDate &date, std::int64_t msOfDay)
{
    // UTC has no clock changes, so midnight exists on each day and the milliseconds of the day can
    // simply be added.
    const QDateTime midnight = date.startOfDay(Qt::UTC);
    if (!midnight.isValid())
        return std::nullopt;
    std::int64_t out = 0;
    if (__builtin_add_overflow(midnight.toMSecsSinceEpoch(), msOfDay, &out))
        return std::nullopt;
    return out;
}

// The local date-time showing the given wall time. A wall time that occurs
// twice resolves to the earlier instant; one skipped by a change resolves with
// the offset in force before the change, which moves it forward by the skip.
QDateTime fromWall(std::optional<std::int64_t> wall)
{
    if (!wall)
        return QDateTime();
    const std::int64_t w = *wall;
    // Keeping to half the range leaves room for the day and the offsets added and subtracted
    // below.
    if (w < std::numeric_limits<std::int64_t>::min() / 2 || w > std::numeric_limits<std::int64_t>::max() / 2)
        return QDateTime();
    // Samples the offset a day to either side, which gives the two instants the wall time could
    // mean; each is then converted back to see whether it shows that time. Say clocks jump from
    // 02:00 to 03:00, from +1 h to +2 h: for 02:30, a is 01:30 UTC and shows 03:30, b is 00:30 UTC
    // and shows 01:30. Neither fits, so a is kept and the result is 03:30.
    const std::int64_t before = offsetAtMs(w - msPerDay) * std::int64_t(1000);
    const std::int64_t after = offsetAtMs(w + msPerDay) * std::int64_t(1000);
    const std::int64_t a = w - before;
    const std::int64_t b = w - after;
    const bool aShows = a + offsetAtMs(a) * std::int64_t(1000) == w;
    const bool bShows = b + offsetAtMs(b) * std::int64_t(1000) == w;
    std::int64_t utc = a;
    // Both fit when no change is near, and then they are equal, or when the hour repeats. With
    // clocks going back from +2 h to +1 h, 02:30 means 00:30 or 01:30 UTC, and the earlier is
    // taken.
    if (aShows && bShows)
        utc = std::min(a, b);
    else if (bShows)
        utc = b;
    const QDateTime out = QDateTime::fromMSecsSinceEpoch(utc, Qt::LocalTime);
    return out.isValid() ? out : QDateTime();
}

QDateTime movedByMs(const QDateTime &date, std::uint64_t count, std::int64_t unitMs, bool forward)
{
    // The count is tested while still unsigned, because a larger one would turn negative in the
    // cast and move the date the wrong way.
    if (!date.isValid() || count > maxCount)
        return QDateTime();
    std::int64_t delta = 0;
    if (__builtin_mul_overflow(std::int64_t(count), unitMs, &delta))
        return QDateTime();
    std::int64_t ms = 0;
    if (forward ? __builtin_add_overflow(date.toMSecsSinceEpoch(), delta, &ms)
                : __builtin_sub_overflow(date.toMSecsSinceEpoch(), delta, &ms))
        return QDateTime();
    const QDateTime out = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
    return out.isValid() ? out : QDateTime();
}

QDateTime movedByDays(const QDateTime &date, std::uint64_t count, std::int64_t daysPerUnit, bool forward)
{
    const auto wall = wallMs(date);
    if (!wall || count > maxCount)
        return QDateTime();
    std::int64_t days = 0;
    if (__builtin_mul_overflow(std::int64_t(count), daysPerUnit, &days) || __builtin_mul_overflow(days, forward ? 1 : -1, &days))
        return QDateTime();
    // Splits the wall time into a day number and a time of day, so that only the day number moves.
    // Flooring keeps the time of day positive before 1970: -1 ms is day -1 at 86,399,999 ms, not
    // day 0 at -1 ms.
    const std::int64_t dayIndex = floorDiv(*wall, msPerDay);
    const std::int64_t msOfDay = floorMod(*wall, msPerDay);
    std::int64_t target = 0;
    if (__builtin_add_overflow(dayIndex, days, &target) || __builtin_mul_overflow(target, msPerDay, &target)
        || __builtin_add_overflow(target, msOfDay, &target))
        return QDateTime();
    return fromWall(target);
}

// Gregorian year with a year 0, so that month arithmetic runs without a gap.
std::int64_t astronomicalYear(const QDate &d)
{
    // Qt has no year 0 and numbers 1 BC as -1, which becomes 0 here; 2 BC becomes -1.
    return d.year() > 0 ? d.year() : d.year() + 1;
}

// Date `months` calendar months after the local date of `date`, same time of
// day; a missing day becomes the month's last day.
QDateTime movedByMonths(const QDateTime &date, std::int64_t months)
{
    if (!date.isValid())
        return QDateTime();
    const QDateTime local = date.toLocalTime();
    const QDate from = local.date();
    std::int64_t index = 0;
    // Counts months in one unbroken line from year 0. For 31 January 2023 plus one month, 2023 *
    // 12 + 0 + 1 = 24277, which splits into year 2023 and month index 1, February; the day is then
    // min(31, 28) = 28.
    if (__builtin_add_overflow(astronomicalYear(from) * 12 + (from.month() - 1), months, &index))
        return QDateTime();
    const std::int64_t y = floorDiv(index, 12);
    if (y > std::int64_t(maxYears) || y < -std::int64_t(maxYears))
        return QDateTime();
    // Turns the astronomical year back into Qt's numbering, 0 into -1. Since y was floored, index
    // - y * 12 stays within 0 to 11 for years before that too.
    const QDate firstOfMonth(int(y > 0 ? y : y - 1), int(index - y * 12) + 1, 1);
    const QDate target(firstOfMonth.year(), firstOfMonth.month(), std::min(from.day(), firstOfMonth.daysInMonth()));
    if (!target.isValid())
        return QDateTime();
    return fromWall(wallMs(target, local.time().msecsSinceStartOfDay()));
}

QDateTime movedByYears(const QDateTime &date, std::int64_t years)
{
    // Going through months gives 29 February the same month-end rule: one year later it is 28
    // February. The product is not checked for overflow, so callers keep the years within maxYears
    // or pass a difference of two QDate years.
    return movedByMonths(date, years * 12);
}

// Largest whole number of steps from `first` that does not pass `second`
// (towards `second`), starting from an estimate at most one step too far.
template<typename Step>
std::int64_t wholeSteps(const QDateTime &first, const QDateTime &second, std::int64_t estimate, Step step)
{
    // The estimate ignores day and time, so it can overshoot. From 31 January to 1 March it is 2,
    // but two months lead to 31 March, past the goal, so n drops to 1. A negative estimate is
    // corrected upwards by the second loop, and 0 needs no check. Each try starts again from
    // `first`, because a day cut to a month's end would not come back by stepping on from there.
    std::int64_t n = estimate;
    for (int tries = 0; tries < 2 && n > 0; ++tries) {
        const QDateTime c = step(first, n);
        if (c.isValid() && c <= second)
            break;
        --n;
    }
    for (int tries = 0; tries < 2 && n < 0; ++tries) {
        const QDateTime c = step(first, n);
        if (c.isValid() && c >= second)
            break;
        ++n;
    }
    return n;
}

std::int64_t wallDifference(const QDateTime &first, const QDateTime &second, std::int64_t unitMs)
{
    const auto a = wallMs(first);
    const auto b = wallMs(second);
    if (!a || !b)
        return 0;
    // Comparing wall times makes noon to noon one day even when a clock change leaves 23 or 25
    // hours between. The wider type holds a difference that may not fit in 64 bits, and the
    // division drops an unfinished unit in either direction.
    return std::int64_t((__int128(*b) - *a) / unitMs);
}

std::int64_t elapsed(const QDateTime &first, const QDateTime &second, std::int64_t unitMs)
{
    if (!first.isValid() || !second.isValid())
        return 0;
    // Measures real time between the instants, so noon to noon across a one-hour spring change is
    // 23 hours here although daysBetween gives 1.
    return std::int64_t((__int128(second.toMSecsSinceEpoch()) - first.toMSecsSinceEpoch()) / unitMs);
}

// The number picks the part, from 0 for the year to 5 for the second. An invalid date gives 0,
// which for hour, minute and second looks like a real value, so check the date first where that
// matters.
std::uint64_t field(const QDateTime &date, int which)
{
    if (!date.isValid())
        return 0;
    const QDateTime local = date.toLocalTime();
    switch (which) {
    case 0: {
        const int y = local.date().year();
        // The era is lost: 44 BC, which Qt numbers -44, comes out as 44.
        return std::uint64_t(y > 0 ? y : -std::int64_t(y));
    }
    case 1:
        return std::uint64_t(local.date().month());
    case 2:
        return std::uint64_t(local.date().day());
    case 3:
        return std::uint64_t(local.time().hour());
    case 4:
        return std::uint64_t(local.time().minute());
    default:
        return std::uint64_t(local.time().second());
    }
}

} // namespace

QDateTime makeDate(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour,
                   std::int64_t minute, std::int64_t second)
{
    std::int64_t monthIndex = 0;
    // A month outside 1 to 12 carries into the year instead of being refused: month 14 of 2023 is
    // 2023 * 12 + 14 - 1 = 24289, which splits into 2024 and index 1, February.
    if (__builtin_mul_overflow(year, std::int64_t(12), &monthIndex) || __builtin_add_overflow(monthIndex, month, &monthIndex)
        || __builtin_sub_overflow(monthIndex, std::int64_t(1), &monthIndex))
        return QDateTime();
    const std::int64_t y = floorDiv(monthIndex, 12);
    const int m = int(floorMod(monthIndex, 12)) + 1;
    if (y > std::int64_t(maxYears) || y < -std::int64_t(maxYears))
        return QDateTime();
    // Years up to 0 count astronomically: year 0 is 1 BC, which Qt numbers -1.
    const QDate first(int(y > 0 ? y : y - 1), m, 1);

    std::int64_t seconds = 0;
    std::int64_t part = 0;
    if (__builtin_mul_overflow(hour, std::int64_t(3600), &seconds) || __builtin_mul_overflow(minute, std::int64_t(60), &part)
        || __builtin_add_overflow(seconds, part, &seconds) || __builtin_add_overflow(seconds, second, &seconds))
        return QDateTime();
    // Time parts carry into days in the same way. Hour 25 is 90000 seconds, one day and 3600
    // seconds, so 01:00 on the next day; second -1 is 23:59:59 on the day before.
    const std::int64_t dayShift = floorDiv(seconds, 86400);
    const std::int64_t secondOfDay = floorMod(seconds, 86400);
    std::int64_t days = 0;
    // Days are counted from the first of the month, so day 0 is the last day of the month before,
    // and a day past the month's end runs on into the next.
    if (__builtin_sub_overflow(day, std::int64_t(1), &days) || __builtin_add_overflow(days, dayShift, &days))
        return QDateTime();
    const QDate date = first.addDays(days);
    if (!date.isValid())
        return QDateTime();
    // Goes through the wall time, so an hour that a clock change skips or repeats is settled by
    // fromWall.
    return fromWall(wallMs(date, secondOfDay * 1000));
}

namespace Date {

QDateTime addingSeconds(const QDateTime &date, std::uint64_t count) { return movedByMs(date, count, 1000, true); }
QDateTime subtractingSeconds(const QDateTime &date, std::uint64_t count) { return movedByMs(date, count, 1000, false); }
QDateTime addingMinutes(const QDateTime &date, std::uint64_t count) { return movedByMs(date, count, 60'000, true); }
QDateTime subtractingMinutes(const QDateTime &date, std::uint64_t count) { return movedByMs(date, count, 60'000, false); }
QDateTime addingHours(const QDateTime &date, std::uint64_t count) { return movedByMs(date, count, 3'600'000, true); }
QDateTime subtractingHours(const QDateTime &date, std::uint64_t count) { return movedByMs(date, count, 3'600'000, false); }
// One day keeps the local time of day across a clock change, whereas 24 hours added with
// addingHours would shift it.
QDateTime addingDays(const QDateTime &date, std::uint64_t count) { return movedByDays(date, count, 1, true); }
QDateTime subtractingDays(const QDateTime &date, std::uint64_t count) { return movedByDays(date, count, 1, false); }
QDateTime addingWeeks(const QDateTime &date, std::uint64_t count) { return movedByDays(date, count, 7, true); }
QDateTime subtractingWeeks(const QDateTime &date, std::uint64_t count) { return movedByDays(date, count, 7, false); }

QDateTime addingMonths(const QDateTime &date, std::uint64_t count)
{
    // The cap is tested before the cast, so the count surely fits a signed number and can be
    // negated in the subtracting twin.
    return count > maxYears * 12 ? QDateTime() : movedByMonths(date, std::int64_t(count));
}

QDateTime subtractingMonths(const QDateTime &date, std::uint64_t count)
{
    return count > maxYears * 12 ? QDateTime() : movedByMonths(date, -std::int64_t(count));
}

QDateTime addingYears(const QDateTime &date, std::uint64_t count)
{
    return count > maxYears ? QDateTime() : movedByYears(date, std::int64_t(count));
}

QDateTime subtractingYears(const QDateTime &date, std::uint64_t count)
{
    return count > maxYears ? QDateTime() : movedByYears(date, -std::int64_t(count));
}

// These readers give the parts as shown in the local zone, whatever zone the date itself carries.
std::uint64_t year(const QDateTime &date) { return field(date, 0); }
std::uint64_t month(const QDateTime &date) { return field(date, 1); }
std::uint64_t day(const QDateTime &date) { return field(date, 2); }
std::uint64_t hour(const QDateTime &date) { return field(date, 3); }
std::uint64_t minute(const QDateTime &date) { return field(date, 4); }
std::uint64_t second(const QDateTime &date) { return field(date, 5); }

QString shortWeekdayName(const QDateTime &date)
{
    if (!date.isValid())
        return QString();
    // Qt offers no two-letter day names; the abbreviated name cut to two
    // characters gives them for the common locales ("Tu", "Th").
    const QString name = QLocale().dayName(date.toLocalTime().date().dayOfWeek(), QLocale::ShortFormat);
    return name.left(2);
}

QDateTime startOfDay(const QDateTime &date)
{
    if (!date.isValid())
        return QDateTime();
    return QDateTime(date.toLocalTime().date(), QTime(0, 0), Qt::UTC);
}

std::int64_t secondsBetween(const QDateTime &first, const QDateTime &second) { return elapsed(first, second, 1000); }
std::int64_t minutesBetween(const QDateTime &first, const QDateTime &second) { return elapsed(first, second, 60'000); }
std::int64_t hoursBetween(const QDateTime &first, const QDateTime &second) { return elapsed(first, second, 3'600'000); }
std::int64_t daysBetween(const QDateTime &first, const QDateTime &second) { return wallDifference(first, second, msPerDay); }
std::int64_t weeksBetween(const QDateTime &first, const QDateTime &second) { return wallDifference(first, second, 7 * msPerDay); }

std::int64_t monthsBetween(const QDateTime &first, const QDateTime &second)
{
    if (!first.isValid() || !second.isValid())
        return 0;
    const QDate a = first.toLocalTime().date();
    const QDate b = second.toLocalTime().date();
    // Both dates are read in local time, as movedByMonths does, so estimate and steps agree.
    // November 2023 to February 2024 is 1 * 12 + (2 - 11) = 3.
    const std::int64_t estimate = (astronomicalYear(b) - astronomicalYear(a)) * 12 + (b.month() - a.month());
    return wholeSteps(first, second, estimate, movedByMonths);
}

std::int64_t yearsBetween(const QDateTime &first, const QDateTime &second)
{
    if (!first.isValid() || !second.isValid())
        return 0;
    // The year numbers alone may be one too many, which wholeSteps puts right. From 29 February
    // 2020 to 28 February 2021 at the same time of day counts as 1, because the step lands on the
    // 28th.
    const std::int64_t estimate = astronomicalYear(second.toLocalTime().date()) - astronomicalYear(first.toLocalTime().date());
    return wholeSteps(first, second, estimate, movedByYears);
}

} // namespace Date
