#pragma once

// Writes small zip archives for tests, entry by entry, with the library the
// program reads them with; a link entry carries Unix link attributes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMetaType>
#include <QString>

#include <zip.h>

#include <cstdlib>
#include <cstring>

namespace tempelo_test {

struct ZipEntry
{
    QString name;
    QByteArray data;
    bool link = false;
};

inline bool writeZip(const QString &path, const QList<ZipEntry> &entries)
{
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    bool ok = true;
    for (const ZipEntry &entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        if (entry.name.endsWith(QLatin1Char('/'))) {
            ok &= zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8) >= 0;
            continue;
        }
        // libzip copies the bytes only when the archive is closed.
        void *copy = malloc(size_t(entry.data.size()) + 1);
        memcpy(copy, entry.data.constData(), size_t(entry.data.size()));
        zip_source_t *source = zip_source_buffer(archive, copy, zip_uint64_t(entry.data.size()), 1);
        const zip_int64_t index = source ? zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (source)
                zip_source_free(source);
            ok = false;
            continue;
        }
        if (entry.link)
            ok &= zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                                   zip_uint32_t(0120777) << 16) == 0;
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return false;
    }
    return ok;
}

// An archive of guide pages whose index page says `marker`.
inline bool writeHelpZip(const QString &path, const QByteArray &marker)
{
    return writeZip(path, {{QStringLiteral("help/"), {}},
                           {QStringLiteral("help/HoroluxHelp/index.html"), "<p>" + marker + "</p>"},
                           {QStringLiteral("help/HoroluxHelp/style.css"), "body {}"}});
}

} // namespace tempelo_test

Q_DECLARE_METATYPE(tempelo_test::ZipEntry)
