#include "app/SingleInstance.h"

#include "platform/DataFolder.h"
#include "platform/FileWriter.h"
#include "platform/HomeFolder.h"
#include "platform/UserNotifications.h"
#include "storage/ObjectDatabase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStorageInfo>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const QByteArray activateMessage = QByteArrayLiteral("activate\n");

// The address of `name` in the abstract namespace: a leading NUL, no file.
socklen_t singleInstanceAddress(const QString &name, sockaddr_un *address)
{
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    const QByteArray bytes = name.toUtf8().left(int(sizeof address->sun_path) - 1);
    std::memcpy(address->sun_path + 1, bytes.constData(), size_t(bytes.size()));
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(bytes.size()));
}

// Waits up to `ms` for `events` on `socket`; false on time-out or error.
bool singleInstanceWait(int socket, short events, int ms)
{
    pollfd watched{socket, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&watched, 1, ms);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// The user's login name, else their number.
QString userName(uint uid)
{
    passwd entry{};
    passwd *found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(uid_t(uid), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

// What a lock left behind says of its holder, for the log.
QString lockHolder(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("it cannot be read");
    const QByteArray head = file.read(64);
    if (head.isEmpty())
        return QStringLiteral("it is empty");
    bool isNumber = false;
    const qint64 pid = head.left(head.indexOf('\n')).trimmed().toLongLong(&isNumber);
    if (!isNumber || pid <= 0)
        return QStringLiteral("it names no process");
    return QStringLiteral("process %1 no longer holds these files").arg(pid);
}
} // namespace

SingleInstance::SingleInstance(const QString &folder, QObject *parent) : QObject(parent)
{
    const QString base = folder.isEmpty() ? DataFolder::path() : folder;
    m_folder = base;
    FileWriter::makeFolders(base);
    m_retry.setInterval(ObjectDatabase::retryInterval);
    connect(&m_retry, &QTimer::timeout, this, &SingleInstance::retryLock);
    m_lock = std::make_unique<QLockFile>(QDir(base).filePath(QStringLiteral("Tempelo_PRO.lock")));
    m_lock->setStaleLockTime(0);
    // The runtime folder differs between sessions of one home, so the socket
    // is found by name: in the abstract namespace, after the user and the
    // folder as the file system resolves it.
    QString resolved = QFileInfo(base).canonicalFilePath();
    if (resolved.isEmpty())
        resolved = QDir::cleanPath(QDir(base).absolutePath());
    m_folderKey = QString::fromLatin1(
        QCryptographicHash::hash(resolved.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    m_socketName = socketNameFor(::getuid());
}

SingleInstance::~SingleInstance()
{
    // The lock goes before the name: a start that finds the name free finds
    // no lock of this program's either.
    if (m_lock->isLocked())
        m_lock->unlock();
    delete m_callers;
    if (m_listening >= 0)
        ::close(m_listening);
}

QString SingleInstance::socketNameFor(uint uid) const
{
    return QStringLiteral("Tempelo_PRO-%1-%2").arg(uid).arg(m_folderKey);
}

bool SingleInstance::claim()
{
    m_refusal.clear();
    // Whoever listens on the name runs for these files, and is asked to come
    // forward. One that is just quitting leaves the name free a moment later.
    for (int round = 0; !listen(); ++round) {
        if (m_listenError != EADDRINUSE) {
            m_refusal = QCoreApplication::translate("SingleInstance",
                                                    "The socket by which a later start finds this one cannot be "
                                                    "made: %1.")
                            .arg(QString::fromLocal8Bit(std::strerror(m_listenError)));
            return false;
        }
        if (askRunningInstance())
            return false;
        if (round == nameRounds) {
            m_refusal = QCoreApplication::translate(
                "SingleInstance", "Another user's program holds the name by which Tempelo PRO finds itself (%1).")
                            .arg(m_socketName);
            return false;
        }
        QThread::msleep(100);
    }
    // Nothing is made in a home whose name does not read back, not even the
    // lock: the socket alone decides.
    if (!HomeFolder::whyNothingIsWrittenAt(m_folder).isEmpty())
        return true;
    switch (takeLock()) {
    case LockOutcome::Made:
        return true;
    case LockOutcome::Refused:
        return false;
    case LockOutcome::FolderTakesNoFiles:
        break;
    }
    // No lock can be made there at all (a read-only folder, a full disk):
    // that is no other program, the name has told.
    tellNothingIsKept();
    m_retry.start();
    return true;
}

SingleInstance::LockOutcome SingleInstance::takeLock()
{
    // This program holds the name, so no program of this user runs on these
    // files: a lock found there is a leftover, whatever it says. (Qt's own
    // test would keep one naming no process, or a process id used again.)
    for (int tries = 0; tries < 2; ++tries) {
        if (!removeLeftLock())
            return m_refusal.isEmpty() ? LockOutcome::FolderTakesNoFiles : LockOutcome::Refused;
        if (m_lock->tryLock(0))
            return LockOutcome::Made;
        if (m_lock->error() != QLockFile::LockFailedError)
            return LockOutcome::FolderTakesNoFiles;
    }
    return LockOutcome::FolderTakesNoFiles;
}

bool SingleInstance::removeLeftLock()
{
    const QString path = m_lock->fileName();
    const QByteArray native = QFile::encodeName(path);
    const QString shown = QDir::toNativeSeparators(path);
    struct stat found {};
    if (::lstat(native.constData(), &found) != 0)
        return errno == ENOENT;
    if (S_ISDIR(found.st_mode)) {
        // An empty folder holds nothing of anyone's; one with files is kept.
        if (::rmdir(native.constData()) == 0) {
            qWarning("An empty folder stood where the lock %s belongs; it is taken over.", qPrintable(shown));
            return true;
        }
        if (errno == ENOTEMPTY || errno == EEXIST)
            m_refusal = QCoreApplication::translate("SingleInstance",
                                                    "A folder with files in it stands where its lock file %1 "
                                                    "belongs. Move that folder elsewhere, then start Tempelo PRO "
                                                    "again.")
                            .arg(shown);
        return false;
    }
    const uint owner = found.st_uid;
    if (owner != ::getuid() && otherUsersProgramAnswers(owner)) {
        m_refusal = QCoreApplication::translate("SingleInstance",
                                                "Tempelo PRO of the user %1 runs on the files in %2. Quit it "
                                                "there, then start Tempelo PRO again.")
                        .arg(userName(owner), QDir::toNativeSeparators(m_folder));
        return false;
    }
    const QString held = lockHolder(path);
    if (::unlink(native.constData()) == 0) {
        qWarning("The lock %s was left by a program that no longer runs (%s); it is taken over.", qPrintable(shown),
                 qPrintable(held));
        return true;
    }
    // A folder that takes no changes makes no lock either: the program runs
    // without one. A lock the folder keeps from this user is another's.
    if (errno == EPERM)
        m_refusal = QCoreApplication::translate("SingleInstance",
                                                "Its lock file %1 belongs to the user %2 and may not be replaced. "
                                                "Remove it as that user, then start Tempelo PRO again.")
                        .arg(shown, userName(owner));
    return false;
}

bool SingleInstance::otherUsersProgramAnswers(uint uid) const
{
    sockaddr_un address;
    const socklen_t length = singleInstanceAddress(socketNameFor(uid), &address);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    ucred peer{};
    socklen_t peerLength = sizeof peer;
    const bool answers = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), length) == 0
                         && ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &peerLength) == 0
                         && peerLength == sizeof peer && peer.uid == uid;
    ::close(socket);
    return answers;
}

bool SingleInstance::listen()
{
    if (m_listening >= 0)
        return true;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) {
        m_listenError = errno;
        return false;
    }
    sockaddr_un address;
    const socklen_t length = singleInstanceAddress(m_socketName, &address);
    if (::bind(socket, reinterpret_cast<const sockaddr *>(&address), length) != 0 || ::listen(socket, 8) != 0) {
        m_listenError = errno;
        ::close(socket);
        return false;
    }
    m_listening = socket;
    m_callers = new QSocketNotifier(qintptr(socket), QSocketNotifier::Read, this);
    connect(m_callers, &QSocketNotifier::activated, this, &SingleInstance::acceptCallers);
    return true;
}

void SingleInstance::acceptCallers()
{
    for (;;) {
        const int caller = ::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (caller < 0)
            return;
        // Any user may reach a name in the abstract namespace.
        if (!peerIsThisUser(caller)) {
            ::close(caller);
            continue;
        }
        auto *reading = new QSocketNotifier(qintptr(caller), QSocketNotifier::Read, this);
        auto received = std::make_shared<QByteArray>();
        const auto done = [reading, caller] {
            reading->setEnabled(false);
            reading->deleteLater();
            ::close(caller);
        };
        connect(reading, &QSocketNotifier::activated, this, [this, caller, received, done] {
            char buffer[65];
            const ssize_t n = ::read(caller, buffer, sizeof buffer);
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                return;
            if (n <= 0) {
                done();
                return;
            }
            received->append(buffer, qsizetype(n));
            // A caller that sends more than the message is no caller of ours.
            if (received->size() > 64) {
                done();
                return;
            }
            if (!received->contains('\n'))
                return;
            const bool asked = *received == activateMessage;
            done();
            if (asked)
                emit activationRequested();
        });
    }
}

QString SingleInstance::noticeKey() const
{
    return QStringLiteral("data-folder-unwritable:") + m_folder;
}

void SingleInstance::tellNothingIsKept() const
{
    // The settings live in a folder of their own, which tells of itself.
    QString why = QStringLiteral("no file can be made there");
    const QFileInfo folder(m_folder);
    if (folder.exists() && !folder.isDir()) {
        why = QStringLiteral("a file stands in its place");
    } else if (folder.isDir() && !folder.isWritable()) {
        why = QStringLiteral("it cannot be written");
    } else {
        const QStorageInfo disk(folder.isDir() ? m_folder : folder.absolutePath());
        if (disk.isValid() && disk.isReadOnly())
            why = QStringLiteral("its disk is read-only");
        else if (disk.isValid() && disk.bytesAvailable() < 64 * 1024)
            why = QStringLiteral("the disk is full");
    }
    qWarning("No lock can be made in %s (%s); this program runs, but themes and alarms changed now are not kept "
             "until it can be written.",
             qPrintable(m_folder), qPrintable(why));
    UserNotifications::deliverOnce(
        noticeKey(), QStringLiteral("Changes will not be kept"),
        QStringLiteral("Tempelo PRO cannot write to %1: %2. The clocks run, but themes, alarms, pictures and "
                       "interface colours changed now are not kept until the folder can be written again.")
            .arg(QDir::toNativeSeparators(m_folder), why));
}

void SingleInstance::retryLock()
{
    FileWriter::makeFolders(m_folder);
    const LockOutcome outcome = takeLock();
    if (outcome == LockOutcome::FolderTakesNoFiles)
        return;
    m_retry.stop();
    if (outcome == LockOutcome::Refused) {
        // The notice that nothing is kept stays true.
        qWarning("No lock can be made in %s: %s", qPrintable(m_folder), qPrintable(m_refusal));
        return;
    }
    qWarning("The lock in %s is made; the folder can be written again.", qPrintable(m_folder));
    UserNotifications::withdraw(noticeKey());
}

bool SingleInstance::askRunningInstance()
{
    sockaddr_un address;
    const socklen_t length = singleInstanceAddress(m_socketName, &address);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    bool asked = false;
    // Another user's program under our name is no answer.
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), length) == 0 && peerIsThisUser(socket)) {
        asked = ::send(socket, activateMessage.constData(), size_t(activateMessage.size()), MSG_NOSIGNAL)
                == activateMessage.size();
        // The first program closes once it has heard.
        char ignored = 0;
        if (asked && singleInstanceWait(socket, POLLIN, 500))
            (void)::read(socket, &ignored, 1);
    }
    ::close(socket);
    return asked;
}

bool SingleInstance::peerIsThisUser(int socket)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && length == sizeof peer
           && peer.uid == ::getuid();
}
