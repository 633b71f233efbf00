#pragma once

// Writes small zip archives for tests, entry by entry, with the library the
// program reads them with. Entries are made by a Unix tool: plain files and
// folders carry their types, a link entry a link's; names are marked as
// UTF-8 unless given as raw bytes. An entry can be written damaged, or
// saying it unpacks to another size than its data's.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QtEndian>

#include <minizip/zip.h>

namespace tempelo_test {

struct ZipEntry
{
    QString name;
    QByteArray data;
    bool link = false;
    // Written in place of the name, as they are and not marked as UTF-8.
    QByteArray rawName = {};
    // When not negative, the size the entry declares it unpacks to.
    qint64 declaredSize = -1;
    // The first byte of its packed data turned over.
    bool damaged = false;
};

namespace zip_detail {

// Applies an entry's declared size and damage to the written archive, at the
// entry's record in the central folder and its local header.
inline bool patchEntry(QByteArray &bytes, const QByteArray &name, const ZipEntry &entry)
{
    const QByteArray central("PK\x01\x02", 4);
    for (qsizetype at = bytes.indexOf(central); at >= 0; at = bytes.indexOf(central, at + 4)) {
        if (at + 46 > bytes.size())
            return false;
        uchar *record = reinterpret_cast<uchar *>(bytes.data()) + at;
        const quint16 nameLength = qFromLittleEndian<quint16>(record + 28);
        if (bytes.mid(at + 46, nameLength) != name)
            continue;
        const quint32 localAt = qFromLittleEndian<quint32>(record + 42);
        if (qsizetype(localAt) + 30 > bytes.size())
            return false;
        uchar *local = reinterpret_cast<uchar *>(bytes.data()) + localAt;
        if (entry.declaredSize >= 0) {
            qToLittleEndian<quint32>(quint32(entry.declaredSize), record + 24);
            qToLittleEndian<quint32>(quint32(entry.declaredSize), local + 22);
        }
        if (entry.damaged) {
            const qsizetype dataAt =
                localAt + 30 + qFromLittleEndian<quint16>(local + 26) + qFromLittleEndian<quint16>(local + 28);
            if (dataAt >= bytes.size())
                return false;
            bytes[dataAt] = char(~bytes[dataAt]);
        }
        return true;
    }
    return false;
}

} // namespace zip_detail

inline bool writeZip(const QString &path, const QList<ZipEntry> &entries)
{
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    zipFile archive = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!archive)
        return false;
    constexpr uLong madeOnUnix = (3 << 8) | 20;
    constexpr uLong utf8Names = 1 << 11;
    bool ok = true;
    for (const ZipEntry &entry : entries) {
        const QByteArray name = entry.rawName.isEmpty() ? entry.name.toUtf8() : entry.rawName;
        const bool folder = name.endsWith('/');
        zip_fileinfo info{};
        info.external_fa = (entry.link ? 0120777u : folder ? 040755u : 0100644u) << 16;
        if (zipOpenNewFileInZip4_64(archive, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                    folder ? 0 : Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                    Z_DEFAULT_STRATEGY, nullptr, 0, madeOnUnix,
                                    entry.rawName.isEmpty() ? utf8Names : 0, 0)
            != ZIP_OK) {
            ok = false;
            continue;
        }
        if (!entry.data.isEmpty())
            ok &= zipWriteInFileInZip(archive, entry.data.constData(), unsigned(entry.data.size())) == ZIP_OK;
        ok &= zipCloseFileInZip(archive) == ZIP_OK;
    }
    if (zipClose(archive, nullptr) != ZIP_OK || !ok)
        return false;

    QList<const ZipEntry *> patched;
    for (const ZipEntry &entry : entries) {
        if (entry.declaredSize >= 0 || entry.damaged)
            patched << &entry;
    }
    if (patched.isEmpty())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    for (const ZipEntry *entry : patched) {
        if (!zip_detail::patchEntry(bytes, entry->rawName.isEmpty() ? entry->name.toUtf8() : entry->rawName, *entry))
            return false;
    }
    return file.seek(0) && file.write(bytes) == bytes.size();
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
