#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <optional>

// The calendar the alarm rules count in: the Gregorian calendar in one time
// zone, read against the program's injectable Clock. The program uses the
// system zone (SystemTimeZone: the C library's, however TZ names it, and a
// change of the zone's name or of its rules is followed without restart) and
// the locale as they are at the moment of each call; where Qt cannot count in
// the C library's zone it counts in local time (Qt::LocalTime), which is that
// zone. Tests install a fixed zone and locale.
//
// Dates built here are lenient like the rest of the program's date arithmetic:
// month 13 is January of the next year, day 31 of a 30-day month the 1st of
// the next, day 0 the last day of the previous month. A wall time skipped by
// a daylight-saving change is moved forward by the length of the skip; a wall
// time that occurs twice is its first occurrence.
class AlarmCalendar
{
public:
    // The system zone and locale.
    AlarmCalendar();
    AlarmCalendar(const QTimeZone &zone, const QLocale &locale);

    // The calendar every alarm rule uses unless given another; install(nullopt)
    // goes back to the system one.
    static AlarmCalendar current();
    static void install(std::optional<AlarmCalendar> calendar);

    // Invalid when the calendar counts in local time.
    QTimeZone zone() const;
    QLocale locale() const;
    // A date as this calendar's wall clock shows it (its date() and time()).
    QDateTime local(const QDateTime &date) const;

    // One reading of Clock::current(), in this zone; the moment given to at()
    // when there is one.
    QDateTime now() const;
    // The same calendar with its now() held at a moment: the rules then say
    // what was next at that moment.
    AlarmCalendar at(const QDateTime &moment) const;

    QDateTime makeDate(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour,
                       std::int64_t minute, std::int64_t second) const;

    // Local fields of a date in this zone. weekDay counts 1 = Sunday ... 7 = Saturday.
    int year(const QDateTime &date) const;
    int month(const QDateTime &date) const;
    int day(const QDateTime &date) const;
    int hour(const QDateTime &date) const;
    int minute(const QDateTime &date) const;
    int weekDay(const QDateTime &date) const;

    // Days, months and years keep the wall-clock time of day (resolved as
    // makeDate does); a month or year step onto a missing day ends on the
    // month's last day. Hours and minutes are exact multiples of 3,600 and 60 s.
    QDateTime addDays(const QDateTime &date, std::int64_t days) const;
    QDateTime addMonths(const QDateTime &date, std::int64_t months) const;
    QDateTime addYears(const QDateTime &date, std::int64_t years) const;

    // Against now(): strictly earlier / strictly later.
    bool isPast(const QDateTime &date) const;
    bool isFuture(const QDateTime &date) const;
    bool isToday(const QDateTime &date) const;
    bool isTomorrow(const QDateTime &date) const;
    // Same week of the year as now (weeks start on the locale's first day)
    // and less than 604,800 seconds away.
    bool isThisWeek(const QDateTime &date) const;

    // The abbreviated week-day name ("Thu" in English) and the "MMM dd" form
    // ("Mar 05") in this calendar's locale.
    QString shortWeekDayName(const QDateTime &date) const;
    QString monthAndDay(const QDateTime &date) const;

private:
    std::optional<QTimeZone> m_zone;
    std::optional<QLocale> m_locale;
    std::optional<QDateTime> m_now;
};
