/*
 * Extracts a zip archive entry by entry through libzip. Each entry's name and link attribute are
 * checked before a path is built from it, then its bytes are streamed in blocks to a file. A
 * failed entry clears the result but does not stop the loop, so later entries are still unpacked.
 */
#include "app/HelpArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include <memory>

namespace {

bool isSafeEntryName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    // Whole parts are compared: "a/../b" is refused, while "a..b/c" passes.
    for (const QString &part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

bool isLink(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Attributes that cannot be read count as a link, so the entry is skipped.
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return true;
    constexpr zip_uint32_t typeMask = 0170000;
    constexpr zip_uint32_t linkType = 0120000;
    // Unix archivers keep the file mode in the upper 16 bits: 0xA1FF0000 shifted gives octal
    // 120777, and the mask leaves 0120000, a symbolic link.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & typeMask) == linkType;
}

} // namespace

bool unpackArchive(const QString &archivePath, const QString &destinationFolder)
{
    int error = 0;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &error), &zip_discard);
    if (!archive || !QDir().mkpath(destinationFolder))
        return false;
    const QDir destination(destinationFolder);
    bool complete = true;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            complete = false;
            continue;
        }
        const QString name = QString::fromUtf8(stat.name);
        if (!isSafeEntryName(name) || isLink(archive.get(), i))
            continue;
        const QString target = destination.filePath(name);
        if (name.endsWith(QLatin1Char('/'))) {
            complete &= QDir().mkpath(target);
            continue;
        }
        if (QFileInfo::exists(target))
            continue;
        if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
            complete = false;
            continue;
        }
        std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive.get(), i, 0), &zip_fclose);
        // QSaveFile writes to a temporary file, and the target name appears only on commit. A
        // failed read therefore leaves no partial file, which the exists check above would take
        // for finished on the next run.
        QSaveFile out(target);
        if (!entry || !out.open(QIODevice::WriteOnly)) {
            complete = false;
            continue;
        }
        char buffer[16384];
        zip_int64_t n = 0;
        bool ok = true;
        while ((n = zip_fread(entry.get(), buffer, sizeof buffer)) > 0)
            ok &= out.write(buffer, n) == n;
        if (n < 0 || !ok || !out.commit())
            complete = false;
    }
    return complete;
}
