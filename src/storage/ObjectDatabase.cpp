#include "storage/ObjectDatabase.h"

#include "storage/DatabaseMigration.h"
#include "storage/DatabaseSchema.h"
#include "core/TrackingSystem.h"
#include "platform/DataFolder.h"
#include "platform/UserNotifications.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace {
const QString kConnection = QStringLiteral("TempeloSharedDatabase");
const QString kFileName = QStringLiteral("TempeloPRO.sqlite");
const QString kFailureEvent = QStringLiteral("SQLiteFailure");
const QString kRecoveryEvent = QStringLiteral("SQLiteRecovery");
const QString kReadOnlyOption = QStringLiteral("QSQLITE_OPEN_READONLY");
const QString kMemory = QStringLiteral(":memory:");

enum class Opened { Writable, ReadOnly, Newer, ReadOnlyOutdated, Failed };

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

bool execOrFail(QSqlDatabase &db, const QString &sql, QString *error)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}

// Copies through a temporary name so that a half-written copy never stands
// where a complete file is expected.
bool copyIntoPlace(const QString &source, const QString &destination)
{
    const QString partial = destination + QStringLiteral(".partial");
    QFile::remove(partial);
    if (!QFile::copy(source, partial))
        return false;
    QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (!QFile::rename(partial, destination)) {
        QFile::remove(partial);
        return false;
    }
    return true;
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

bool ObjectDatabase::write(QSqlDatabase &db, const std::function<bool(QSqlDatabase &)> &body)
{
    if (!db.isOpen() || !db.transaction())
        return false;
    if (!body(db)) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        db.rollback();
        return false;
    }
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

Opened openAt(QSqlDatabase &db, const QString &path, QString *error)
{
    db.close();
    const bool readOnly = mustOpenReadOnly(path);
    db.setConnectOptions(readOnly ? kReadOnlyOption : QString());
    db.setDatabaseName(path);
    if (!db.open()) {
        if (error)
            *error = db.lastError().text();
        return Opened::Failed;
    }
    // SQLite opens lazily; the first read is what finds a damaged file.
    int version = -1;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
            if (error)
                *error = q.lastError().text();
            db.close();
            return Opened::Failed;
        }
        version = q.value(0).toInt();
    }
    if (version > ObjectDatabase::schemaVersion) {
        if (error)
            *error = QStringLiteral("the file was written by a newer version (schema %1)").arg(version);
        db.close();
        return Opened::Newer;
    }
    // Only outside a transaction does this take effect.
    if (!execOrFail(db, QStringLiteral("PRAGMA foreign_keys = ON"), error)) {
        db.close();
        return Opened::Failed;
    }
    if (version == ObjectDatabase::schemaVersion && DatabaseSchema::isCurrent(db))
        return readOnly ? Opened::ReadOnly : Opened::Writable;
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
        db.close();
        return Opened::Failed;
    }
    for (const auto &[event, properties] : events)
        ObjectDatabase::recordEvent(event, properties);
    return Opened::Writable;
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
                       "now will not be kept.")
            .arg(QDir::toNativeSeparators(path)));
}

void tellDataIsFromANewerVersion(const QString &path)
{
    UserNotifications::deliverOnce(
        QStringLiteral("database-newer:") + path, QStringLiteral("Your data is from a newer version"),
        QStringLiteral("Your themes and alarms were saved by a newer version of Tempelo PRO. This version leaves "
                       "them untouched: you can use them, but changes made now are lost when you quit."));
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
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    Opened outcome = openAt(db, path, &error);
    if (outcome == Opened::Failed) {
        qWarning("The database could not be opened (%s); trying once more.", qPrintable(error));
        recordEvent(kFailureEvent, {{QStringLiteral("Faild"), QStringLiteral("true")}});
        error.clear();
        outcome = openAt(db, path, &error);
    }
    switch (outcome) {
    case Opened::Writable:
        return db;
    case Opened::ReadOnly:
        qWarning("The database %s cannot be written; it is opened read-only.", qPrintable(path));
        tellChangesAreNotKept(path);
        return db;
    case Opened::Newer:
    case Opened::ReadOnlyOutdated:
        // The file stays exactly as it is; this session works on a copy.
        qWarning("The database %s is used through an in-memory copy (%s).", qPrintable(path), qPrintable(error));
        if (outcome == Opened::Newer)
            tellDataIsFromANewerVersion(path);
        else
            tellChangesAreNotKept(path);
        error.clear();
        if (!openCopyInMemory(db, path, outcome == Opened::Newer, &error)) {
            qWarning("The database cannot be copied (%s); this session starts empty.", qPrintable(error));
            openFile(db, kMemory, &error);
        }
        return db;
    case Opened::Failed:
        break;
    }

    // The file is damaged or unreadable: keep it for inspection and start
    // again from the shipped copy rather than leave the program without one.
    const QString movedTo = moveAside(path);
    const bool seeded = installDefaultDatabase(seedPath(), path);
    error.clear();
    if (openFile(db, path, &error)) {
        qWarning("The database was replaced by the shipped copy; the old file is at %s.", qPrintable(movedTo));
        recordEvent(kRecoveryEvent, {{QStringLiteral("Outcome"), seeded ? QStringLiteral("seed") : QStringLiteral("empty")},
                                     {QStringLiteral("MovedAside"), movedTo.isEmpty() ? QStringLiteral("false") : QStringLiteral("true")}});
        return db;
    }

    qWarning("No database file can be used (%s); changes of this session will not be kept.", qPrintable(error));
    openFile(db, kMemory, &error);
    recordEvent(kRecoveryEvent, {{QStringLiteral("Outcome"), QStringLiteral("memory")},
                                 {QStringLiteral("MovedAside"), movedTo.isEmpty() ? QStringLiteral("false") : QStringLiteral("true")}});
    return db;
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
    if (!QDir().mkpath(folder))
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
    if (!QDir().mkpath(destinationFolder))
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
