#pragma once

#include "worldclock/city_timezone.h"

#include <QList>
#include <QSqlDatabase>

#include <functional>

class QObject;

// Reads the cities the world-clock pickers search. The table is read once
// per process into one shared list, sorted on the city name in descending
// order (Z before A) as the database orders strings; the list is never
// refreshed. Texts that repeat across rows (countries, regions, zones) share
// one string, so the 23,000 shipped cities stay small in memory.
//
// Reading the table takes longer than a frame, so the world-clock page
// starts it on a thread of its own when it shows (loadInBackground), and
// the pickers take the list when it arrives (whenLoaded), never waiting for
// it. The page drops the list when it goes (release); a read still under
// way then ends unused unless a picker waits for it.
//
// Main thread only, but for the read itself.
class CityTable
{
public:
    using Receiver = std::function<void(const QList<city_timezone> &cities)>;
    using Reader = std::function<QList<city_timezone>()>;

    // Appends every city_timezone row of db to target, descending by city.
    // A missing or unreadable table appends nothing; rows read before a
    // failure are kept.
    static void loadAllCities(QSqlDatabase &db, QList<city_timezone> &target);

    // The program-wide list, loaded from the shared database on first use
    // (or taken from the background read, waiting for it to end).
    static const QList<city_timezone> &allCitiesList();
    // Hands the list to receiver: at once when it is loaded, else on the
    // main thread once the background read (started here if none runs)
    // ends. Nothing is handed over once context is gone. Waits for nothing,
    // but on an in-memory data file, which only this thread can read.
    static void whenLoaded(QObject *context, Receiver receiver);
    // Starts reading the list on another thread, unless it is loaded or
    // being read.
    static void loadInBackground();
    static bool isLoaded();
    // Drops the program's list, so a closed world-clock page leaves no city
    // in memory; the next use reads again. Waits for nothing. Lists taken
    // from it stay as they are; an installed list stays.
    static void release();
    // Installs a list in place of the database's (tests).
    static void setAllCitiesList(QList<city_timezone> cities);
    // What the background read runs in place of reading the database
    // (tests), on the reading thread; an empty reader reads the database.
    // Drops the list held, installed or read, so the next use reads.
    static void setBackgroundReader(Reader reader);
};
