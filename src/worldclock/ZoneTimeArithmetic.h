#pragma once

#include <QString>
#include <QTimeZone>

#include <compare>
#include <optional>

// The time arithmetic of the world clocks: local time texts, the time in a
// named zone, differences and offsets between zones, dates, sunrise and
// sunset of a city, and the moon's age. Class operations only, no state:
// every call reads Clock::current() once and works from that one reading,
// so tests pin "now" with a FakeClock. Date texts use the default QLocale
// and the machine's zone is the one Qt reports as local time.
//
// A zone is named as in the city table ("Europe/Bucharest"). Names resolve
// without regard to case, so a fresh clock's "utc" is UTC and
// "europe/bucharest" is Bucharest. A name no spelling of which the system
// knows falls back as each operation says: the machine's zone for times and
// differences, "00:00:0000" for the date, "00:00" for the offset, (0, 0) for
// sun times.
//
// Sun times are (hour, minute) of today in the city's zone, today being the
// city's own date. An event on a neighbouring day keeps its hour outside
// 0-23 (24:30 is half past midnight tonight), so comparing with the city's
// clock still tells day from night. A polar day rises at -24:00 and sets at
// 24:00, a polar night rises at 24:00 and sets at -24:00: the sun is up, or
// down, the whole day through. (-1, -1) means no sun could be computed (the
// coordinates are not a place).
class ZoneTimeArithmetic
{
public:
    // Compares as the pair (hour, minute).
    struct HourAndMinute
    {
        int hour = 0;
        int minute = 0;

        friend auto operator<=>(const HourAndMinute &, const HourAndMinute &) = default;
    };

    struct SunTexts
    {
        QString sunrise;
        QString sunset;
    };

    // Local clock fields now; 0 when the clock reads outside the calendar.
    static int hour();
    static int minute();
    static int intSecond();
    // "Wed 05": abbreviated week day and two-digit day of month.
    static QString dayNameAndInt();
    static int monthDayInt();
    // Full month name.
    static QString monthString();
    static int year();
    // "07": the local second.
    static QString second();
    // "09:05 07": a blank, not a colon, before the seconds.
    static QString timeWithSecondsAsString();
    // "09:05".
    static QString timeAsString();

    // Offset of the first zone minus that of the second, in seconds, now.
    static int differenceInSecondsForTimezone1(const QString &timezone1, const QString &timezone2);
    // "00:00 difference", or "is HH:MM" and the ahead/behind wording.
    static QString secondsToHoursMinutesWithSeconds(int seconds);
    // "HH:MM" now in the zone.
    static QString timeAsStringForTimeZoneIdentifier(const QString &identifier);
    // "05-Jun-2024": today's date in the zone.
    static QString dateAsStringFromTimeZoneID(const QString &identifier);
    // Age of the moon in days, 0 (new) to 29, for any day, month and year.
    static int moonPhaseWithDay(int day, int month, int year);
    // "+05:45", "-09:30", "+00:00": the zone's offset from UTC now.
    static QString gmtDecaleAsStringForTimeZoneID(const QString &identifier);

    // Hour and minute now in the zone; (0, 0) when the clock reads outside
    // the calendar.
    static HourAndMinute zoneHourAndMinute(const QString &identifier);
    static HourAndMinute citySunriseTime(const QString &identifier, double longitude, double latitude);
    static HourAndMinute citySunsetTime(const QString &identifier, double longitude, double latitude);
    // Both times as "HH:MM", or in the am/pm form when the world clocks use
    // the 12-hour format; "--:--" on a polar day or night; both empty when
    // the coordinates are not a place.
    static SunTexts sunriseSunsetTexts(const QString &identifier, double longitude, double latitude);

    // Day on a world clock's dial: strictly after sunrise and strictly before
    // sunset, so the sunrise and the sunset minute themselves are night.
    static bool isDaytime(HourAndMinute now, HourAndMinute sunrise, HourAndMinute sunset);

    // The zone a name stands for, matched without regard to case.
    static std::optional<QTimeZone> timeZoneNamed(const QString &identifier);
};
