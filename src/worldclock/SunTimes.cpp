#include "worldclock/SunTimes.h"

#include <QTime>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kJ2000 = 2451545.0;       // Julian day of 1 January 2000, 12:00 UT
constexpr double kUnixEpochJd = 2440587.5; // Julian day of 1 January 1970, 00:00 UT
constexpr double kMsPerDay = 86'400'000.0;
// The sun's upper limb on a sea horizon: 34' of refraction and 16' of radius.
constexpr double kZenith = 90.833;

double rad(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

double deg(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// Declination (degrees) and equation of time (minutes) of the apparent sun at
// `d` days after J2000 (UT).
struct SolarPosition
{
    double declination;
    double equationOfTime;
};

SolarPosition solarPosition(double d)
{
    const double t = d / 36525.0; // Julian centuries
    const double meanLong = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
    const double meanAnomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double m = rad(meanAnomaly);
    const double centre = std::sin(m) * (1.914602 - t * (0.004817 + 0.000014 * t))
                          + std::sin(2 * m) * (0.019993 - 0.000101 * t) + std::sin(3 * m) * 0.000289;
    const double omega = rad(125.04 - 1934.136 * t);
    const double apparentLong = rad(meanLong + centre - 0.00569 - 0.00478 * std::sin(omega));
    const double meanObliquity = 23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
    const double obliquity = rad(meanObliquity + 0.00256 * std::cos(omega));

    const double y = std::pow(std::tan(obliquity / 2), 2);
    const double l0 = rad(meanLong);
    const double eot = y * std::sin(2 * l0) - 2 * eccentricity * std::sin(m)
                       + 4 * eccentricity * y * std::sin(m) * std::cos(2 * l0) - 0.5 * y * y * std::sin(4 * l0)
                       - 1.25 * eccentricity * eccentricity * std::sin(2 * m);
    return {deg(std::asin(std::sin(obliquity) * std::sin(apparentLong))), 4.0 * deg(eot)};
}

// Where the sun's hour angle at the horizon stands: (cos H) as numerator and
// denominator, kept apart so the poles (denominator 0) classify without a
// division.
struct HorizonAngle
{
    double numerator;
    double denominator;

    bool neverRises() const { return numerator > denominator; }
    bool neverSets() const { return numerator < -denominator; }
    // Hour angle in degrees, 0 to 180; held at the ends on a boundary day.
    double degrees() const
    {
        if (neverRises())
            return 0;
        if (neverSets())
            return 180;
        return deg(std::acos(std::clamp(numerator / denominator, -1.0, 1.0)));
    }
};

HorizonAngle horizonAngle(double latitude, double declination)
{
    const double phi = rad(latitude);
    const double delta = rad(declination);
    return {std::cos(rad(kZenith)) - std::sin(phi) * std::sin(delta), std::cos(phi) * std::cos(delta)};
}

QDateTime instant(double d, const QTimeZone &zone)
{
    const double ms = std::round((d + kJ2000 - kUnixEpochJd) * 86'400.0) * 1000.0;
    return QDateTime::fromMSecsSinceEpoch(qint64(ms), zone);
}

} // namespace

std::optional<SunTimes> SunTimes::create(const QTimeZone &zone, double latitude, double longitude)
{
    if (!zone.isValid() || !std::isfinite(latitude) || !std::isfinite(longitude) || std::abs(latitude) > 90
        || std::abs(longitude) > 180)
        return std::nullopt;
    return SunTimes(zone, latitude, longitude);
}

SunTimes::Day SunTimes::compute(const QDate &date) const
{
    Day day;
    const QDateTime civilNoon(date, QTime(12, 0), m_zone);
    if (!civilNoon.isValid())
        return day;
    const double noon = double(civilNoon.toMSecsSinceEpoch()) / kMsPerDay + kUnixEpochJd - kJ2000;

    // The turn of the sun whose transit lies nearest the civil noon: day n of
    // J2000 has its mean noon at meridian `lon` at n - lon / 360.
    const double turn = std::round(noon + m_longitude / 360.0);
    const double meanTransit = turn - m_longitude / 360.0;
    double transit = meanTransit;
    for (int i = 0; i < 3; ++i)
        transit = meanTransit - solarPosition(transit).equationOfTime / 1440.0;

    const HorizonAngle atNoon = horizonAngle(m_latitude, solarPosition(transit).declination);
    if (atNoon.neverRises()) {
        day.kind = DayKind::PolarNight;
        return day;
    }
    if (atNoon.neverSets()) {
        day.kind = DayKind::PolarDay;
        return day;
    }

    // Each event again at its own instant: the sun's declination moves up to
    // a quarter degree in half a day, a minute or more of sunrise in the
    // middle latitudes.
    const auto event = [&](double sign) {
        double d = transit + sign * atNoon.degrees() / 360.0;
        for (int i = 0; i < 4; ++i) {
            const SolarPosition sun = solarPosition(d);
            d = meanTransit - sun.equationOfTime / 1440.0
                + sign * horizonAngle(m_latitude, sun.declination).degrees() / 360.0;
        }
        return instant(d, m_zone);
    };
    day.kind = DayKind::RisesAndSets;
    day.sunrise = event(-1);
    day.sunset = event(+1);
    return day;
}
