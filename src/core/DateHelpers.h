#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

// Date arithmetic on the user's calendar (Gregorian) in the local time zone,
// as the system reports it at the moment of the call.
//
// Results that cannot be represented (counts of 2^63 or more, dates beyond the
// calendar's range) come back as an invalid QDateTime, reads of an invalid
// date as 0.

// Division and remainder rounded towards minus infinity, so days and months
// before an epoch land in the right unit.
std::int64_t floorDiv(std::int64_t a, std::int64_t b);
std::int64_t floorMod(std::int64_t a, std::int64_t b);

// Lenient: fields outside their usual range carry over into the larger ones
// (month 13 is January of the next year, 31 April is 1 May, hour 24 is the
// next midnight). A local time skipped by a daylight-saving change is moved
// forward by the length of the skip; a time that occurs twice is the first.
QDateTime makeDate(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour,
                   std::int64_t minute, std::int64_t second);

namespace Date {

// Seconds, minutes and hours move the point in time; days, weeks, months and
// years move the calendar date and keep the local time of day. A month or year
// step onto a missing day (31 February) ends on the month's last day.
QDateTime addingSeconds(const QDateTime &date, std::uint64_t count);
QDateTime subtractingSeconds(const QDateTime &date, std::uint64_t count);
QDateTime addingMinutes(const QDateTime &date, std::uint64_t count);
QDateTime subtractingMinutes(const QDateTime &date, std::uint64_t count);
QDateTime addingHours(const QDateTime &date, std::uint64_t count);
QDateTime subtractingHours(const QDateTime &date, std::uint64_t count);
QDateTime addingDays(const QDateTime &date, std::uint64_t count);
QDateTime subtractingDays(const QDateTime &date, std::uint64_t count);
QDateTime addingWeeks(const QDateTime &date, std::uint64_t count);
QDateTime subtractingWeeks(const QDateTime &date, std::uint64_t count);
QDateTime addingMonths(const QDateTime &date, std::uint64_t count);
QDateTime subtractingMonths(const QDateTime &date, std::uint64_t count);
QDateTime addingYears(const QDateTime &date, std::uint64_t count);
QDateTime subtractingYears(const QDateTime &date, std::uint64_t count);

// Local calendar fields; the year is counted within its era, so it is never
// negative.
std::uint64_t year(const QDateTime &date);
std::uint64_t month(const QDateTime &date);
std::uint64_t day(const QDateTime &date);
std::uint64_t hour(const QDateTime &date);
std::uint64_t minute(const QDateTime &date);
std::uint64_t second(const QDateTime &date);

// The two-letter day name of the default locale ("Tu" in English).
QString shortWeekdayName(const QDateTime &date);

// Midnight UTC of the local calendar day of `date`.
QDateTime startOfDay(const QDateTime &date);

// Whole units from `first` to `second`, negative when `second` is earlier.
// Days and larger units count calendar steps of the local time, so a day
// shortened by a daylight-saving change still counts as one.
std::int64_t secondsBetween(const QDateTime &first, const QDateTime &second);
std::int64_t minutesBetween(const QDateTime &first, const QDateTime &second);
std::int64_t hoursBetween(const QDateTime &first, const QDateTime &second);
std::int64_t daysBetween(const QDateTime &first, const QDateTime &second);
std::int64_t weeksBetween(const QDateTime &first, const QDateTime &second);
std::int64_t monthsBetween(const QDateTime &first, const QDateTime &second);
std::int64_t yearsBetween(const QDateTime &first, const QDateTime &second);

} // namespace Date
