#pragma once

#include "storage/DatabaseErrors.h"

#include <QLatin1String>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariantMap>

#include <functional>

// The object database: one SQLite file in the data folder holding the saved
// themes, their colours, the alarms and the city and country tables. A seed
// copy ships with the program and is installed when the file is missing.
class ObjectDatabase
{
public:
    static constexpr int schemaVersion = 5;

    // The one handle every subsystem uses, opened (and migrated) on first use
    // on the main thread; never closed.
    static QSqlDatabase shared();

    // Runs body inside a write transaction of db and commits only when body
    // returns true; false when body fails, the transaction cannot start
    // (one is already open) or the commit fails, and nothing is kept then.
    // On a read-only handle body still runs (reads work) but its writes fail.
    // A refused commit (another program reading the file) leaves its error,
    // SQLite's code with it, in failure when given.
    static bool write(QSqlDatabase &db, const std::function<bool(QSqlDatabase &)> &body,
                      QSqlError *failure = nullptr);
    // The same on the shared handle.
    static bool write(const std::function<bool(QSqlDatabase &)> &body);
    // Runs step once the write running on db is kept, and never when it is
    // not: a file that goes with a record (a theme's preview) is removed
    // only once the record's removal is in the file. Outside a write, at once.
    static void afterCommit(const QSqlDatabase &db, std::function<void()> step);

    // Opens path under connectionName with foreign keys on, creating missing
    // tables and migrating older files to schemaVersion; a file that needs
    // neither is not written at all. A failure is judged by SQLite's result
    // code, and the user's file is never rewritten behind their back, nor set
    // aside unless it is damaged:
    // - one that cannot be written (see openFile), or whose needed change
    //   finds the disk full, is opened read-only when it is current, and
    //   otherwise read through a migrated in-memory copy that takes no writes
    //   either; writes fail, and the user is told that changes will not be
    //   kept. The file is tried again every retryInterval; once it can be
    //   written (and the change it needs is made), the handle turns to it as
    //   it does after a wait for another program (below), and the notice is
    //   withdrawn;
    // - one written by a newer version (schema above schemaVersion) is used
    //   through an in-memory copy until the program quits, never moved,
    //   migrated or written; the user is told once;
    // - one another program holds (busy or locked) stays where it is. The
    //   handle is an empty in-memory database while the file cannot be read,
    //   and an in-memory copy once it can but the needed change cannot be
    //   written yet; neither takes writes. A timer on the calling thread tries
    //   the file again every retryInterval; when the file gives what it held,
    //   the handle turns to it and availabilityChanged is posted with the
    //   connection name. The user is told once the wait outlasts
    //   quietWaitLimit, and then told again when the file is free;
    // - a damaged one (not a database, malformed, or failing SQLite's quick
    //   check) is retried once, then moved aside, the seed copy installed and
    //   opened, and the user told where the old file is;
    // - whatever else stands at the path (a folder, a named pipe) is left
    //   as it is and never opened; the handle is an in-memory copy of the
    //   seed that takes writes until the program quits, and the user is
    //   told what stands there;
    // - any other failure is reported once and retried once; a second one
    //   leaves the file in place and uses a copy of it; should that or the
    //   seed of a missing file fail, an empty in-memory database keeps the
    //   program running. A missing file whose folder took none (full,
    //   read-only) is tried again: it is made from the seed once it can be.
    static QSqlDatabase openDatabase(const QString &connectionName, const QString &path);
    // One open attempt, without retry or recovery; false with a reason, also
    // for a file of a newer version and for one that needs changes but cannot
    // be written. A file is opened read-only when the process may not write
    // it or its folder (where the journal goes), or when its owner's write
    // permission is off: root passes every access check, yet a file the user
    // marked read-only stays so.
    static bool openFile(QSqlDatabase &db, const QString &path, QString *error = nullptr);

    // Posted (object: the connection name) when a handle that waited for its
    // file turns to it or to a copy of it: what the program shows from the
    // database is to be read again.
    static constexpr QLatin1String availabilityChanged{"TempeloDatabaseAvailabilityChanged"};
    static constexpr int retryInterval = 1000;
    static constexpr int quietWaitLimit = 8000;
    // True while some handle waits for its file: for another program to let
    // go of it, for room on the disk for the change it needs, or for a file
    // (or folder) that cannot be written to become writable.
    static bool isWaiting();
    static bool isWaiting(const QString &connectionName);
    // Why the waiting handles take no writes: Busy when one waits for
    // another program, else Full when one waits for room, else ReadOnly
    // when one waits for its file to be writable; Other when none waits.
    static DatabaseErrors::Kind waitingFor();
    // True while some handle waits for a file it could not read yet: it
    // shows nothing of what the file holds.
    static bool isWaitingToRead();

    // What keeps db from taking a write now, found by trying one that is
    // rolled back, without waiting for another program's lock: Busy, Full,
    // ReadOnly, or Other (none, or a reason SQLite does not name).
    static DatabaseErrors::Kind writeBlocker(QSqlDatabase &db);
    // Why db takes no write now, in the user's words ("the disk is full"):
    // what the program waits for, else what a write tried and rolled back
    // runs into; empty when neither names a cause.
    static QString whyWritesFail(QSqlDatabase &db);
    // The user is told once that changes are not kept because the disk of
    // path is full.
    static void tellDiskIsFull(const QString &path);

    // Tests run this on each connection made to a file, as it opens (to cap
    // its size with "PRAGMA max_page_count", say).
    static void setConnectionHook(std::function<void(QSqlDatabase &)> hook);

    // The database file in the data folder.
    static QString fileName();
    static QString filePath();

    // Where the seed database and the "ThemesImages" folder ship: next to the
    // program in a build tree, in ../share/tempelo when installed, unless
    // overridden.
    static QString resourceFolder();
    static void overrideResourceFolder(const QString &path);
    static QString seedPath();
    static QString themeImagesFolder();

    // Creates the data folder and copies the seed database into it when no
    // database file is there. False when the folder cannot be made, the seed
    // is missing or the copy fails; an existing file is never touched.
    static bool installDefaultDatabase();
    static bool installDefaultDatabase(const QString &seed, const QString &destination);
    // Copies each factory theme picture that the data folder lacks. A failed
    // copy does not stop the others; false when any failed.
    static bool installThemeImages();
    static bool installThemeImages(const QString &sourceFolder, const QString &destinationFolder);

    // Moves a damaged database file (and its journal) aside under a free
    // "<name>.broken[-N]" name; the new path, or empty when nothing was moved.
    static QString moveAside(const QString &path);

    // Usage events of the database ("SQLiteFailure", "SQLiteRecovery",
    // "SQLiteMigration") go to TrackingSystem unless a recorder is set.
    using EventRecorder = std::function<void(const QString &event, const QVariantMap &properties)>;
    static void setEventRecorder(EventRecorder recorder);
    static void recordEvent(const QString &event, const QVariantMap &properties);
};

// The shared handle, as the rest of the program names it.
inline QSqlDatabase sharedDatabase()
{
    return ObjectDatabase::shared();
}
