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
// Reading the table takes longer than a frame, so the world-clock page
// starts it on a thread of its own when it shows (loadInBackground); the
// first use of the list waits only for what is left of that read. The page
// drops the list when it goes (release).
//
// Main thread only, but for the read itself.
class CityTable
{
public:
    // Appends every city_timezone row of db to target, descending by city.
    // A missing or unreadable table appends nothing; rows read before a
    // failure are kept.
    static void loadAllCities(QSqlDatabase &db, QList<city_timezone> &target);

    // The program-wide list, loaded from the shared database on first use
    // (or taken from the background read, waiting for it to end).
    static const QList<city_timezone> &allCitiesList();
    // Starts reading the list on another thread, unless it is loaded or
    // being read.
    static void loadInBackground();
    static bool isLoaded();
    // Drops the program's list (after a read under way ends), so a closed
    // world-clock page leaves no city in memory; the next use reads again.
    // Lists taken from it stay as they are; an installed list stays.
    static void release();
    // Installs a list in place of the database's (tests).
    static void setAllCitiesList(QList<city_timezone> cities);
};
