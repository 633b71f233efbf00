#pragma once

#include <QByteArray>
#include <QString>
#include <QTimeZone>

// The zone the C library counts local time in (the faces show its time), as
// the program's own reckoning uses it: alarms, the next-alarm line, face
// transitions.
//
// The C library takes TZ in many forms: unset (/etc/localtime), a name looked
// up under TZDIR or its zone folder, a file path, each with or without a
// leading ':', else a POSIX rule ("EST5EDT,M3.2.0,M11.1.0"). Qt 6.4 finds a
// zone only by a name under its own zone folders, so a QTimeZone made from
// TZ's text may be no zone at all. Here the C library's own lookup finds the
// file it reads, and Qt reads that very file under a path relative to Qt's
// folder; a rule goes to Qt as it is. Whatever Qt makes of it is checked
// against the C library's offsets before it is used: a zone Qt cannot read,
// or reads otherwise, is not used, and current() is then invalid: count in
// local time (Qt::LocalTime, which is the C library's), slower and without
// transitions but never another zone than the face's. When TZ names a zone
// the C library cannot read either (it then counts in UTC), the user is told.
//
// Qt keeps the rules it has read under a zone's id for the life of the
// process, so a tzdata update that changes a zone's rules under the same name
// (a country dropping summer time) would go unseen. rebuild() makes the next
// current() read the zone file afresh, under an id Qt has not seen; a change
// of TZ, TZDIR or of the system zone's name is followed at once, rebuilt or
// not.
class SystemTimeZone
{
public:
    SystemTimeZone() = delete;

    // Invalid when only the C library can count in the zone: use local time.
    static QTimeZone current();
    // The zone's rules may have changed: read them again at the next use.
    static void rebuild();

    // The file the C library reads its zone from: /etc/localtime with TZ
    // unset, else the file TZ names under TZDIR or the zone folder, or by its
    // path; empty when TZ holds a rule and no file of that name exists.
    static QString zoneFile();
    // Where the zone file is to be found once it is there: zoneFile(), else,
    // for a TZ that is neither a file nor a rule, the path the C library
    // tries for it; empty for a rule, which needs no file.
    static QString awaitedZoneFile();
    // TZ is set and names anything but the system's zone file.
    static bool fixedByEnvironment();
    // The notice that TZ names a zone nobody can read.
    static QString unreadableNoticeKey();
};
