#pragma once

#include <QString>
#include <QtGlobal>

// One city that can become a world clock, as a row of the city table of the
// object database. The program only reads these rows; a city becomes a clock
// by copying its name, time zone, coordinates and locID into a ClockInfo.
// region, iata, population and capital are carried but not read.
struct city_timezone
{
    qint64 locID = 0;
    QString country;
    QString region;
    QString city;
    QString iata;
    QString timezone;
    double latitude = 0;
    double longitude = 0;
    qint64 population = 0;
    qint64 capital = 0;
};
