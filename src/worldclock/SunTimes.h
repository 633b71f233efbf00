#pragma once

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <optional>

// Sunrise and sunset of one place, made for its time zone, latitude and
// longitude and then asked for any calendar date. It follows the NOAA solar
// equations (apparent sun, equation of time, 0.833 degrees of refraction and
// solar radius below the horizon, sea level) and refines each event at its
// own instant, so the times agree with the published almanac values to about
// a minute anywhere short of the polar circles' edge days.
//
// A date counts in the place's own zone: the events returned are the ones
// around that day's solar noon, so a sunset after local midnight (high
// summer far north, zones far from their meridian) belongs to the day it
// ends. Where the sun stays up or down for the whole turn of that day, the
// day is a polar day or a polar night and has no events.
class SunTimes
{
public:
    enum class DayKind { RisesAndSets, PolarDay, PolarNight };

    struct Day
    {
        DayKind kind = DayKind::PolarNight;
        // In the place's zone, to the second; invalid on a polar day or night.
        QDateTime sunrise;
        QDateTime sunset;
    };

    // Nothing when the coordinates are not numbers or lie outside
    // [-90, 90] x [-180, 180], or when the zone is not valid.
    static std::optional<SunTimes> create(const QTimeZone &zone, double latitude, double longitude);

    Day compute(const QDate &date) const;

    QTimeZone zone() const { return m_zone; }

private:
    SunTimes(const QTimeZone &zone, double latitude, double longitude)
        : m_zone(zone), m_latitude(latitude), m_longitude(longitude)
    {
    }

    QTimeZone m_zone;
    double m_latitude;
    double m_longitude;
};
