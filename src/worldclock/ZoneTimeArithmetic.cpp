/*
 * Answers the world clocks' questions about time by taking the current moment, moving it into a
 * zone and formatting or comparing the result. A zone name goes through timeZoneNamed first; an
 * empty result passed on to nowIn selects the machine's zone, while some methods stop there and
 * return a fixed value. Sun times take a longer path: sunToday computes the day's events,
 * minuteOfDay turns them into hours and minutes that may lie outside the day, and sunText folds
 * those back for display. The list of known zone names is the only state kept between calls.
 */
#include "worldclock/ZoneTimeArithmetic.h"

#include "core/Globals.h"
#include "core/TimeTexts.h"
#include "platform/Clock.h"
#include "worldclock/SunTimes.h"

#include <QDateTime>
#include <QList>
#include <QLocale>

#include <cmath>
#include <cstdlib>

namespace {

using HourAndMinute = ZoneTimeArithmetic::HourAndMinute;

QString twoDigits(qint64 v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// Now, from one reading of the clock, in the zone or else the machine's own.
QDateTime nowIn(const std::optional<QTimeZone> &zone)
{
    const QDateTime local = Clock::current().nowLocal();
    return zone ? local.toTimeZone(*zone) : local;
}

HourAndMinute clockOf(const QDateTime &when)
{
    // The hour and minute of an invalid QTime are -1, so an invalid moment is turned into 0:00
    // here.
    if (!when.isValid())
        return {};
    return {when.time().hour(), when.time().minute()};
}

// Rounds towards minus infinity, where C++ division rounds towards zero. For -30 / 60 the quotient
// is 0 with a remainder and differing signs, so the result is -1.
qint64 floorDivide(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The event to the nearest minute, counted from the start of `date` in the
// event's zone; hours run past 0-23 when it falls on another day.
HourAndMinute minuteOfDay(const QDateTime &event, const QDate &date)
{
    // Adding half a minute and then ignoring the seconds rounds to the nearest minute: 06:12:30
    // becomes 06:13. The date is read after rounding, so an event at 23:59:40 counts as 24:00 of
    // the same day.
    const QDateTime rounded = event.addSecs(30);
    const qint64 minutes =
        date.daysTo(rounded.date()) * 1440 + rounded.time().hour() * 60 + rounded.time().minute();
    // Flooring keeps the minute within 0-59 even before midnight: 23:30 of the day before is -30
    // minutes, which gives hour -1 and minute 30.
    const qint64 hour = floorDivide(minutes, 60);
    return {int(hour), int(minutes - hour * 60)};
}

// Every clock time from 0:00 to 23:59 lies strictly between the first two values, so isDaytime
// needs no polar case. The minute of -1 sets the third apart from real events, whose minute is
// never negative.
constexpr HourAndMinute kBeforeToday{-24, 0};
constexpr HourAndMinute kAfterToday{24, 0};
constexpr HourAndMinute kNoSun{-1, -1};

struct SunPair
{
    SunTimes::DayKind kind;
    HourAndMinute sunrise;
    HourAndMinute sunset;
};

// Today's sun in the calculator's zone; nothing when no sun can be computed.
std::optional<SunPair> sunToday(const std::optional<QTimeZone> &zone, double longitude, double latitude)
{
    // The order of the coordinates changes here: the functions of this file take longitude first,
    // SunTimes::create takes latitude first.
    const std::optional<SunTimes> sun =
        SunTimes::create(zone.value_or(QTimeZone::systemTimeZone()), latitude, longitude);
    if (!sun)
        return std::nullopt;
    // The date comes from the sun's own zone, since the city may already be on another day than
    // the machine.
    const QDate today = nowIn(sun->zone()).date();
    if (!today.isValid())
        return std::nullopt;
    const SunTimes::Day day = sun->compute(today);
    switch (day.kind) {
    case SunTimes::DayKind::PolarDay:
        return SunPair{day.kind, kBeforeToday, kAfterToday};
    case SunTimes::DayKind::PolarNight:
        return SunPair{day.kind, kAfterToday, kBeforeToday};
    case SunTimes::DayKind::RisesAndSets:
        break;
    }
    return SunPair{day.kind, minuteOfDay(day.sunrise, today), minuteOfDay(day.sunset, today)};
}

HourAndMinute citySunTime(const QString &identifier, double longitude, double latitude, bool sunrise)
{
    const std::optional<QTimeZone> zone = ZoneTimeArithmetic::timeZoneNamed(identifier);
    if (!zone)
        return {0, 0};
    const std::optional<SunPair> sun = sunToday(zone, longitude, latitude);
    if (!sun)
        return kNoSun;
    return sunrise ? sun->sunrise : sun->sunset;
}

QString sunText(SunTimes::DayKind kind, HourAndMinute t)
{
    // The polar hours of -24 and 24 would both fold to 00:00 below and look like real times, so
    // the kind is tested first.
    if (kind != SunTimes::DayKind::RisesAndSets)
        return QStringLiteral("--:--");
    // Folds hours of neighbouring days into 0-23: 24 becomes 0, and -1 becomes 23. The second
    // remainder is needed because % keeps the sign of a negative hour.
    const int hour = int(((t.hour % 24) + 24) % 24);
    return worldClockUses12HourFormat ? amPmTimeString(hour, t.minute) : twoDigits(hour) + u':' + twoDigits(t.minute);
}

// The offset in force at this moment, so daylight saving time is included and the result can
// change during the year.
int offsetNow(const std::optional<QTimeZone> &zone)
{
    const QDateTime now = nowIn(zone);
    return now.isValid() ? now.offsetFromUtc() : 0;
}

} // namespace

int ZoneTimeArithmetic::hour()
{
    return clockOf(nowIn(std::nullopt)).hour;
}

int ZoneTimeArithmetic::minute()
{
    return clockOf(nowIn(std::nullopt)).minute;
}

int ZoneTimeArithmetic::intSecond()
{
    const QDateTime now = nowIn(std::nullopt);
    return now.isValid() ? now.time().second() : 0;
}

QString ZoneTimeArithmetic::dayNameAndInt()
{
    // "E dd": the abbreviated week day is "ddd" to Qt.
    return QLocale().toString(nowIn(std::nullopt), QStringLiteral("ddd dd"));
}

int ZoneTimeArithmetic::monthDayInt()
{
    const QDate today = nowIn(std::nullopt).date();
    return today.isValid() ? today.day() : 0;
}

QString ZoneTimeArithmetic::monthString()
{
    return QLocale().toString(nowIn(std::nullopt), QStringLiteral("MMMM"));
}

int ZoneTimeArithmetic::year()
{
    const QDate today = nowIn(std::nullopt).date();
    return today.isValid() ? today.year() : 0;
}

QString ZoneTimeArithmetic::second()
{
    return twoDigits(intSecond());
}

QString ZoneTimeArithmetic::timeWithSecondsAsString()
{
    return timeString24WithSeconds();
}

QString ZoneTimeArithmetic::timeAsString()
{
    return timeString24();
}

int ZoneTimeArithmetic::differenceInSecondsForTimezone1(const QString &timezone1, const QString &timezone2)
{
    // An unknown name counts as the machine's zone, the zone its time is
    // shown in, so the difference matches the times beside it.
    return offsetNow(timeZoneNamed(timezone1)) - offsetNow(timeZoneNamed(timezone2));
}

QString ZoneTimeArithmetic::secondsToHoursMinutesWithSeconds(int seconds)
{
    if (seconds == 0)
        return QStringLiteral("00:00 difference");
    // Widened before taking the absolute value, because the lowest int has no positive counterpart
    // in an int. Leftover seconds are dropped: 19800 gives "is 05:30 hours ahead of ".
    const qint64 a = std::llabs(qint64(seconds));
    QString text = QStringLiteral("is ") + twoDigits(a / 3600) + u':' + twoDigits((a % 3600) / 60);
    // Only the plural ahead-of wording ends in a blank; callers show the text as is.
    if (seconds == 3600)
        text += QStringLiteral(" hour ahead of");
    else if (seconds == -3600)
        text += QStringLiteral(" hour behind of");
    else if (seconds > 0)
        text += QStringLiteral(" hours ahead of ");
    else
        text += QStringLiteral(" hours behind of");
    return text;
}

QString ZoneTimeArithmetic::timeAsStringForTimeZoneIdentifier(const QString &identifier)
{
    const HourAndMinute t = zoneHourAndMinute(identifier);
    return twoDigits(t.hour) + u':' + twoDigits(t.minute);
}

QString ZoneTimeArithmetic::dateAsStringFromTimeZoneID(const QString &identifier)
{
    const std::optional<QTimeZone> zone = timeZoneNamed(identifier);
    if (!zone)
        return QStringLiteral("00:00:0000");
    return QLocale().toString(nowIn(zone), QStringLiteral("dd-MMM-yyyy"));
}

int ZoneTimeArithmetic::moonPhaseWithDay(int day, int month, int year)
{
    // Remainders keep the dividend's sign, as C++'s % and fmod do; 64 bits so
    // that no day or year overflows the sum.
    qint64 r = (qint64(year) % 100) % 19;
    // Brings the remainder into -9 to 9; for 2010 it is 10 and becomes -9.
    if (r > 9)
        r -= 19;
    r = (r * 11) % 30;
    qint64 t = r + month + qint64(day);
    if (month <= 2)
        t += 2;
    const double k = year >= 2000 ? 8.3 : 4.0;
    // For 5 June 2024, r is 25 and t is 36, so x is 28.2 and the age is 28.
    const double x = std::fmod(double(t) - k + 0.5, 30.0);
    const int p = int(x);
    // The remainder lies between -30 and 30, so adding 30 once is enough. 1 January 2010 gives t =
    // -5 and x = -12.8, cut to -12, hence 18.
    return p < 0 ? p + 30 : p;
}

QString ZoneTimeArithmetic::gmtDecaleAsStringForTimeZoneID(const QString &identifier)
{
    const std::optional<QTimeZone> zone = timeZoneNamed(identifier);
    if (!zone)
        return QStringLiteral("00:00");
    const int s = offsetNow(zone);
    const int a = std::abs(s);
    // The sign is written separately because the digits come from the absolute value; an offset of
    // -1800 would otherwise lose it and now reads "-00:30".
    return QString(QChar(s >= 0 ? u'+' : u'-')) + twoDigits(a / 3600) + u':' + twoDigits((a % 3600) / 60);
}

ZoneTimeArithmetic::HourAndMinute ZoneTimeArithmetic::zoneHourAndMinute(const QString &identifier)
{
    return clockOf(nowIn(timeZoneNamed(identifier)));
}

ZoneTimeArithmetic::HourAndMinute ZoneTimeArithmetic::citySunriseTime(const QString &identifier, double longitude, double latitude)
{
    return citySunTime(identifier, longitude, latitude, true);
}

ZoneTimeArithmetic::HourAndMinute ZoneTimeArithmetic::citySunsetTime(const QString &identifier, double longitude, double latitude)
{
    return citySunTime(identifier, longitude, latitude, false);
}

ZoneTimeArithmetic::SunTexts ZoneTimeArithmetic::sunriseSunsetTexts(const QString &identifier, double longitude, double latitude)
{
    // An unknown name still gets its sun, in the machine's zone.
    const std::optional<SunPair> sun = sunToday(timeZoneNamed(identifier), longitude, latitude);
    if (!sun)
        return {};
    return {sunText(sun->kind, sun->sunrise), sunText(sun->kind, sun->sunset)};
}

bool ZoneTimeArithmetic::isDaytime(HourAndMinute now, HourAndMinute sunrise, HourAndMinute sunset)
{
    // When no sun could be computed, both bounds are (-1, -1) and no clock time is below the
    // second, so the answer is night.
    return sunrise < now && now < sunset;
}

std::optional<QTimeZone> ZoneTimeArithmetic::timeZoneNamed(const QString &identifier)
{
    if (identifier.isEmpty())
        return std::nullopt;
    // The exact spelling is tried first, which spares correctly written names the walk through the
    // whole list below.
    const QTimeZone exact(identifier.toUtf8());
    if (exact.isValid())
        return exact;
    if (identifier.compare(QLatin1String("utc"), Qt::CaseInsensitive) == 0)
        return QTimeZone::utc();
    // The list of names never changes while the program runs.
    static const QList<QByteArray> known = QTimeZone::availableTimeZoneIds();
    for (const QByteArray &name : known) {
        if (QString::fromLatin1(name).compare(identifier, Qt::CaseInsensitive) == 0)
            return QTimeZone(name);
    }
    return std::nullopt;
}
