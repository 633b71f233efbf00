#pragma once

#include <QTimeZone>

// The system's time zone as the program's own reckoning uses it (alarms,
// face transitions). Qt keeps the rules it has read of a zone under the
// zone's name for the life of the process, so a tzdata update that changes
// a zone's rules under the same name (a country dropping summer time) would
// go unseen. rebuild() makes the next current() read the zone file afresh;
// a change of the zone's name is followed at once, rebuilt or not.
class SystemTimeZone
{
public:
    SystemTimeZone() = delete;

    static QTimeZone current();
    // The zone's rules may have changed: read them again at the next use.
    static void rebuild();
};
