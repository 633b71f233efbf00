#include "storage/HelpArchive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <zip.h>

#include <memory>
#include <optional>

namespace {

using ZipArchive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ZipEntry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

const QLatin1String helpPrefix("help/");

bool isSafeEntryName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1Char(':')))
        return false;
    for (const QString &part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("..") || part == QLatin1String("."))
            return false;
    }
    return true;
}

// Anything a Unix zip tool marks as other than a plain file or folder (links
// above all) could point the next write outside the folder.
bool isPlainEntry(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    if (system != ZIP_OPSYS_UNIX)
        return true;
    constexpr zip_uint32_t typeMask = 0170000;
    const zip_uint32_t type = (attributes >> 16) & typeMask;
    return type == 0 || type == 0100000 || type == 0040000;
}

struct Entry
{
    zip_uint64_t index;
    QString name;
};

// Every entry's name when all are safe; nothing when one is not.
std::optional<QList<Entry>> checkedEntries(zip_t *archive)
{
    QList<Entry> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count <= 0)
        return std::nullopt;
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            return std::nullopt;
        const QString name = QString::fromUtf8(stat.name);
        if (!isSafeEntryName(name) || !isPlainEntry(archive, i))
            return std::nullopt;
        entries.append({i, name});
    }
    return entries;
}

bool extract(zip_t *archive, const Entry &entry, const QString &target)
{
    if (entry.name.endsWith(QLatin1Char('/')))
        return QDir().mkpath(target);
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    ZipEntry in(zip_fopen_index(archive, entry.index, 0), &zip_fclose);
    QSaveFile out(target);
    if (!in || !out.open(QIODevice::WriteOnly))
        return false;
    char buffer[16384];
    zip_int64_t n = 0;
    while ((n = zip_fread(in.get(), buffer, sizeof buffer)) > 0) {
        if (out.write(buffer, n) != n)
            return false;
    }
    return n == 0 && out.commit();
}

QString shippedStampPath(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("HoroluxHelp/shippedHelp.sha256"));
}

QByteArray fileDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result().toHex();
}

} // namespace

QString HelpArchive::helpFolder(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("help"));
}

bool HelpArchive::install(const QString &archivePath, const QString &dataFolder)
{
    int error = 0;
    ZipArchive archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &error), &zip_discard);
    if (!archive)
        return false;
    const std::optional<QList<Entry>> entries = checkedEntries(archive.get());
    if (!entries || !QDir().mkpath(dataFolder))
        return false;

    // Staged beside the pages, on the same file system, so the swap is a rename.
    QTemporaryDir staging(QDir(dataFolder).filePath(QStringLiteral(".help-staging-XXXXXX")));
    if (!staging.isValid())
        return false;
    bool hasPages = false;
    for (const Entry &entry : *entries) {
        if (!entry.name.startsWith(helpPrefix))
            continue;
        if (!extract(archive.get(), entry, staging.filePath(entry.name)))
            return false;
        hasPages |= !entry.name.endsWith(QLatin1Char('/'));
    }
    if (!hasPages)
        return false;

    const QString current = helpFolder(dataFolder);
    const QString staged = staging.filePath(QStringLiteral("help"));
    const QString retired = staging.filePath(QStringLiteral("retired"));
    const bool hadPages = QFileInfo::exists(current);
    if (hadPages && !QDir().rename(current, retired))
        return false;
    if (!QDir().rename(staged, current)) {
        if (hadPages)
            QDir().rename(retired, current);
        return false;
    }
    // The retired pages go with the staging folder.
    return true;
}

bool HelpArchive::installShipped(const QString &archivePath, const QString &dataFolder)
{
    const QByteArray digest = fileDigest(archivePath);
    if (digest.isEmpty())
        return false;
    const QString stampPath = shippedStampPath(dataFolder);
    QFile stamp(stampPath);
    const bool pagesPresent = QFileInfo::exists(QDir(helpFolder(dataFolder)).filePath(QStringLiteral("HoroluxHelp/index.html")));
    if (pagesPresent && stamp.open(QIODevice::ReadOnly) && stamp.readAll().trimmed() == digest)
        return false;
    stamp.close();
    if (!install(archivePath, dataFolder))
        return false;
    QDir().mkpath(QFileInfo(stampPath).absolutePath());
    QSaveFile out(stampPath);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(digest + '\n');
        out.commit();
    }
    return true;
}
