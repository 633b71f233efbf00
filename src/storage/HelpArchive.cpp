#include "storage/HelpArchive.h"

#include "platform/FileWriter.h"
#include "platform/UserFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <minizip/unzip.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>

#include <unistd.h>

namespace {

const QLatin1String helpPrefix("help/");

// The archive is read through the descriptor the checks opened, never
// opened again by name.
struct ArchiveFile
{
    int fd;
    qint64 position = 0;
    bool failed = false;
};

voidpf openArchiveFile(voidpf, const void *file, int)
{
    return const_cast<void *>(file);
}

uLong readArchiveFile(voidpf, voidpf stream, void *buffer, uLong size)
{
    auto *file = static_cast<ArchiveFile *>(stream);
    ssize_t n;
    do
        n = ::pread(file->fd, buffer, size, file->position);
    while (n < 0 && errno == EINTR);
    if (n < 0) {
        file->failed = true;
        return 0;
    }
    file->position += n;
    return uLong(n);
}

uLong writeArchiveFile(voidpf, voidpf, const void *, uLong)
{
    return 0;
}

ZPOS64_T tellArchiveFile(voidpf, voidpf stream)
{
    return ZPOS64_T(static_cast<ArchiveFile *>(stream)->position);
}

long seekArchiveFile(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto *file = static_cast<ArchiveFile *>(stream);
    qint64 base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR) {
        base = file->position;
    } else if (origin == ZLIB_FILEFUNC_SEEK_END) {
        const off_t end = ::lseek(file->fd, 0, SEEK_END);
        if (end < 0)
            return -1;
        base = end;
    }
    if (offset > ZPOS64_T(std::numeric_limits<qint64>::max() - base))
        return -1;
    file->position = base + qint64(offset);
    return 0;
}

int closeArchiveFile(voidpf, voidpf)
{
    return 0;
}

int archiveFileError(voidpf, voidpf stream)
{
    return static_cast<ArchiveFile *>(stream)->failed ? 1 : 0;
}

struct ArchiveCloser
{
    void operator()(unzFile archive) const { unzClose(archive); }
};
using Archive = std::unique_ptr<std::remove_pointer_t<unzFile>, ArchiveCloser>;

Archive openArchive(ArchiveFile *file)
{
    zlib_filefunc64_def functions{};
    functions.zopen64_file = &openArchiveFile;
    functions.zread_file = &readArchiveFile;
    functions.zwrite_file = &writeArchiveFile;
    functions.ztell64_file = &tellArchiveFile;
    functions.zseek64_file = &seekArchiveFile;
    functions.zclose_file = &closeArchiveFile;
    functions.zerror_file = &archiveFileError;
    return Archive(unzOpen2_64(file, &functions));
}

// The code page old zip tools wrote names in when they did not mark them as
// UTF-8: its letters for the control bytes, ASCII, and its upper half.
QString fromCodePage437(const QByteArray &name)
{
    static const char16_t controls[] = u"\u0000☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
    static const char16_t upperHalf[] =
        u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
        u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0";
    static_assert(std::size(controls) == 0x20 + 1 && std::size(upperHalf) == 0x80 + 1);
    QString text;
    text.reserve(name.size());
    for (const char c : name) {
        const auto byte = uchar(c);
        if (byte < 0x20)
            text.append(QChar(controls[byte]));
        else if (byte == 0x7f)
            text.append(QChar(u'⌂'));
        else if (byte < 0x80)
            text.append(QLatin1Char(char(byte)));
        else
            text.append(QChar(upperHalf[byte - 0x80]));
    }
    return text;
}

// A name marked as UTF-8 must be it; an unmarked one is taken as UTF-8 when
// it reads as such, else in the old code page. Control bytes other than
// tabs and line ends make a name the old code page's. Nothing for a name
// that cannot be a file's.
std::optional<QString> entryName(const QByteArray &bytes, uLong flags)
{
    constexpr uLong utf8Flag = 1 << 11;
    if (bytes.contains('\0'))
        return std::nullopt;
    const bool hasControls = std::any_of(bytes.begin(), bytes.end(), [](char c) {
        return uchar(c) < 0x20 && c != '\t' && c != '\r' && c != '\n';
    });
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString name = decoder.decode(bytes);
    if (!decoder.hasError() && !hasControls)
        return name;
    if (flags & utf8Flag)
        return std::nullopt;
    return fromCodePage437(bytes);
}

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
bool isPlainEntry(const unz_file_info64 &info)
{
    constexpr uLong unixSystem = 3;
    if ((info.version >> 8) != unixSystem)
        return true;
    constexpr uLong typeMask = 0170000;
    const uLong type = (info.external_fa >> 16) & typeMask;
    return type == 0 || type == 0100000 || type == 0040000;
}

// Only entries stored as they are or deflated, and none encrypted: the
// guide's pages are never anything else.
bool isReadableEntry(const unz_file_info64 &info)
{
    constexpr uLong encryptedFlag = 1;
    constexpr uLong stored = 0;
    return !(info.flag & encryptedFlag) && (info.compression_method == stored || info.compression_method == Z_DEFLATED);
}

struct Entry
{
    unz64_file_pos position;
    QString name;
    qint64 size;
};

QString helpEntryShown(const QString &name)
{
    return name.size() > 80 ? name.left(77) + QStringLiteral("...") : name;
}

// Every entry's name when all are safe and the archive keeps within the
// limits by what it declares; nothing otherwise, and *why says what is wrong.
std::optional<QList<Entry>> checkedEntries(unzFile archive, const HelpArchive::Limits &limits, QString *why)
{
    const QString damaged = QStringLiteral("it is damaged");
    QList<Entry> entries;
    unz_global_info64 global;
    if (unzGetGlobalInfo64(archive, &global) != UNZ_OK) {
        *why = damaged;
        return std::nullopt;
    }
    if (global.number_entry == 0) {
        *why = QStringLiteral("it holds nothing");
        return std::nullopt;
    }
    if (global.number_entry > ZPOS64_T(limits.maxEntries)) {
        *why = QStringLiteral("it holds more than %1 entries").arg(limits.maxEntries);
        return std::nullopt;
    }
    const QString tooLarge = QStringLiteral("it unpacks to more than %1 bytes").arg(limits.maxUnpackedBytes);
    qint64 declared = 0;
    int step = unzGoToFirstFile(archive);
    for (ZPOS64_T i = 0; i < global.number_entry; ++i) {
        unz_file_info64 info;
        unz64_file_pos position;
        *why = damaged;
        if (step != UNZ_OK || unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK
            || unzGetFilePos64(archive, &position) != UNZ_OK)
            return std::nullopt;
        QByteArray bytes(qsizetype(info.size_filename), Qt::Uninitialized);
        if (unzGetCurrentFileInfo64(archive, nullptr, bytes.data(), uLong(bytes.size()), nullptr, 0, nullptr, 0)
            != UNZ_OK)
            return std::nullopt;
        const std::optional<QString> name = entryName(bytes, info.flag);
        if (!name) {
            *why = QStringLiteral("an entry's name cannot be a file's");
            return std::nullopt;
        }
        if (!isSafeEntryName(*name)) {
            *why = QStringLiteral("an entry would land outside the guide's folder (%1)").arg(helpEntryShown(*name));
            return std::nullopt;
        }
        if (!isPlainEntry(info)) {
            *why = QStringLiteral("an entry is a link or another special file (%1)").arg(helpEntryShown(*name));
            return std::nullopt;
        }
        if (!isReadableEntry(info)) {
            *why = QStringLiteral("an entry is encrypted or packed in a way the guide's pages never are (%1)")
                       .arg(helpEntryShown(*name));
            return std::nullopt;
        }
        if (info.uncompressed_size > ZPOS64_T(limits.maxUnpackedBytes - declared)) {
            *why = tooLarge;
            return std::nullopt;
        }
        declared += qint64(info.uncompressed_size);
        entries.append({position, *name, qint64(info.uncompressed_size)});
        step = unzGoToNextFile(archive);
    }
    // The count the archive's end states must be the entries it holds.
    if (step != UNZ_END_OF_LIST_OF_FILE) {
        *why = damaged;
        return std::nullopt;
    }
    why->clear();
    return entries;
}

// Writes one entry, counting what it unpacks against what is left of the
// limit; false past the limit, when cancelled, or when the entry's bytes
// are not the ones it declares (their size and their check sum).
bool extract(unzFile archive, Entry entry, const QString &target, qint64 *left, const std::atomic_bool *cancel,
             HelpArchive::Failure *failure)
{
    if (entry.name.endsWith(QLatin1Char('/')))
        return FileWriter::makeFolders(target, &failure->reason);
    if (!FileWriter::makeFolders(QFileInfo(target).absolutePath(), &failure->reason))
        return false;
    const auto refuse = [failure, &entry](const QString &why) {
        failure->reason = why.arg(helpEntryShown(entry.name));
        failure->archiveRefused = true;
        return false;
    };
    const QString damaged = QStringLiteral("an entry is damaged (%1)");
    if (unzGoToFilePos64(archive, &entry.position) != UNZ_OK || unzOpenCurrentFile(archive) != UNZ_OK)
        return refuse(damaged);
    FileWriter out(target);
    char buffer[16384];
    qint64 unpacked = 0;
    int n = 0;
    while ((n = unzReadCurrentFile(archive, buffer, sizeof buffer)) > 0) {
        unpacked += n;
        *left -= n;
        if (cancel && *cancel) {
            unzCloseCurrentFile(archive);
            return false;
        }
        if (*left < 0) {
            unzCloseCurrentFile(archive);
            return refuse(QStringLiteral("it unpacks to more bytes than it may (at %1)"));
        }
        // The writer's refusal (a full disk) is the commit's to tell.
        if (!out.write(buffer, n))
            break;
    }
    if (n < 0) {
        unzCloseCurrentFile(archive);
        return refuse(damaged);
    }
    // The reader stops at the declared size and checks the sum only when it
    // got there; a full disk stops early and leaves it to the commit.
    if (unzCloseCurrentFile(archive) != UNZ_OK || (n == 0 && unpacked != entry.size))
        return refuse(damaged);
    const FileWriter::Outcome written = out.commit();
    if (!written)
        failure->reason = written.reason;
    return written.written();
}

// Why the archive at a path is not opened, as UserFile refused it.
QString unopenedArchive(const QString &path, UserFile::Refusal refusal)
{
    switch (refusal) {
    case UserFile::Refusal::NotRegular:
        return QStringLiteral("it is not a file");
    case UserFile::Refusal::TooLarge:
        return QStringLiteral("it is larger than %1 bytes").arg(UserFile::archiveLimit);
    case UserFile::Refusal::None:
    case UserFile::Refusal::Unreadable:
    case UserFile::Refusal::NotAPicture:
    case UserFile::Refusal::TooManyPixels:
    case UserFile::Refusal::TooMuchMemory:
        break;
    }
    return QFileInfo::exists(path) ? QStringLiteral("it cannot be read") : QStringLiteral("it is missing");
}

// Two installs (the shipped pages at launch, a download) take turns; the
// shipped one holds its turn from its check to its stamp.
const QLatin1String helpStagingPrefix(".help-staging-");

// A folder an install of this program staged in: its exact name, a real
// folder (no link), and the marker the install put there first.
bool isLeftHelpStaging(const QFileInfo &entry)
{
    const QString name = entry.fileName();
    if (name.size() != helpStagingPrefix.size() + 6 || !name.startsWith(helpStagingPrefix))
        return false;
    for (const QChar c : QStringView(name).sliced(helpStagingPrefix.size()))
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    if (entry.isSymLink() || !entry.isDir())
        return false;
    const QFileInfo marker(QDir(entry.filePath()).filePath(QLatin1String(HelpArchive::stagingMarkerName)));
    if (marker.isSymLink() || !marker.isFile() || marker.size() > 256)
        return false;
    QFile file(marker.filePath());
    return file.open(QIODevice::ReadOnly) && file.readAll() == HelpArchive::stagingMarkerText;
}

// What a killed install left beside the pages (tens of megabytes) goes; the
// caller holds the install turn, so no staging of this run is among them.
void removeLeftHelpStaging(const QString &dataFolder)
{
    const QFileInfoList entries =
        QDir(dataFolder).entryInfoList({helpStagingPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::System
                                                                               | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (!isLeftHelpStaging(entry))
            continue;
        if (QDir(entry.filePath()).removeRecursively())
            qWarning("The guide's unpack left %s behind; it is removed.", qPrintable(entry.filePath()));
        else
            qWarning("The guide's unpack left %s behind, and it cannot be removed.", qPrintable(entry.filePath()));
    }
}

std::recursive_mutex &helpInstallTurn()
{
    static std::recursive_mutex turn;
    return turn;
}

QString shippedStampPath(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("HoroluxHelp/shippedHelp.sha256"));
}

QByteArray fileDigest(const QString &path, UserFile::Refusal *refusal)
{
    const int fd = UserFile::openRegular(path, UserFile::archiveLimit, refusal);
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
                          Failure *failure)
{
    return install(archivePath, dataFolder, Limits(), cancel, failure);
}

bool HelpArchive::hasPages(const QString &dataFolder)
{
    return QFileInfo::exists(QDir(helpFolder(dataFolder)).filePath(QStringLiteral("HoroluxHelp/index.html")));
}

bool HelpArchive::install(const QString &archivePath, const QString &dataFolder, const Limits &limits,
                          const std::atomic_bool *cancel, Failure *failure)
{
    Failure ignored;
    if (!failure)
        failure = &ignored;
    *failure = Failure();
    const auto refuse = [failure](const QString &why) {
        failure->reason = why;
        failure->archiveRefused = true;
        return false;
    };
    const std::lock_guard turn(helpInstallTurn());
    removeLeftHelpStaging(dataFolder);
    // Opened as every file the user hands the program is: a pipe or a device
    // is refused without waiting, and so is an archive past the cap.
    UserFile::Refusal unopened = UserFile::Refusal::None;
    const int fd = UserFile::openRegular(archivePath, UserFile::archiveLimit, &unopened);
    if (fd < 0)
        return refuse(unopenedArchive(archivePath, unopened));
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    ArchiveFile file{fd};
    const Archive archive = openArchive(&file);
    if (!archive)
        return refuse(QStringLiteral("it is not a zip archive, or it is damaged"));
    QString why;
    const std::optional<QList<Entry>> entries = checkedEntries(archive.get(), limits, &why);
    if (!entries)
        return refuse(why);
    if (!FileWriter::makeFolders(dataFolder, &failure->reason))
        return false;

    // Staged beside the pages, on the same file system, so the swap is a
    // rename; a partial unpack goes with the staging folder.
    QTemporaryDir staging(QDir(dataFolder).filePath(QStringLiteral(".help-staging-XXXXXX")));
    if (!staging.isValid()) {
        failure->reason = staging.errorString();
        return false;
    }
    // Marked first: a kill midway leaves a folder the next install knows.
    const FileWriter::Outcome marked = FileWriter::write(staging.filePath(QLatin1String(stagingMarkerName)),
                                                         QByteArray(stagingMarkerText));
    if (!marked) {
        failure->reason = marked.reason;
        return false;
    }
    bool hasPages = false;
    qint64 left = limits.maxUnpackedBytes;
    for (const Entry &entry : *entries) {
        if (!entry.name.startsWith(helpPrefix))
            continue;
        if (!extract(archive.get(), entry, staging.filePath(entry.name), &left, cancel, failure))
            return false;
        hasPages |= !entry.name.endsWith(QLatin1Char('/'));
    }
    if (!hasPages)
        return refuse(QStringLiteral("it holds no pages of the guide"));

    const QString current = helpFolder(dataFolder);
    const QString staged = staging.filePath(QStringLiteral("help"));
    const QString retired = staging.filePath(QStringLiteral("retired"));
    const bool hadPages = QFileInfo::exists(current);
    const QString unmoved = QStringLiteral("the new pages could not take the place of those in %1")
                                .arg(QDir::toNativeSeparators(current));
    if (hadPages && !QDir().rename(current, retired)) {
        failure->reason = unmoved;
        return false;
    }
    if (!QDir().rename(staged, current)) {
        if (hadPages)
            QDir().rename(retired, current);
        failure->reason = unmoved;
        return false;
    }
    // The retired pages go with the staging folder.
    return true;
}

bool HelpArchive::installShipped(const QString &archivePath, const QString &dataFolder,
                                 const std::atomic_bool *cancel, Failure *failure)
{
    const std::lock_guard turn(helpInstallTurn());
    removeLeftHelpStaging(dataFolder);
    UserFile::Refusal unopened = UserFile::Refusal::None;
    const QByteArray digest = fileDigest(archivePath, &unopened);
    if (digest.isEmpty()) {
        if (failure)
            *failure = Failure{unopenedArchive(archivePath, unopened), true};
        return false;
    }
    const QString stampPath = shippedStampPath(dataFolder);
    QFile stamp(stampPath);
    const bool pagesPresent = hasPages(dataFolder);
    if (pagesPresent && stamp.open(QIODevice::ReadOnly) && stamp.readAll().trimmed() == digest)
        return false;
    stamp.close();
    if (!install(archivePath, dataFolder, cancel, failure))
        return false;
    // Without its stamp the pages are only unpacked once more next time.
    FileWriter::write(stampPath, digest + '\n');
    return true;
}
