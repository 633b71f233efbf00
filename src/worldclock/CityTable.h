#pragma once

#include "worldclock/city_timezone.h"

#include <QList>
#include <QSqlDatabase>

// Reads the cities the world-clock pickers search. The table is read once
// per process into one shared list, sorted on the city name in descending
// order (Z before A) as the database orders strings; the list is never
// refreshed. Texts that repeat across rows (countries, regions, zones) share
// one string, so the 23,000 shipped cities stay small in memory.
//
// Main thread only.
class CityTable
{
public:
    // Appends every city_timezone row of db to target, descending by city.
    // A missing or unreadable table appends nothing; rows read before a
    // failure are kept.
    static void loadAllCities(QSqlDatabase &db, QList<city_timezone> &target);

    // The program-wide list, loaded from the shared database on first use.
    static const QList<city_timezone> &allCitiesList();
    // Installs a list in place of the database's (tests).
    static void setAllCitiesList(QList<city_timezone> cities);
};
