#include "storage/InterruptedSaves.h"

#include "platform/DataFolder.h"
#include "platform/FileWriter.h"
#include "platform/UserDefaults.h"
#include "storage/ObjectDatabase.h"
#include "storage/WindowSnapshot.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>

#include <optional>

namespace {

// True when db is the file at path, takes writes, and no damaged copy of it
// lies beside it.
bool interruptedSaveDatabaseIsTheFile(QSqlDatabase &db, const QString &path)
{
    const QFileInfo file(path);
    if (!db.isOpen() || !file.isFile() || QFileInfo(db.databaseName()).canonicalFilePath() != file.canonicalFilePath())
        return false;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA query_only")) || !query.next() || query.value(0).toInt() != 0)
        return false;
    const QStringList aside = file.dir().entryList({file.fileName() + QStringLiteral(".broken*")}, QDir::Files);
    return aside.isEmpty();
}

// Every preview name a row of db holds, from each table with a preview column;
// nothing when a table cannot be read.
std::optional<QSet<QString>> interruptedSaveReferencedPreviews(QSqlDatabase &db)
{
    QStringList tables;
    QSqlQuery list(db);
    if (!list.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return std::nullopt;
    while (list.next())
        tables << list.value(0).toString();
    QSet<QString> names;
    for (const QString &table : std::as_const(tables)) {
        QSqlQuery columns(db);
        if (!columns.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)))
            return std::nullopt;
        bool hasPreview = false;
        while (columns.next())
            hasPreview = hasPreview || columns.value(1).toString() == QLatin1String("imageDescription");
        if (!hasPreview)
            continue;
        QSqlQuery rows(db);
        if (!rows.exec(QStringLiteral("SELECT imageDescription FROM \"%1\"").arg(table)))
            return std::nullopt;
        while (rows.next())
            names.insert(rows.value(0).toString());
    }
    return names;
}

} // namespace

int InterruptedSaves::removeLeftovers()
{
    int removed = removeTemporaryFiles(QFileInfo(UserDefaults::standardFilePath()).absolutePath());
    const QString data = DataFolder::path();
    removed += removeTemporaryFiles(data);
    // A sound import copies into the sounds folder the same way.
    removed += removeTemporaryFiles(QDir(data).filePath(QStringLiteral("Ringtones")));
    QSqlDatabase db = ObjectDatabase::shared();
    removed += removeUnreferencedPreviews(db, data, ObjectDatabase::themeImagesFolder());
    return removed;
}

int InterruptedSaves::removeTemporaryFiles(const QString &folder)
{
    int removed = 0;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!FileWriter::isTemporaryName(name))
            continue;
        // The writer makes plain files; a link of that name is someone else's.
        const QFileInfo file(QDir(folder).filePath(name));
        if (file.isSymLink() || !file.isFile())
            continue;
        if (QFile::remove(file.filePath())) {
            qInfo().noquote() << "Removed" << name << "left by a save cut short";
            ++removed;
        }
    }
    return removed;
}

int InterruptedSaves::removeUnreferencedPreviews(QSqlDatabase &db, const QString &dataFolder,
                                                 const QString &shippedFolder)
{
    if (!interruptedSaveDatabaseIsTheFile(db, QDir(dataFolder).filePath(ObjectDatabase::fileName())))
        return 0;
    const std::optional<QSet<QString>> referenced = interruptedSaveReferencedPreviews(db);
    if (!referenced)
        return 0;
    int removed = 0;
    const QDir folder(dataFolder);
    const QStringList names = folder.entryList({QStringLiteral("description_*.png")}, QDir::Files);
    for (const QString &name : names) {
        if (!isProgramPreviewName(name) || referenced->contains(name)
            || QFileInfo::exists(QDir(shippedFolder).filePath(name)))
            continue;
        // A folder or a link of that name is not a picture the program wrote.
        const QFileInfo file(folder.filePath(name));
        if (file.isSymLink() || !file.isFile())
            continue;
        if (QFile::remove(file.filePath())) {
            qInfo().noquote() << "Removed the preview" << name << "of a theme that was never saved";
            ++removed;
        }
    }
    return removed;
}
