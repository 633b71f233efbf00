#include "storage/ObjectDatabase.h"

#include "storage/DatabaseMigration.h"
#include "storage/DatabaseSchema.h"
#include "core/TrackingSystem.h"
#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString kConnection = QStringLiteral("TempeloSharedDatabase");
const QString kFileName = QStringLiteral("TempeloPRO.sqlite");
const QString kFailureEvent = QStringLiteral("SQLiteFailure");
const QString kRecoveryEvent = QStringLiteral("SQLiteRecovery");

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
    return o.isEmpty() ? QCoreApplication::applicationDirPath() : o;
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

bool ObjectDatabase::openFile(QSqlDatabase &db, const QString &path, QString *error)
{
    db.close();
    db.setDatabaseName(path);
    if (!db.open()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    // SQLite opens lazily; the first read is what finds a damaged file.
    int version = -1;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
            if (error)
                *error = q.lastError().text();
            db.close();
            return false;
        }
        version = q.value(0).toInt();
    }
    if (version > schemaVersion) {
        if (error)
            *error = QStringLiteral("the file was written by a newer version (schema %1)").arg(version);
        db.close();
        return false;
    }
    // Only outside a transaction does this take effect.
    if (!execOrFail(db, QStringLiteral("PRAGMA foreign_keys = ON"), error)) {
        db.close();
        return false;
    }
    const bool holdsRecords = !DatabaseSchema::tables(db).isEmpty();
    // Reported only once the migration is kept, so a rolled-back attempt and
    // its retry do not report the same steps twice.
    QList<QPair<QString, QVariantMap>> events;
    const auto collect = [&events](const QString &event, const QVariantMap &properties) {
        events.append({event, properties});
    };
    const bool ok = write(db, [&](QSqlDatabase &d) {
        if (!DatabaseSchema::upgrade(d, error))
            return false;
        // A new, empty file starts at the current schema; only files with
        // records of an older version are migrated.
        if (version < schemaVersion && holdsRecords
            && !DatabaseMigration::migrateDatabase(d, version, collect, error))
            return false;
        return execOrFail(d, QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion), error);
    });
    if (!ok) {
        if (error && error->isEmpty())
            *error = db.lastError().text();
        db.close();
        return false;
    }
    for (const auto &[event, properties] : events)
        recordEvent(event, properties);
    return true;
}

QSqlDatabase ObjectDatabase::openDatabase(const QString &connectionName, const QString &path)
{
    QSqlDatabase db = QSqlDatabase::contains(connectionName)
                          ? QSqlDatabase::database(connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    if (openFile(db, path, &error))
        return db;

    qWarning("The database could not be opened (%s); trying once more.", qPrintable(error));
    recordEvent(kFailureEvent, {{QStringLiteral("Faild"), QStringLiteral("true")}});
    error.clear();
    if (openFile(db, path, &error))
        return db;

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
    openFile(db, QStringLiteral(":memory:"), &error);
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
    if (!QFileInfo::exists(path))
        return {};
    QString target = path + QStringLiteral(".broken");
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path + QStringLiteral(".broken-") + QString::number(n);
    if (!QFile::rename(path, target))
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
