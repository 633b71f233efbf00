/*
 * Converts between instants and the wall-clock fields of one zone, steps dates by calendar units
 * and compares them with now. Reading goes through local(), which shifts a date into the
 * calendar's zone; building goes through wallOf(), which counts wall time as if in UTC, then
 * resolveWall(), which finds the instant showing it. An unset zone or locale is looked up at each
 * call, so a calendar that is kept follows changes. Dates out of range come back as an invalid
 * QDateTime, which the comparisons answer with false.
 */
#include "alarms/AlarmCalendar.h"

#include "core/DateHelpers.h"
#include "platform/Clock.h"
#include "platform/SystemTimeZone.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int64_t msPerDay = 86'400'000;
// Far beyond any date a QDateTime holds, small enough that the sums below
// cannot overflow.
constexpr std::int64_t fieldLimit = 1'000'000'000;

std::optional<AlarmCalendar> &installed()
{
    static std::optional<AlarmCalendar> calendar;
    return calendar;
}

std::int64_t clampField(std::int64_t v)
{
    return std::clamp(v, -fieldLimit, fieldLimit);
}

} // namespace

AlarmCalendar::AlarmCalendar() = default;

AlarmCalendar::AlarmCalendar(const QTimeZone &zone, const QLocale &locale) : m_zone(zone), m_locale(locale) {}

AlarmCalendar AlarmCalendar::current()
{
    // Hands out a copy, so a later install() does not reach calendars already held.
    return installed().value_or(AlarmCalendar());
}

void AlarmCalendar::install(std::optional<AlarmCalendar> calendar)
{
    installed() = std::move(calendar);
}

QTimeZone AlarmCalendar::zone() const
{
    return m_zone ? *m_zone : SystemTimeZone::current();
}

QLocale AlarmCalendar::locale() const
{
    return m_locale ? *m_locale : QLocale();
}

namespace {

QDateTime atMs(std::int64_t ms, const QTimeZone &zone)
{
    return zone.isValid() ? QDateTime::fromMSecsSinceEpoch(ms, zone) : QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}

} // namespace

QDateTime AlarmCalendar::local(const QDateTime &date) const
{
    const QTimeZone z = zone();
    return z.isValid() ? date.toTimeZone(z) : date.toLocalTime();
}

QDateTime AlarmCalendar::now() const
{
    if (m_now)
        return local(*m_now);
    const Clock::WallTime wall = Clock::current().wallTime();
    return atMs(wall.seconds * 1000 + wall.nanosecond / 1'000'000, zone());
}

AlarmCalendar AlarmCalendar::at(const QDateTime &moment) const
{
    // An unset zone or locale stays unset in the copy: now() is fixed, but the zone it is shown in
    // still follows the system.
    AlarmCalendar held = *this;
    held.m_now = moment;
    return held;
}

namespace {

// The instant a wall-clock time (milliseconds counted as if the zone were
// UTC) shows in `zone`. Of two instants showing it, the first; in a gap, the
// offset in force before the change, which moves it forward by the skip.
QDateTime resolveWall(std::int64_t wall, const QTimeZone &zone)
{
    const auto offsetAt = [&zone](std::int64_t utcMs) {
        if (!zone.isValid())
            return std::int64_t(QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime).offsetFromUtc()) * 1000;
        return std::int64_t(zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utcMs, QTimeZone::utc()))) * 1000;
    };
    // Offsets stay under a day, so the two probes fall either side of a change near `wall`. Going
    // from UTC+1 to UTC+2 at 01:00 UTC, wall 02:30 gives a = 01:30 and b = 00:30 UTC; neither
    // shows 02:30, so a is kept and reads 03:30. Going back at 01:00 UTC, a = 00:30 and b = 01:30
    // both show it, and the earlier wins.
    const std::int64_t a = wall - offsetAt(wall - msPerDay);
    const std::int64_t b = wall - offsetAt(wall + msPerDay);
    const bool aShows = a + offsetAt(a) == wall;
    const bool bShows = b + offsetAt(b) == wall;
    std::int64_t utc = a;
    if (aShows && bShows)
        utc = std::min(a, b);
    else if (bShows)
        utc = b;
    return atMs(utc, zone);
}

std::optional<std::int64_t> wallOf(const QDate &date, std::int64_t msOfDay)
{
    const QDateTime midnight = date.startOfDay(QTimeZone::utc());
    if (!midnight.isValid())
        return std::nullopt;
    return midnight.toMSecsSinceEpoch() + msOfDay;
}

// Holds QDateTime's range with room for a day's offset either side.
bool inRange(const QDate &date)
{
    return date.isValid() && date.year() > -200'000'000 && date.year() < 200'000'000;
}

} // namespace

QDateTime AlarmCalendar::makeDate(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour,
                                  std::int64_t minute, std::int64_t second) const
{
    // Months are counted from zero so that the year carries: 2024 month 13 is 24300, which is 2025
    // remainder 0, January; month 0 is 24287, which is 2023 remainder 11, December.
    const std::int64_t months = clampField(year) * 12 + clampField(month) - 1;
    const std::int64_t y = floorDiv(months, 12);
    // Refuses years that the clamp has altered, and keeps the narrowing to int below lossless.
    if (y < -fieldLimit / 10 || y > fieldLimit / 10)
        return QDateTime();
    // The time is summed before it is split, so it carries into the day both ways: hour 25 is one
    // day and 01:00, second -1 is the day before at 23:59:59.
    const std::int64_t secondsOfDay = clampField(hour) * 3600 + clampField(minute) * 60 + clampField(second);
    // QDate has no year 0; such a date is invalid, stays so through addDays() and is refused by
    // inRange().
    QDate date = QDate(int(y), int(floorMod(months, 12)) + 1, 1);
    date = date.addDays(clampField(day) - 1 + floorDiv(secondsOfDay, 86'400));
    if (!inRange(date))
        return QDateTime();
    const auto wall = wallOf(date, floorMod(secondsOfDay, 86'400) * 1000);
    return wall ? resolveWall(*wall, zone()) : QDateTime();
}

int AlarmCalendar::year(const QDateTime &date) const
{
    return local(date).date().year();
}

int AlarmCalendar::month(const QDateTime &date) const
{
    return local(date).date().month();
}

int AlarmCalendar::day(const QDateTime &date) const
{
    return local(date).date().day();
}

int AlarmCalendar::hour(const QDateTime &date) const
{
    return local(date).time().hour();
}

int AlarmCalendar::minute(const QDateTime &date) const
{
    return local(date).time().minute();
}

// Sunday is 7 % 7 + 1 = 1, Monday 2. A null date also gives 1, so validity has to be tested first,
// as nextWeeklyAlarmDate() does.
int AlarmCalendar::weekDay(const QDateTime &date) const
{
    // Qt counts Monday as 1 and Sunday as 7.
    return local(date).date().dayOfWeek() % 7 + 1;
}

namespace {

// The same wall-clock time of day on another local date.
QDateTime onDate(const QDateTime &local, const QDate &date, const QTimeZone &zone)
{
    if (!local.isValid() || !inRange(date))
        return QDateTime();
    const auto wall = wallOf(date, local.time().msecsSinceStartOfDay());
    return wall ? resolveWall(*wall, zone) : QDateTime();
}

} // namespace

QDateTime AlarmCalendar::addDays(const QDateTime &date, std::int64_t days) const
{
    const QDateTime shown = local(date);
    return onDate(shown, shown.date().addDays(clampField(days)), zone());
}

QDateTime AlarmCalendar::addMonths(const QDateTime &date, std::int64_t months) const
{
    const QDateTime shown = local(date);
    // The clamp to a thousand million fits an int, so the cast cannot wrap.
    return onDate(shown, shown.date().addMonths(int(clampField(months))), zone());
}

QDateTime AlarmCalendar::addYears(const QDateTime &date, std::int64_t years) const
{
    const QDateTime shown = local(date);
    return onDate(shown, shown.date().addYears(int(clampField(years))), zone());
}

bool AlarmCalendar::isPast(const QDateTime &date) const
{
    return date.isValid() && date < now();
}

bool AlarmCalendar::isFuture(const QDateTime &date) const
{
    return date.isValid() && date > now();
}

bool AlarmCalendar::isToday(const QDateTime &date) const
{
    return date.isValid() && local(date).date() == now().date();
}

bool AlarmCalendar::isTomorrow(const QDateTime &date) const
{
    return date.isValid() && local(date).date() == now().date().addDays(1);
}

bool AlarmCalendar::isThisWeek(const QDateTime &date) const
{
    if (!date.isValid())
        return false;
    // Read once, so that the week and the distance are judged against the same moment.
    const QDateTime reference = now();
    const int first = int(locale().firstDayOfWeek());
    // With weeks starting on Sunday (7), a Wednesday (3) goes back (3 - 7 + 7) % 7 = 3 days.
    const auto weekStart = [first](const QDate &d) { return d.addDays(-((d.dayOfWeek() - first + 7) % 7)); };
    const std::int64_t apart = std::abs(reference.msecsTo(date));
    // Comparing start dates tells equal weeks of different years apart. The distance still matters
    // in a week lengthened by a clock change, whose ends can be over 168 hours apart.
    return weekStart(local(date).date()) == weekStart(reference.date()) && apart < 604'800'000;
}

QString AlarmCalendar::shortWeekDayName(const QDateTime &date) const
{
    // QLocale numbers days from Monday as 1, like dayOfWeek(), so weekDay() would name the wrong
    // day here.
    return locale().dayName(local(date).date().dayOfWeek(), QLocale::ShortFormat);
}

QString AlarmCalendar::monthAndDay(const QDateTime &date) const
{
    return locale().toString(local(date).date(), QStringLiteral("MMM dd"));
}
