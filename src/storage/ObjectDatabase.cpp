#include "storage/ObjectDatabase.h"

#include "storage/DatabaseMigration.h"
#include "storage/DatabaseSchema.h"
#include "storage/ScratchConnection.h"
#include "core/TrackingSystem.h"
#include "platform/DataFolder.h"
#include "platform/FileWriter.h"
#include "platform/HomeFolder.h"
#include "platform/NotificationCenter.h"
#include "platform/UserNotifications.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include <sys/stat.h>

namespace {
const QString kConnection = QStringLiteral("TempeloSharedDatabase");
const QString kFileName = QStringLiteral("TempeloPRO.sqlite");
const QString kFailureEvent = QStringLiteral("SQLiteFailure");
const QString kRecoveryEvent = QStringLiteral("SQLiteRecovery");
const QString kReadOnlyOption = QStringLiteral("QSQLITE_OPEN_READONLY");
const QString kMemory = QStringLiteral(":memory:");

// Busy: another program holds the file so that it cannot even be read.
// BusyOutdated: it can be read, but the change it needs cannot be written
// while another program holds it. Full: that change finds the disk full.
enum class Opened { Writable, ReadOnly, Newer, ReadOnlyOutdated, Full, Busy, BusyOutdated, Damaged, Failed };

// How long an open waits for another program's lock: the first try at
// launch rides out a brief one; a retry from the timer never holds up the
// thread it runs on.
constexpr int firstTryBusyTimeout = 500;
constexpr int retryBusyTimeout = 0;
// What a write waits for another program's lock afterwards: a brief one
// passes, and a long one refuses the change before the window seems to hang.
constexpr int writeBusyTimeout = 250;

QString &resourceFolderOverride()
{
    static QString path;
    return path;
}

ObjectDatabase::EventRecorder &eventRecorder()
{
    static ObjectDatabase::EventRecorder recorder;
    return recorder;
}

std::function<void(QSqlDatabase &)> &connectionHook()
{
    static std::function<void(QSqlDatabase &)> hook;
    return hook;
}

bool execOrFail(QSqlDatabase &db, const QString &sql, QString *error)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}

// A copy that never replaces a file there, nor stands half-written where a
// complete one is expected; one that appeared meanwhile counts as there.
bool copyIntoPlace(const QString &source, const QString &destination)
{
    const FileWriter::Outcome outcome = FileWriter::copy(source, destination, QString(), FileWriter::Mode::NewOnly);
    return outcome || outcome.failure == FileWriter::Failure::Exists;
}
} // namespace

QString ObjectDatabase::fileName()
{
    return kFileName;
}

QString ObjectDatabase::filePath()
{
    return QDir(DataFolder::path()).filePath(kFileName);
}

QString ObjectDatabase::resourceFolder()
{
    const QString &o = resourceFolderOverride();
    if (!o.isEmpty())
        return o;
    // Installed, the program runs from <prefix>/bin and its files lie in
    // <prefix>/share/tempelo; a build tree keeps them beside the program.
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral("/../share/tempelo"));
    if (QDir(programFolder).dirName() == QLatin1String("bin") && QFileInfo(installed).isDir())
        return installed;
    return programFolder;
}

void ObjectDatabase::overrideResourceFolder(const QString &path)
{
    resourceFolderOverride() = path;
}

QString ObjectDatabase::seedPath()
{
    return QDir(resourceFolder()).filePath(kFileName);
}

QString ObjectDatabase::themeImagesFolder()
{
    return QDir(resourceFolder()).filePath(QStringLiteral("ThemesImages"));
}

void ObjectDatabase::setEventRecorder(EventRecorder recorder)
{
    eventRecorder() = std::move(recorder);
}

void ObjectDatabase::recordEvent(const QString &event, const QVariantMap &properties)
{
    if (eventRecorder()) {
        eventRecorder()(event, properties);
        return;
    }
    EventProperties texts;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        texts.insert(it.key(), it.value().toString());
    TrackingSystem::trackEvent(event, texts);
}

namespace {
void withdrawRefusals(const QString &path);

// The steps that wait for the write of each connection now running; a
// connection is used on one thread only, so each thread keeps its own.
std::map<QString, std::vector<std::function<void()>>> &stepsAfterCommit()
{
    thread_local std::map<QString, std::vector<std::function<void()>>> steps;
    return steps;
}
} // namespace

void ObjectDatabase::afterCommit(const QSqlDatabase &db, std::function<void()> step)
{
    const auto running = stepsAfterCommit().find(db.connectionName());
    if (running == stepsAfterCommit().end())
        step();
    else
        running->second.push_back(std::move(step));
}

bool ObjectDatabase::write(QSqlDatabase &db, const std::function<bool(QSqlDatabase &)> &body, QSqlError *failure)
{
    if (!db.isOpen() || !db.transaction())
        return false;
    const QString connection = db.connectionName();
    stepsAfterCommit()[connection];
    const auto takeSteps = [&connection] {
        const auto node = stepsAfterCommit().extract(connection);
        return node ? std::move(node.mapped()) : std::vector<std::function<void()>>();
    };
    if (!body(db)) {
        takeSteps();
        db.rollback();
        return false;
    }
    // Committed by statement: the driver's own commit drops SQLite's code
    // from the error it keeps, and with it what the user could be told.
    if (QSqlQuery commit(db); !commit.exec(QStringLiteral("COMMIT"))) {
        if (failure)
            *failure = commit.lastError();
        takeSteps();
        db.rollback();
        return false;
    }
    for (const std::function<void()> &step : takeSteps())
        step();
    // A change is kept in the file: a notice that said none would be is
    // over. A handle that waits takes none (its reads commit as well).
    if (db.databaseName() != kMemory && !isWaiting(db.connectionName()))
        withdrawRefusals(db.databaseName());
    return true;
}

bool ObjectDatabase::write(const std::function<bool(QSqlDatabase &)> &body)
{
    QSqlDatabase db = shared();
    return write(db, body);
}

namespace {
// When a file is not to be written: see openFile.
bool mustOpenReadOnly(const QString &path)
{
    if (path == kMemory)
        return false;
    const QFileInfo file(path);
    if (!file.exists())
        return false;
    if (!file.permission(QFile::WriteOwner) || !file.isWritable())
        return true;
    return !QFileInfo(file.absolutePath()).isWritable();
}

// Brings db from version to the current tables and records, inside one write;
// events are collected for the caller to report once the change is kept.
bool bringUpToDate(QSqlDatabase &db, int version, const DatabaseMigration::EventSink &collect, QString *error)
{
    const bool holdsRecords = !DatabaseSchema::tables(db).isEmpty();
    return ObjectDatabase::write(db, [&](QSqlDatabase &d) {
        if (!DatabaseSchema::upgrade(d, error))
            return false;
        // A new, empty file starts at the current schema; only files with
        // records of an older version are migrated.
        if (version < ObjectDatabase::schemaVersion && holdsRecords
            && !DatabaseMigration::migrateDatabase(d, version, collect, error))
            return false;
        if (version == ObjectDatabase::schemaVersion)
            return true;
        return execOrFail(d, QStringLiteral("PRAGMA user_version = %1").arg(ObjectDatabase::schemaVersion), error);
    });
}

// What a failed step says of the file; readable when the file gave its
// version already.
Opened judged(const QSqlError &failure, bool readable)
{
    switch (DatabaseErrors::kindOf(failure)) {
    case DatabaseErrors::Kind::Busy:
        return readable ? Opened::BusyOutdated : Opened::Busy;
    case DatabaseErrors::Kind::Full:
        return readable ? Opened::Full : Opened::Failed;
    case DatabaseErrors::Kind::ReadOnly:
        return readable ? Opened::ReadOnlyOutdated : Opened::Failed;
    case DatabaseErrors::Kind::Damaged:
        return Opened::Damaged;
    case DatabaseErrors::Kind::Other:
        break;
    }
    return Opened::Failed;
}

Opened failed(QSqlDatabase &db, const QSqlError &failure, bool readable, QString *error)
{
    if (error)
        *error = failure.text();
    db.close();
    return judged(failure, readable);
}

Opened openAt(QSqlDatabase &db, const QString &path, QString *error, int busyTimeout = firstTryBusyTimeout)
{
    db.close();
    const bool readOnly = mustOpenReadOnly(path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout);
    if (readOnly)
        options += u';' + kReadOnlyOption;
    db.setConnectOptions(options);
    db.setDatabaseName(path);
    if (!db.open())
        return failed(db, db.lastError(), false, error);
    if (connectionHook() && path != kMemory)
        connectionHook()(db);
    // SQLite opens lazily; the first read is what finds a damaged or a
    // locked file.
    int version = -1;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
            return failed(db, q.lastError(), false, error);
        version = q.value(0).toInt();
    }
    if (version > ObjectDatabase::schemaVersion) {
        if (error)
            *error = QStringLiteral("the file was written by a newer version (schema %1)").arg(version);
        db.close();
        return Opened::Newer;
    }
    // Only outside a transaction does this take effect.
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
            return failed(db, q.lastError(), true, error);
    }
    const auto settled = [&db](Opened outcome) {
        QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(writeBusyTimeout));
        return outcome;
    };
    if (version == ObjectDatabase::schemaVersion && DatabaseSchema::isCurrent(db))
        return settled(readOnly ? Opened::ReadOnly : Opened::Writable);
    if (readOnly) {
        if (error)
            *error = QStringLiteral("the file needs an upgrade (schema %1) but cannot be written").arg(version);
        db.close();
        return Opened::ReadOnlyOutdated;
    }
    // Reported only once the migration is kept, so a rolled-back attempt and
    // its retry do not report the same steps twice.
    QList<QPair<QString, QVariantMap>> events;
    const auto collect = [&events](const QString &event, const QVariantMap &properties) {
        events.append({event, properties});
    };
    if (!bringUpToDate(db, version, collect, error)) {
        if (error && error->isEmpty())
            *error = db.lastError().text();
        // The change itself keeps no code; a write tried again says what
        // stands in its way.
        const DatabaseErrors::Kind blocker = ObjectDatabase::writeBlocker(db);
        db.close();
        switch (blocker) {
        case DatabaseErrors::Kind::Busy:
            return Opened::BusyOutdated;
        case DatabaseErrors::Kind::Full:
            return Opened::Full;
        case DatabaseErrors::Kind::ReadOnly:
            return Opened::ReadOnlyOutdated;
        case DatabaseErrors::Kind::Damaged:
            return Opened::Damaged;
        case DatabaseErrors::Kind::Other:
            break;
        }
        return Opened::Failed;
    }
    for (const auto &[event, properties] : events)
        ObjectDatabase::recordEvent(event, properties);
    return settled(Opened::Writable);
}

// Whether SQLite finds the file at path damaged: it is not a database, or
// its own quick check of the pages finds a fault. A file it cannot look at
// now (held, unreadable) is not called damaged.
bool isDamaged(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    ScratchConnection look(QStringLiteral("database-check"), path,
                           QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(retryBusyTimeout));
    if (!look.db().open())
        return DatabaseErrors::kindOf(look.db().lastError()) == DatabaseErrors::Kind::Damaged;
    QSqlQuery q(look.db());
    const bool damaged = q.exec(QStringLiteral("PRAGMA quick_check"))
                             ? q.next() && q.value(0).toString() != QStringLiteral("ok")
                             : DatabaseErrors::kindOf(q.lastError()) == DatabaseErrors::Kind::Damaged;
    q.finish();
    return damaged;
}

QString quoted(const QString &identifier)
{
    QString q = identifier;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// Copies every table, row, index, trigger and view of the attached "stored"
// database into main. An object this version cannot create is left out; the
// schema upgrade afterwards supplies whatever the program itself needs.
void copyStoredObjects(QSqlDatabase &db)
{
    struct Object
    {
        QString type, name, sql;
    };
    QList<Object> objects;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT type, name, sql FROM stored.sqlite_master "
                                   "WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' ORDER BY rowid")))
            return;
        while (q.next())
            objects.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    }
    // Rows go in before indexes and triggers, so that no trigger fires on the copy.
    for (const Object &o : objects) {
        if (o.type != QStringLiteral("table"))
            continue;
        QSqlQuery q(db);
        if (!q.exec(o.sql)
            || !q.exec(QStringLiteral("INSERT INTO main.%1 SELECT * FROM stored.%1").arg(quoted(o.name))))
            qWarning("Table %s of the stored database is not copied: %s", qPrintable(o.name),
                     qPrintable(q.lastError().text()));
    }
    QSqlQuery sequence(db);
    if (sequence.exec(QStringLiteral("SELECT 1 FROM stored.sqlite_master WHERE name = 'sqlite_sequence'"))
        && sequence.next())
        sequence.exec(QStringLiteral("INSERT INTO main.sqlite_sequence SELECT * FROM stored.sqlite_sequence"));
    for (const Object &o : objects) {
        if (o.type == QStringLiteral("table"))
            continue;
        QSqlQuery q(db);
        if (!q.exec(o.sql))
            qWarning("%s %s of the stored database is not copied: %s", qPrintable(o.type), qPrintable(o.name),
                     qPrintable(q.lastError().text()));
    }
}

// Opens db as an in-memory copy of the file at path, which is only ever read.
// A copy of an older file is migrated; one of a newer file keeps its version
// and gains only the tables and columns this version reads. A copy made
// because the file cannot be written takes no writes, as the file would not.
bool openCopyInMemory(QSqlDatabase &db, const QString &path, bool takesWrites, QString *error)
{
    db.close();
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    db.setDatabaseName(kMemory);
    if (!db.open()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    const QString uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded)
                        + QStringLiteral("?mode=ro");
    int version = -1;
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("ATTACH DATABASE ? AS stored"));
        q.addBindValue(uri);
        if (!q.exec() || !q.exec(QStringLiteral("PRAGMA stored.user_version")) || !q.next()) {
            if (error)
                *error = q.lastError().text();
            db.close();
            return false;
        }
        version = q.value(0).toInt();
    }
    copyStoredObjects(db);
    QSqlQuery(db).exec(QStringLiteral("DETACH DATABASE stored"));
    if (!execOrFail(db, QStringLiteral("PRAGMA user_version = %1").arg(version), error)) {
        db.close();
        return false;
    }
    // Nothing is migrated in the stored file, so there is nothing to report.
    const bool upToDate = version > ObjectDatabase::schemaVersion
                              ? ObjectDatabase::write(db, [&](QSqlDatabase &d) { return DatabaseSchema::upgrade(d, error); })
                              : bringUpToDate(db, version, {}, error);
    if (!upToDate || !execOrFail(db, QStringLiteral("PRAGMA foreign_keys = ON"), error)
        || (!takesWrites && !execOrFail(db, QStringLiteral("PRAGMA query_only = ON"), error))) {
        db.close();
        return false;
    }
    return true;
}

void tellChangesAreNotKept(const QString &path)
{
    UserNotifications::deliverOnce(
        QStringLiteral("database-read-only:") + path, QStringLiteral("Changes will not be kept"),
        QStringLiteral("Tempelo PRO cannot write to %1. Your themes and alarms can be used, but changes made "
                       "now will not be kept until the file and its folder can be written.")
            .arg(QDir::toNativeSeparators(path)));
}

void tellDataIsFromANewerVersion(const QString &path)
{
    UserNotifications::deliverOnce(
        QStringLiteral("database-newer:") + path, QStringLiteral("Your data is from a newer version"),
        QStringLiteral("Your themes and alarms were saved by a newer version of Tempelo PRO. This version leaves "
                       "them untouched: you can use them, but changes made now are lost when you quit."));
}

void tellFileWasSetAside(const QString &path, const QString &movedTo)
{
    UserNotifications::deliverOnce(
        QStringLiteral("database-set-aside:") + path, QStringLiteral("Your data file was damaged"),
        QStringLiteral("Tempelo PRO could not read its data file and started again from the shipped themes. The "
                       "damaged file was kept at %1.")
            .arg(QDir::toNativeSeparators(movedTo)));
}

// Why no file can be made at path, when its folder says: full or read-only.
QString folderRefusal(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir())
        return {};
    if (!QFileInfo(folder).isWritable())
        return QStringLiteral("its folder cannot be written");
    const QStorageInfo disk(folder);
    if (disk.isValid() && disk.bytesAvailable() < 64 * 1024)
        return QStringLiteral("the disk is full");
    return {};
}

void tellNothingIsSaved(const QString &path, const QString &reason = QString())
{
    UserNotifications::deliverOnce(
        QStringLiteral("database-unusable:") + path, QStringLiteral("Nothing will be saved"),
        reason.isEmpty()
            ? QStringLiteral("Tempelo PRO cannot open %1. Themes and alarms made now are lost when you quit.")
                  .arg(QDir::toNativeSeparators(path))
            : QStringLiteral("Tempelo PRO cannot make %1: %2. Until it can, themes and alarms made now are not "
                             "kept; the file is made as soon as it can be.")
                  .arg(QDir::toNativeSeparators(path), reason));
}

void tellWaitingForTheFile(const QString &path)
{
    UserNotifications::withdraw(QStringLiteral("database-free:") + path);
    UserNotifications::deliverOnce(
        QStringLiteral("database-waiting:") + path, QStringLiteral("Waiting for the data file"),
        QStringLiteral("Another program is using %1. Tempelo PRO keeps trying and shows your alarms and themes "
                       "as soon as it is free; until then changes cannot be saved.")
            .arg(QDir::toNativeSeparators(path)));
}

// The file takes changes: whatever said they are not kept, or that it is
// waited for, is over.
void withdrawRefusals(const QString &path)
{
    for (const char *kind : {"database-read-only:", "database-full:", "database-unusable:", "database-waiting:"})
        UserNotifications::withdraw(QLatin1String(kind) + path);
}

void tellFileIsFree(const QString &path)
{
    UserNotifications::deliverOnce(
        QStringLiteral("database-free:") + path, QStringLiteral("The data file is free"),
        QStringLiteral("No other program holds %1 any longer. Tempelo PRO shows your alarms and themes from it "
                       "again.")
            .arg(QDir::toNativeSeparators(path)));
}

void tellSomethingElseStandsThere(const QString &path, const QString &what)
{
    UserNotifications::deliverOnce(
        QStringLiteral("database-not-a-file:") + path, QStringLiteral("The data file cannot be used"),
        QStringLiteral("%1 is %2, not a data file. Tempelo PRO leaves it as it is and keeps your themes and alarms "
                       "in memory: changes made now are lost when you quit.")
            .arg(QDir::toNativeSeparators(path), what));
}

// What stands at path when it is neither missing nor a file SQLite may open:
// "a folder", "a named pipe"; empty otherwise.
QString whatStandsAt(const QString &path)
{
    struct stat status {};
    if (path == kMemory || ::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("a named pipe");
    if (S_ISSOCK(status.st_mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return QStringLiteral("a device");
    return QStringLiteral("something other than a file");
}

// A handle that waits for its file: for another program to let go of it
// (Busy), or for room on the disk for the change it needs (Full).
struct WaitingHandle
{
    QString path;
    DatabaseErrors::Kind cause = DatabaseErrors::Kind::Busy;
    // The handle reads a copy of the file, not an empty stand-in.
    bool readable = false;
    // The user was told of the wait.
    bool told = false;
    QElapsedTimer since;
    std::unique_ptr<QTimer> timer;
};

std::map<QString, WaitingHandle> &waitingHandles()
{
    static std::map<QString, WaitingHandle> handles;
    return handles;
}

// An empty database with the program's tables that reads as holding nothing
// and takes no writes: nothing typed while the file is held can land in a
// database that is not the user's.
void openStandIn(QSqlDatabase &db)
{
    db.close();
    db.setConnectOptions(QString());
    db.setDatabaseName(kMemory);
    QString error;
    if (!db.open() || !DatabaseSchema::create(db, &error)
        || !execOrFail(db, QStringLiteral("PRAGMA query_only = ON"), &error))
        qWarning("The stand-in database cannot be made (%s).", qPrintable(error));
}

void tryWaitingHandle(const QString &connectionName);

void startWaiting(const QString &connectionName, const QString &path, bool readable,
                  DatabaseErrors::Kind cause = DatabaseErrors::Kind::Busy)
{
    WaitingHandle &waiting = waitingHandles()[connectionName];
    waiting.readable = readable;
    waiting.cause = cause;
    if (waiting.timer && waiting.path == path)
        return;
    // Timers go before the application does.
    static const bool cleared = [] {
        qAddPostRoutine([] { waitingHandles().clear(); });
        return true;
    }();
    Q_UNUSED(cleared);
    waiting.path = path;
    waiting.since.start();
    waiting.timer = std::make_unique<QTimer>();
    waiting.timer->setInterval(ObjectDatabase::retryInterval);
    QObject::connect(waiting.timer.get(), &QTimer::timeout, [connectionName] { tryWaitingHandle(connectionName); });
    waiting.timer->start();
}

void stopWaiting(const QString &connectionName)
{
    const auto it = waitingHandles().find(connectionName);
    if (it == waitingHandles().end())
        return;
    // Called from the timer's own timeout: it goes once that returns.
    if (QTimer *timer = it->second.timer.release()) {
        timer->stop();
        timer->deleteLater();
    }
    waitingHandles().erase(it);
}

// One try of the file, on a connection of its own so that the handle keeps
// what it shows until the file gives more.
void tryWaitingHandle(const QString &connectionName)
{
    const auto it = waitingHandles().find(connectionName);
    if (it == waitingHandles().end())
        return;
    if (!QSqlDatabase::contains(connectionName)) {
        stopWaiting(connectionName);
        return;
    }
    WaitingHandle &waiting = it->second;
    const QString path = waiting.path;
    Opened outcome = Opened::Failed;
    {
        // A file that could not be made in the folder is the shipped one
        // once the folder takes it.
        if (!QFileInfo::exists(path) && QFileInfo(ObjectDatabase::seedPath()).isFile()
            && !ObjectDatabase::installDefaultDatabase(ObjectDatabase::seedPath(), path)) {
            outcome = Opened::Failed;
        } else {
            ScratchConnection probe(QStringLiteral("database-retry"), path);
            // The probe makes the change the file needs, should it be free now.
            outcome = openAt(probe.db(), path, nullptr, retryBusyTimeout);
        }
    }
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    // Still not to be written: what was read stays in place meanwhile.
    if (waiting.cause == DatabaseErrors::Kind::ReadOnly
        && (outcome == Opened::ReadOnly || (outcome == Opened::ReadOnlyOutdated && waiting.readable)
            || (outcome == Opened::Failed && !QFileInfo::exists(path))))
        return;
    if (outcome == Opened::Busy || (outcome == Opened::BusyOutdated && waiting.readable)) {
        waiting.cause = DatabaseErrors::Kind::Busy;
        if (waiting.since.elapsed() >= ObjectDatabase::quietWaitLimit) {
            tellWaitingForTheFile(path);
            waiting.told = true;
        }
        return;
    }
    // The change the file needs still finds the disk full; what was read
    // stays in place meanwhile.
    if (outcome == Opened::Full && waiting.readable) {
        if (waiting.cause != DatabaseErrors::Kind::Full)
            ObjectDatabase::tellDiskIsFull(path);
        waiting.cause = DatabaseErrors::Kind::Full;
        return;
    }
    if (outcome == Opened::BusyOutdated) {
        // Readable at last, not yet writable: the user's rows are shown from
        // a copy while the wait for the write goes on.
        QString error;
        if (!openCopyInMemory(db, path, false, &error)) {
            qWarning("The database %s cannot be copied yet (%s).", qPrintable(path), qPrintable(error));
            openStandIn(db);
            return;
        }
        waiting.readable = true;
        NotificationCenter::defaultCenter().post(ObjectDatabase::availabilityChanged, connectionName);
        return;
    }
    // Free, or changed in some other way: judged afresh as at launch.
    const bool held = waiting.cause == DatabaseErrors::Kind::Busy;
    const bool told = waiting.told;
    const bool readOnly = waiting.cause == DatabaseErrors::Kind::ReadOnly;
    stopWaiting(connectionName);
    // What the read-only handle shows goes with it: the file holds the same.
    ObjectDatabase::openDatabase(connectionName, path);
    const auto again = waitingHandles().find(connectionName);
    if (again == waitingHandles().end()) {
        qWarning("The database %s %s.", qPrintable(path),
                 held ? "is free again" : readOnly ? "can be written again" : "takes changes again");
        if (told)
            tellFileIsFree(path);
    }
    // Held once more in between, with nothing to read: what was read stays.
    else if (!again->second.readable)
        return;
    NotificationCenter::defaultCenter().post(ObjectDatabase::availabilityChanged, connectionName);
}
} // namespace

bool ObjectDatabase::openFile(QSqlDatabase &db, const QString &path, QString *error)
{
    const Opened outcome = openAt(db, path, error);
    return outcome == Opened::Writable || outcome == Opened::ReadOnly;
}

QSqlDatabase ObjectDatabase::openDatabase(const QString &connectionName, const QString &path)
{
    QSqlDatabase db = QSqlDatabase::contains(connectionName)
                          ? QSqlDatabase::database(connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    stopWaiting(connectionName);
    QString error;
    // A path in a home whose name does not read back names a sibling of the
    // user's folder: nothing is read or made there. This run keeps its data
    // in memory, starting from the shipped copy; the home's notice says so.
    if (const QString why = path == kMemory ? QString() : HomeFolder::whyNothingIsWrittenAt(path); !why.isEmpty()) {
        qWarning("The database %s is not used (%s); this run keeps its data in memory.", qPrintable(path),
                 qPrintable(why));
        if (!openCopyInMemory(db, seedPath(), true, &error))
            openFile(db, kMemory, &error);
        return db;
    }
    FileWriter::makeFolders(QFileInfo(path).absolutePath());
    // Whatever else stands at the path (a folder, a named pipe) is no
    // damaged data file, and SQLite is not let near it: a pipe would hold
    // the start. It stays as it is, and this run keeps its data in memory,
    // starting from the shipped copy.
    if (const QString what = whatStandsAt(path); !what.isEmpty()) {
        qWarning("The database %s is %s; this run keeps its data in memory.", qPrintable(path), qPrintable(what));
        tellSomethingElseStandsThere(path, what);
        if (!openCopyInMemory(db, seedPath(), true, &error))
            openFile(db, kMemory, &error);
        return db;
    }
    // A missing file in a folder that takes no file now (full, read-only)
    // is not made there, where a failed start would leave it empty: the
    // folder is tried again until it takes the shipped file. Meanwhile the
    // seed is read from memory, and nothing made can be kept.
    if (const QString reason = path == kMemory || QFileInfo::exists(path) ? QString() : folderRefusal(path);
        !reason.isEmpty()) {
        qWarning("The database %s cannot be made (%s); this run reads the shipped copy from memory.",
                 qPrintable(path), qPrintable(reason));
        tellNothingIsSaved(path, reason);
        if (!openCopyInMemory(db, seedPath(), false, &error))
            openFile(db, kMemory, &error);
        startWaiting(connectionName, path, true, DatabaseErrors::Kind::ReadOnly);
        return db;
    }
    Opened outcome = openAt(db, path, &error);
    if (outcome == Opened::Busy || outcome == Opened::BusyOutdated)
        recordEvent(kFailureEvent, {{QStringLiteral("Faild"), QStringLiteral("true")}});
    if (outcome == Opened::Failed || outcome == Opened::Damaged) {
        qWarning("The database could not be opened (%s); trying once more.", qPrintable(error));
        recordEvent(kFailureEvent, {{QStringLiteral("Faild"), QStringLiteral("true")}});
        error.clear();
        outcome = openAt(db, path, &error);
    }
    // A failure SQLite names no cause for is damage only when SQLite's own
    // check of the file says so.
    if (outcome == Opened::Failed && isDamaged(path))
        outcome = Opened::Damaged;
    switch (outcome) {
    case Opened::Writable:
        withdrawRefusals(path);
        return db;
    case Opened::ReadOnly:
        qWarning("The database %s cannot be written; it is opened read-only.", qPrintable(path));
        tellChangesAreNotKept(path);
        // Tried again, as a held one is: changes are kept once it can be.
        startWaiting(connectionName, path, true, DatabaseErrors::Kind::ReadOnly);
        return db;
    case Opened::Busy:
        // Held so that nothing can be read: the file stays as it is, and
        // nothing made meanwhile may land in a file of ours at its path.
        qWarning("Another program holds the database %s; waiting for it.", qPrintable(path));
        openStandIn(db);
        startWaiting(connectionName, path, false);
        return db;
    case Opened::Newer:
    case Opened::ReadOnlyOutdated:
    case Opened::Full:
    case Opened::BusyOutdated: {
        // The file stays exactly as it is; this session works on a copy.
        if (outcome == Opened::BusyOutdated)
            qWarning("Another program holds the database %s; it is read from a copy while waiting.",
                     qPrintable(path));
        else
            qWarning("The database %s is used through an in-memory copy (%s).", qPrintable(path),
                     qPrintable(error));
        if (outcome == Opened::Newer)
            tellDataIsFromANewerVersion(path);
        else if (outcome == Opened::Full)
            tellDiskIsFull(path);
        else if (outcome == Opened::ReadOnlyOutdated)
            tellChangesAreNotKept(path);
        error.clear();
        const bool copied = openCopyInMemory(db, path, outcome == Opened::Newer, &error);
        if (!copied) {
            qWarning("The database cannot be copied (%s).", qPrintable(error));
            if (outcome == Opened::BusyOutdated)
                openStandIn(db);
            else
                openFile(db, kMemory, &error);
        }
        // A change that finds the disk full is tried again, and made once
        // there is room for it.
        if (outcome == Opened::BusyOutdated)
            startWaiting(connectionName, path, copied);
        else if (outcome == Opened::Full && copied)
            startWaiting(connectionName, path, true, DatabaseErrors::Kind::Full);
        else if (outcome == Opened::ReadOnlyOutdated && copied)
            startWaiting(connectionName, path, true, DatabaseErrors::Kind::ReadOnly);
        return db;
    }
    case Opened::Failed:
        if (QFileInfo(path).isFile()) {
            // Healthy as far as SQLite can tell, yet not opened: it stays
            // where it is, and this session reads a copy of it.
            qWarning("The database %s is used through an in-memory copy (%s).", qPrintable(path),
                     qPrintable(error));
            tellChangesAreNotKept(path);
            error.clear();
            if (!openCopyInMemory(db, path, false, &error)) {
                qWarning("No database file can be used (%s); changes of this session will not be kept.",
                         qPrintable(error));
                tellNothingIsSaved(path);
                openFile(db, kMemory, &error);
            }
            return db;
        }
        break;
    case Opened::Damaged:
        break;
    }

    // The file is damaged, or missing where none can be made: a damaged one
    // is kept for inspection, and the program starts again from the shipped
    // copy rather than go on without one.
    const QString movedTo = moveAside(path);
    const bool seeded = installDefaultDatabase(seedPath(), path);
    if (!movedTo.isEmpty())
        tellFileWasSetAside(path, movedTo);
    error.clear();
    if (openFile(db, path, &error)) {
        qWarning("The database was replaced by the shipped copy; the old file is at %s.", qPrintable(movedTo));
        recordEvent(kRecoveryEvent, {{QStringLiteral("Outcome"), seeded ? QStringLiteral("seed") : QStringLiteral("empty")},
                                     {QStringLiteral("MovedAside"), movedTo.isEmpty() ? QStringLiteral("false") : QStringLiteral("true")}});
        return db;
    }

    qWarning("No database file can be used (%s); changes of this session will not be kept.", qPrintable(error));
    const bool missing = !QFileInfo::exists(path);
    tellNothingIsSaved(path, missing ? folderRefusal(path) : QString());
    openFile(db, kMemory, &error);
    recordEvent(kRecoveryEvent, {{QStringLiteral("Outcome"), QStringLiteral("memory")},
                                 {QStringLiteral("MovedAside"), movedTo.isEmpty() ? QStringLiteral("false") : QStringLiteral("true")}});
    // A folder that takes no file now (full, read-only) is tried again: the
    // file is made from the seed once it can be, and used from then on.
    if (missing)
        startWaiting(connectionName, path, true, DatabaseErrors::Kind::ReadOnly);
    return db;
}

bool ObjectDatabase::isWaiting()
{
    return !waitingHandles().empty();
}

bool ObjectDatabase::isWaiting(const QString &connectionName)
{
    return waitingHandles().count(connectionName) > 0;
}

DatabaseErrors::Kind ObjectDatabase::waitingFor()
{
    // Another program first, then room: either passes by itself, unlike a
    // file that cannot be written.
    for (const DatabaseErrors::Kind cause :
         {DatabaseErrors::Kind::Busy, DatabaseErrors::Kind::Full, DatabaseErrors::Kind::ReadOnly}) {
        if (std::any_of(waitingHandles().begin(), waitingHandles().end(),
                        [cause](const auto &handle) { return handle.second.cause == cause; }))
            return cause;
    }
    return DatabaseErrors::Kind::Other;
}

bool ObjectDatabase::isWaitingToRead()
{
    return std::any_of(waitingHandles().begin(), waitingHandles().end(),
                       [](const auto &handle) { return !handle.second.readable; });
}

DatabaseErrors::Kind ObjectDatabase::writeBlocker(QSqlDatabase &db)
{
    if (!db.isOpen())
        return DatabaseErrors::Kind::Other;
    QSqlQuery q(db);
    int busyTimeout = writeBusyTimeout;
    if (q.exec(QStringLiteral("PRAGMA busy_timeout")) && q.next())
        busyTimeout = q.value(0).toInt();
    q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(retryBusyTimeout));
    DatabaseErrors::Kind blocker = DatabaseErrors::Kind::Other;
    // A new table takes a page of its own, so a disk without room for one
    // answers as it would to any change.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        blocker = DatabaseErrors::kindOf(q.lastError());
    } else {
        if (!q.exec(QStringLiteral("CREATE TABLE main.tempelo_write_check (x)")))
            blocker = DatabaseErrors::kindOf(q.lastError());
        q.exec(QStringLiteral("ROLLBACK"));
    }
    q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeout));
    return blocker;
}

QString ObjectDatabase::whyWritesFail(QSqlDatabase &db)
{
    DatabaseErrors::Kind kind = waitingFor();
    if (kind == DatabaseErrors::Kind::Other)
        kind = writeBlocker(db);
    switch (kind) {
    case DatabaseErrors::Kind::Busy:
        return QStringLiteral("another program is using the database; try again once it is free");
    case DatabaseErrors::Kind::Full:
        return QStringLiteral("the disk is full");
    case DatabaseErrors::Kind::ReadOnly:
        return QStringLiteral("the database file cannot be written");
    case DatabaseErrors::Kind::Damaged:
        return QStringLiteral("the database file is damaged");
    case DatabaseErrors::Kind::Other:
        break;
    }
    return {};
}

void ObjectDatabase::tellDiskIsFull(const QString &path)
{
    UserNotifications::deliverOnce(
        QStringLiteral("database-full:") + path, QStringLiteral("Changes will not be kept"),
        QStringLiteral("The disk that holds %1 is full. Your themes and alarms can be used, but changes made now "
                       "will not be kept until space is freed.")
            .arg(QDir::toNativeSeparators(path)));
}

void ObjectDatabase::setConnectionHook(std::function<void(QSqlDatabase &)> hook)
{
    connectionHook() = std::move(hook);
}

QSqlDatabase ObjectDatabase::shared()
{
    static const bool opened = [] {
        openDatabase(kConnection, filePath());
        return true;
    }();
    Q_UNUSED(opened);
    return QSqlDatabase::database(kConnection, false);
}

QString ObjectDatabase::moveAside(const QString &path)
{
    const QString target = DataFolder::moveAside(path);
    if (target.isEmpty())
        return {};
    // A journal left beside the file belongs to it; replayed onto the seed it
    // would corrupt that too.
    for (const char *suffix : {"-journal", "-wal", "-shm"}) {
        const QString side = path + QLatin1String(suffix);
        if (QFileInfo::exists(side))
            QFile::rename(side, target + QLatin1String(suffix));
    }
    return target;
}

bool ObjectDatabase::installDefaultDatabase()
{
    if (!DataFolder::ensure())
        return false;
    return installDefaultDatabase(seedPath(), filePath());
}

bool ObjectDatabase::installDefaultDatabase(const QString &seed, const QString &destination)
{
    if (QFileInfo::exists(destination))
        return true;
    if (!QFileInfo(seed).isFile())
        return false;
    const QString folder = QFileInfo(destination).absolutePath();
    if (!FileWriter::makeFolders(folder))
        return false;
    return copyIntoPlace(seed, destination);
}

bool ObjectDatabase::installThemeImages()
{
    if (!DataFolder::ensure())
        return false;
    return installThemeImages(themeImagesFolder(), DataFolder::path());
}

bool ObjectDatabase::installThemeImages(const QString &sourceFolder, const QString &destinationFolder)
{
    const QDir source(sourceFolder);
    if (!source.exists())
        return false;
    if (!FileWriter::makeFolders(destinationFolder))
        return false;
    const QDir destination(destinationFolder);
    bool allCopied = true;
    const QStringList names = source.entryList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QString &name : names) {
        const QString target = destination.filePath(name);
        if (QFileInfo::exists(target))
            continue;
        // One unreadable picture must not keep the others from being installed.
        if (!copyIntoPlace(source.filePath(name), target))
            allCopied = false;
    }
    return allCopied;
}
