/*
 * Writes a file by filling a hidden one in the target's folder, flushing it and then giving it the
 * target's name in one step. The first write() or commit() calls open(), later chunks go to m_fd,
 * and commit() sets the permissions, syncs, closes and then renames or links. An error while
 * opening or writing sticks in m_failed and m_error, so a caller may ignore what write() returns
 * and read the result from commit(). fail() and the destructor both clean up through cancel(), and
 * notices to the user pass through onMainThread().
 */
#include "platform/FileWriter.h"

#include "platform/HomeFolder.h"
#include "platform/UserNotifications.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QThread>

#include <cerrno>
#include <functional>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mark of the writer's own files: a hidden name, the program's name and
// six random letters or digits, as mkostemp fills them in.
constexpr QLatin1String temporaryMark{".tempelo-"};

// The file a write of path goes to first: ".<name>.tempelo-XXXXXX" in the
// same folder, so that the rename stays on one disk. A long name is cut
// short there, the whole still within the 255 bytes a name may take.
QByteArray temporaryTemplate(const QString &path)
{
    const QFileInfo target(path);
    QString name = target.fileName();
    // The limit counts encoded bytes, not characters, so the name is encoded again after each cut.
    // With 200 bytes left at most, the leading dot, the nine bytes of the mark and the six X's
    // bring the whole to 216.
    while (QFile::encodeName(name).size() > 200)
        name.chop(1);
    return QFile::encodeName(QDir(target.absolutePath()).filePath(u'.' + name + temporaryMark + QStringLiteral("XXXXXX")));
}

// A spent quota (EDQUOT) and a file over the size limit (EFBIG) count as a full disk. A code not
// listed, such as ENOTDIR from makeFolderChain(), becomes Other, and reasonFor() then adds the
// system's own text for it.
FileWriter::Failure failureOf(int error)
{
    switch (error) {
    case 0:
        return FileWriter::Failure::None;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileWriter::Failure::Full;
    case EROFS:
    case EACCES:
    case EPERM:
        return FileWriter::Failure::ReadOnly;
    case EEXIST:
        return FileWriter::Failure::Exists;
    default:
        return FileWriter::Failure::Other;
    }
}

// error is read for Other alone, so commit() can pass 0 along with Cancelled.
QString reasonFor(FileWriter::Failure failure, int error, const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (failure) {
    case FileWriter::Failure::None:
        return {};
    case FileWriter::Failure::Full:
        return QCoreApplication::translate("FileWriter", "the disk is full");
    case FileWriter::Failure::ReadOnly:
        return QCoreApplication::translate("FileWriter", "%1 or its folder cannot be written").arg(shown);
    case FileWriter::Failure::Exists:
        return QCoreApplication::translate("FileWriter", "%1 is there already").arg(shown);
    case FileWriter::Failure::Cancelled:
        return QCoreApplication::translate("FileWriter", "the writing of %1 was stopped").arg(shown);
    case FileWriter::Failure::Other:
        break;
    }
    return QCoreApplication::translate("FileWriter", "%1 could not be written (%2)")
        .arg(shown, QString::fromLocal8Bit(std::strerror(error)));
}

// Notices are kept by the main thread; a writer on another thread hands
// them over.
void onMainThread(std::function<void()> step)
{
    // A step handed over runs later from the event loop, perhaps when the writer is gone, so
    // callers capture their strings by value. Without an application object the step is dropped.
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    if (QThread::currentThread() == app->thread())
        step();
    else
        QMetaObject::invokeMethod(app, std::move(step), Qt::QueuedConnection);
}

// Makes the folder and those above it that are missing; errno of the step
// that failed says why (a full disk, a read-only one, a file in the way).
bool makeFolderChain(const QString &folder, int *error)
{
    QStringList missing;
    QString at = QDir::cleanPath(folder);
    // Climbs to the nearest path that exists, putting the highest missing folder first: for /a/b/c
    // with only /a there, missing becomes /a/b, /a/b/c. The root is its own parent, which ends the
    // loop.
    while (!QFileInfo::exists(at) && QFileInfo(at).absolutePath() != at) {
        missing.prepend(at);
        at = QFileInfo(at).absolutePath();
    }
    if (!QFileInfo(at).isDir()) {
        *error = ENOTDIR;
        return false;
    }
    for (const QString &path : missing) {
        // EEXIST is no failure here, since another process may have made the folder after the
        // climb above looked for it.
        if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0 && errno != EEXIST) {
            *error = errno;
            return false;
        }
    }
    return true;
}

bool writeAll(int fd, const char *data, qint64 size, int *error)
{
    // One call may take fewer bytes than asked: if 60 of 100 go through, the next call offers the
    // last 40. EINTR means a signal came before any byte was taken, so the same call is simply
    // repeated.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

FileWriter::FileWriter(const QString &path, Mode mode) : m_path(path), m_mode(mode) {}

FileWriter::~FileWriter()
{
    cancel();
}

QString FileWriter::noticeKey(const QString &path, const QString &what)
{
    // The key holds the folder and not the file's name, so /a/x.png and /a/y.png with the same
    // what share one notice, and a success with either withdraws it.
    return QStringLiteral("file-not-kept:") + QFileInfo(path).absolutePath() + u':' + what;
}

bool FileWriter::isTemporaryName(const QString &fileName)
{
    // Must stay in step with temporaryMark and the six X's in temporaryTemplate().
    // ".defaults.json.tempelo-Ab3xYz" matches; "defaults.json.tempelo-Ab3xYz" lacks the leading
    // dot and does not.
    static const QRegularExpression name(
        QRegularExpression::anchoredPattern(QStringLiteral("\\..+\\.tempelo-[A-Za-z0-9]{6}")));
    return name.match(fileName).hasMatch();
}

bool FileWriter::isMarkedReadOnly(const QString &path)
{
    struct stat status {};
    const QByteArray name = QFile::encodeName(path);
    // A missing file is not read-only, so open() goes on to create it; stat() follows links, so a
    // link is judged by the file it names.
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    // A read-only disk is the disk's doing, told as such by the write.
    return (status.st_mode & S_IWUSR) == 0 || (::access(name.constData(), W_OK) != 0 && errno == EACCES);
}

bool FileWriter::makeFolders(const QString &folder, QString *reason)
{
    // Asked before anything is made, so that no folder appears in a place that is refused.
    if (const QString refused = HomeFolder::whyNothingIsWrittenAt(folder); !refused.isEmpty()) {
        if (reason)
            *reason = refused;
        return false;
    }
    int error = 0;
    if (makeFolderChain(folder, &error))
        return true;
    if (reason)
        *reason = reasonFor(failureOf(error), error, folder);
    return false;
}

bool FileWriter::open()
{
    // Set before any step, so a failed open() is not tried again by the next write() or by
    // commit().
    m_opened = true;
    // A link is written through: the file it names is the user's.
    const QFileInfo info(m_path);
    // Resolved first because the checks, the temporary file and the rename all work from m_path; a
    // rename onto the link itself would replace it with a plain file. A link to nothing keeps its
    // own path.
    if (info.isSymLink() && info.exists())
        m_path = info.canonicalFilePath();
    m_refusal = HomeFolder::whyNothingIsWrittenAt(m_path);
    if (!m_refusal.isEmpty()) {
        // EACCES makes failureOf() answer ReadOnly, while m_refusal supplies the words in place of
        // the general ones.
        m_error = EACCES;
        m_failed = true;
        return false;
    }
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!makeFolderChain(folder, &m_error)) {
        m_failed = true;
        return false;
    }
    // An early answer that spares writing the data. A file that appears after this check is caught
    // by link() in commit().
    if (m_mode == Mode::NewOnly && QFileInfo::exists(m_path)) {
        m_error = EEXIST;
        m_failed = true;
        return false;
    }
    // A file the user made read-only keeps what it holds; the rename would
    // replace it all the same.
    if (isMarkedReadOnly(m_path)) {
        m_error = EACCES;
        m_refusal = QCoreApplication::translate("FileWriter", "%1 is read-only").arg(QDir::toNativeSeparators(m_path));
        m_failed = true;
        return false;
    }
    m_temporary = temporaryTemplate(m_path);
    // mkostemp writes the random letters into m_temporary itself, which from then on holds the
    // real name for the rename or the unlink. On failure it is cleared, so cancel() has no file to
    // remove.
    m_fd = ::mkostemp(m_temporary.data(), O_CLOEXEC);
    if (m_fd < 0) {
        m_error = errno;
        m_temporary.clear();
        m_failed = true;
        return false;
    }
    return true;
}

bool FileWriter::write(const char *data, qint64 size)
{
    if (!m_opened)
        open();
    if (m_failed || m_cancelled)
        return false;
    if (!writeAll(m_fd, data, size, &m_error))
        m_failed = true;
    return !m_failed;
}

void FileWriter::cancel()
{
    // May be called repeatedly, since the descriptor and the name are reset once dealt with. After
    // a successful commit() both are already empty and the writer does not count as cancelled.
    m_cancelled = !m_committed;
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(m_temporary.constData());
        m_temporary.clear();
    }
}

FileWriter::Outcome FileWriter::commit(const QString &what)
{
    if (!m_opened)
        open();
    // A writer cancelled before its first write has only just made its temporary file in open()
    // above, so cancel() runs again to remove it. No warning or notice follows, as the caller
    // asked for this.
    if (m_cancelled) {
        cancel();
        Outcome outcome{Failure::Cancelled, reasonFor(Failure::Cancelled, 0, m_path)};
        return outcome;
    }
    if (m_failed)
        return fail(what);
    // The old file's permissions carry over; a new one is the user's to
    // read and write, and everyone's to read, as the program's files are.
    struct stat old {};
    const QByteArray target = QFile::encodeName(m_path);
    // mkostemp makes the file with mode 0600, so the mode has to be set: a target with 0640 keeps
    // 0640, and a new one gets 0644 whatever the umask, which fchmod ignores.
    const mode_t permissions =
        ::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : 0644;
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on a file that is empty or cut short.
    if (::fchmod(m_fd, permissions) != 0 || ::fsync(m_fd) != 0) {
        m_error = errno;
        return fail(what);
    }
    const int fd = m_fd;
    // Forgotten before the close, so that cancel() inside fail() cannot close the same number
    // twice, by then perhaps another thread's file.
    m_fd = -1;
    if (::close(fd) != 0) {
        m_error = errno;
        return fail(what);
    }
    if (m_mode == Mode::Replace) {
        // rename() swaps the name in one step, so a reader finds either the whole old file or the
        // whole new one.
        if (::rename(m_temporary.constData(), target.constData()) != 0) {
            m_error = errno;
            return fail(what);
        }
    } else {
        // A hard link never replaces what stands at the name; a file system
        // without links gets the plain check and rename.
        if (::link(m_temporary.constData(), target.constData()) != 0) {
            // Kept at once, because the look-up below may change errno.
            const int error = errno;
            if (error == EEXIST || (QFileInfo::exists(m_path) && error != ENOSPC)) {
                m_error = EEXIST;
                return fail(what);
            }
            // These codes are taken to mean that links cannot be made here, and lead on to the
            // rename; any other is a real failure.
            if (error != EPERM && error != ENOSYS && error != EXDEV && error != EOPNOTSUPP) {
                m_error = error;
                return fail(what);
            }
            if (::rename(m_temporary.constData(), target.constData()) != 0) {
                m_error = errno;
                return fail(what);
            }
        }
        ::unlink(m_temporary.constData());
    }
    m_temporary.clear();
    m_committed = true;
    // The new name is kept through a crash once the folder is on the disk.
    const int folder = ::open(QFile::encodeName(QFileInfo(m_path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The result is not checked: the file already stands under its name, so the write counts as
    // done even if the folder cannot be flushed.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return succeed(what);
}

FileWriter::Outcome FileWriter::fail(const QString &what)
{
    const int error = m_error;
    cancel();
    // cancel() is used here only to clean up, and its mark is taken back because the write failed
    // and was not called off.
    m_cancelled = false;
    Outcome outcome{failureOf(error), QString()};
    outcome.reason = m_refusal.isEmpty() ? reasonFor(outcome.failure, error, m_path) : m_refusal;
    // A file already there is an ordinary answer in NewOnly mode, so it is returned without a
    // warning or a notice.
    if (outcome.failure == Failure::Exists)
        return outcome;
    qWarning().noquote() << QStringLiteral("FileWriter: %1 is not written, %2; the file is left as it was")
                                .arg(m_path, outcome.reason);
    if (!what.isEmpty()) {
        const QString key = noticeKey(m_path, what);
        const QString text =
            QCoreApplication::translate("FileWriter", "%1 was not saved in %2: %3. What the file held before is "
                                                      "left as it was.")
                .arg(what, QDir::toNativeSeparators(m_path), outcome.reason);
        onMainThread([key, text] {
            UserNotifications::deliverOnce(key, QCoreApplication::translate("FileWriter", "Changes will not be kept"),
                                           text);
        });
    }
    return outcome;
}

FileWriter::Outcome FileWriter::succeed(const QString &what)
{
    if (!what.isEmpty()) {
        const QString key = noticeKey(m_path, what);
        onMainThread([key] { UserNotifications::withdraw(key); });
    }
    return {};
}

FileWriter::Outcome FileWriter::write(const QString &path, const QByteArray &bytes, const QString &what, Mode mode)
{
    FileWriter writer(path, mode);
    // The result is left to commit(), which reports a failed write through fail(). Empty bytes
    // still open the writer and produce an empty file.
    writer.write(bytes);
    return writer.commit(what);
}

FileWriter::Outcome FileWriter::writeImage(const QString &path, const QImage &image, const char *format,
                                           const QString &what)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !image.save(&buffer, format))
        return {Failure::Other, QCoreApplication::translate("FileWriter", "the picture could not be encoded")};
    return write(path, bytes, what);
}

FileWriter::Outcome FileWriter::copy(const QString &source, const QString &destination, const QString &what,
                                     Mode mode)
{
    QFile in(source);
    // The source is opened before the writer exists, so an unreadable one leaves no folder or
    // temporary file at the destination.
    if (!in.open(QIODevice::ReadOnly))
        return {Failure::Other,
                QCoreApplication::translate("FileWriter", "%1 cannot be read").arg(QDir::toNativeSeparators(source))};
    FileWriter writer(destination, mode);
    char chunk[65536];
    qint64 n = 0;
    // A source of 150000 bytes goes over in chunks of 65536, 65536 and 18928. An empty one skips
    // the loop, and commit() opens the writer itself and makes an empty file.
    while ((n = in.read(chunk, sizeof chunk)) > 0) {
        if (!writer.write(chunk, n))
            break;
    }
    // Only a read error gives a negative n, and the partial copy is then dropped. A failed write
    // leaves n above zero and reaches commit(), which reports it.
    if (n < 0) {
        writer.cancel();
        return {Failure::Other,
                QCoreApplication::translate("FileWriter", "%1 cannot be read").arg(QDir::toNativeSeparators(source))};
    }
    return writer.commit(what);
}
