/*
 * Builds a small list of real cities, with their countries, time zones and coordinates, which
 * tests hand to the city pickers in place of the program's own table.
 */
#pragma once

// A dozen cities in the order the city table reads them (descending by
// name), for tests of the city pickers; never the full table.

#include "worldclock/city_timezone.h"

#include <QList>

namespace cities_fixture {

// Latitude comes before longitude. Names and countries are decoded as UTF-8 because of entries
// like "San José"; the zone is a plain ASCII identifier.
inline city_timezone city(qint64 id, const char *name, const char *country, const char *zone, double lat, double lon)
{
    city_timezone record;
    record.locID = id;
    record.city = QString::fromUtf8(name);
    record.country = QString::fromUtf8(country);
    record.timezone = QLatin1String(zone);
    record.latitude = lat;
    record.longitude = lon;
    return record;
}

inline QList<city_timezone> cities()
{
    // Keep the order when adding a city: tests compare whole result lists, such as Santiago, San
    // José, San Francisco. The two Paris entries differ by country, zone and id.
    return {
        city(1790630, "Xi'an", "China", "Asia/Shanghai", 34.26, 108.93),
        city(1850147, "Tokyo", "Japan", "Asia/Tokyo", 35.69, 139.69),
        city(2147714, "Sydney", "Australia", "Australia/Sydney", -33.87, 151.21),
        city(3871336, "Santiago", "Chile", "America/Santiago", -33.46, -70.65),
        city(3621849, "San José", "Costa Rica", "America/Costa_Rica", 9.93, -84.08),
        city(5391959, "San Francisco", "United States", "America/Los_Angeles", 37.77, -122.42),
        city(3171457, "Parma", "Italy", "Europe/Rome", 44.80, 10.33),
        city(2988507, "Paris", "France", "Europe/Paris", 48.85, 2.35),
        city(4717560, "Paris", "United States", "America/Chicago", 33.66, -95.56),
        city(2643743, "London", "United Kingdom", "Europe/London", 51.51, -0.13),
    };
}

} // namespace cities_fixture
