/*
 * Settles the program's one folder on the first call of path() and keeps it in a static that
 * overridePath() writes too. filePath() goes through ensure(), so a caller gets a path only once
 * the folder is there.
 */
#include "platform/DataFolder.h"

#include "platform/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString &cachedPath()
{
    static QString path;
    return path;
}
} // namespace

QString DataFolder::path()
{
    QString &p = cachedPath();
    if (p.isEmpty()) {
        QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // An empty or relative base would tie the folder to the working directory.
        if (base.isEmpty() || QDir::isRelativePath(base))
            base = QDir::homePath() + QStringLiteral("/.local/share/Tempelo/Tempelo_PRO");
        p = QDir::cleanPath(base);
    }
    return p;
}

bool DataFolder::ensure(QString *error)
{
    const QString p = path();
    QFileInfo info(p);
    if (info.isDir())
        return true;
    if (info.exists()) {
        if (error)
            *error = QStringLiteral("%1 exists but is not a folder").arg(p);
        return false;
    }
    QString why;
    if (!FileWriter::makeFolders(p, &why)) {
        if (error)
            *error = QStringLiteral("cannot create the data folder %1 (%2)").arg(p, why);
        return false;
    }
    return true;
}

std::optional<QString> DataFolder::filePath(const QString &fileName, QString *error)
{
    if (!ensure(error))
        return std::nullopt;
    return QDir(path()).filePath(fileName);
}

void DataFolder::overridePath(const QString &path)
{
    // An empty path stays empty when cleaned, so the next path() works out the standard folder
    // again.
    cachedPath() = QDir::cleanPath(path);
}

QString DataFolder::moveAside(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {};
    QString target = path + QStringLiteral(".broken");
    // With "a.broken" and "a.broken-2" taken, n reaches 3 and "a.broken-3" is used.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path + QStringLiteral(".broken-") + QString::number(n);
    return QFile::rename(path, target) ? target : QString();
}
