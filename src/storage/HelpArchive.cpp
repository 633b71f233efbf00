#include "storage/HelpArchive.h"

#include "platform/FileWriter.h"
#include "platform/UserFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zip.h>

#include <memory>
#include <mutex>
#include <optional>

#include <unistd.h>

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

// Every entry's name when all are safe and the archive keeps within the
// limits by what it declares; nothing otherwise.
std::optional<QList<Entry>> checkedEntries(zip_t *archive, const HelpArchive::Limits &limits)
{
    QList<Entry> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count <= 0 || count > limits.maxEntries)
        return std::nullopt;
    qint64 declared = 0;
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)
            || !(stat.valid & ZIP_STAT_SIZE))
            return std::nullopt;
        const QString name = QString::fromUtf8(stat.name);
        if (!isSafeEntryName(name) || !isPlainEntry(archive, i))
            return std::nullopt;
        if (stat.size > zip_uint64_t(limits.maxUnpackedBytes - declared))
            return std::nullopt;
        declared += qint64(stat.size);
        entries.append({i, name});
    }
    return entries;
}

// Writes one entry, counting what it unpacks against what is left of the
// limit (a declared size may lie); false past the limit or when cancelled.
bool extract(zip_t *archive, const Entry &entry, const QString &target, qint64 *left,
             const std::atomic_bool *cancel, QString *reason)
{
    if (entry.name.endsWith(QLatin1Char('/')))
        return FileWriter::makeFolders(target, reason);
    if (!FileWriter::makeFolders(QFileInfo(target).absolutePath(), reason))
        return false;
    ZipEntry in(zip_fopen_index(archive, entry.index, 0), &zip_fclose);
    if (!in)
        return false;
    FileWriter out(target);
    char buffer[16384];
    zip_int64_t n = 0;
    while ((n = zip_fread(in.get(), buffer, sizeof buffer)) > 0) {
        *left -= n;
        if (*left < 0 || (cancel && *cancel))
            return false;
        // The writer's refusal (a full disk) is the commit's to tell.
        if (!out.write(buffer, n))
            break;
    }
    if (n < 0)
        return false;
    const FileWriter::Outcome written = out.commit();
    if (!written)
        *reason = written.reason;
    return written.written();
}

// Two installs (the shipped pages at launch, a download) take turns; the
// shipped one holds its turn from its check to its stamp.
std::recursive_mutex &helpInstallTurn()
{
    static std::recursive_mutex turn;
    return turn;
}

QString shippedStampPath(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("HoroluxHelp/shippedHelp.sha256"));
}

QByteArray fileDigest(const QString &path)
{
    const int fd = UserFile::openRegular(path, UserFile::archiveLimit);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return {};
    }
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

bool HelpArchive::install(const QString &archivePath, const QString &dataFolder, const std::atomic_bool *cancel,
                          QString *reason)
{
    return install(archivePath, dataFolder, Limits(), cancel, reason);
}

bool HelpArchive::hasPages(const QString &dataFolder)
{
    return QFileInfo::exists(QDir(helpFolder(dataFolder)).filePath(QStringLiteral("HoroluxHelp/index.html")));
}

bool HelpArchive::install(const QString &archivePath, const QString &dataFolder, const Limits &limits,
                          const std::atomic_bool *cancel, QString *reason)
{
    QString ignored;
    if (!reason)
        reason = &ignored;
    const std::lock_guard turn(helpInstallTurn());
    // Opened as every file the user hands the program is: a pipe or a device
    // is refused without waiting, and so is an archive past the cap.
    const int fd = UserFile::openRegular(archivePath, UserFile::archiveLimit);
    if (fd < 0)
        return false;
    int error = 0;
    ZipArchive archive(zip_fdopen(fd, 0, &error), &zip_discard);
    if (!archive) {
        ::close(fd);
        return false;
    }
    const std::optional<QList<Entry>> entries = checkedEntries(archive.get(), limits);
    if (!entries || !FileWriter::makeFolders(dataFolder, reason))
        return false;

    // Staged beside the pages, on the same file system, so the swap is a
    // rename; a partial unpack goes with the staging folder.
    QTemporaryDir staging(QDir(dataFolder).filePath(QStringLiteral(".help-staging-XXXXXX")));
    if (!staging.isValid()) {
        *reason = staging.errorString();
        return false;
    }
    bool hasPages = false;
    qint64 left = limits.maxUnpackedBytes;
    for (const Entry &entry : *entries) {
        if (!entry.name.startsWith(helpPrefix))
            continue;
        if (!extract(archive.get(), entry, staging.filePath(entry.name), &left, cancel, reason))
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

bool HelpArchive::installShipped(const QString &archivePath, const QString &dataFolder,
                                 const std::atomic_bool *cancel, QString *reason)
{
    const std::lock_guard turn(helpInstallTurn());
    const QByteArray digest = fileDigest(archivePath);
    if (digest.isEmpty())
        return false;
    const QString stampPath = shippedStampPath(dataFolder);
    QFile stamp(stampPath);
    const bool pagesPresent = hasPages(dataFolder);
    if (pagesPresent && stamp.open(QIODevice::ReadOnly) && stamp.readAll().trimmed() == digest)
        return false;
    stamp.close();
    if (!install(archivePath, dataFolder, cancel, reason))
        return false;
    // Without its stamp the pages are only unpacked once more next time.
    FileWriter::write(stampPath, digest + '\n');
    return true;
}
