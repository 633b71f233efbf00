#include "app/SingleInstance.h"

#include "platform/DataFolder.h"
#include "platform/FileWriter.h"
#include "platform/HomeFolder.h"
#include "platform/UserNotifications.h"
#include "storage/ObjectDatabase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const QByteArray activateMessage = QByteArrayLiteral("activate\n");
// The first program's answers: it heard and comes forward, or it could not
// start either (its reason follows on the line).
const QByteArray singleInstanceHeard = QByteArrayLiteral("heard\n");
const QByteArray singleInstanceCannotStart = QByteArrayLiteral("cannot-start ");
// A caller that says nothing for this long is let go.
constexpr int singleInstanceCallerWaitMs = 1000;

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
    if (m_answering.joinable()) {
        const char end = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wake[1], &end, 1);
        m_answering.join();
    }
    for (const int fd : m_wake)
        if (fd >= 0)
            ::close(fd);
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
        qint64 listener = 0;
        QString earlierReason;
        switch (askRunningInstance(&listener, &earlierReason)) {
        case Answer::Heard:
            return false;
        case Answer::CannotStart:
            m_refusal = earlierReason.isEmpty()
                            ? QCoreApplication::translate("SingleInstance",
                                                          "An earlier start of Tempelo PRO on the files in %1 could "
                                                          "not run, and its notice says why.")
                                  .arg(QDir::toNativeSeparators(m_folder))
                            : earlierReason;
            m_refusalShownElsewhere = true;
            return false;
        case Answer::Silent:
            m_refusal = listener > 0
                            ? QCoreApplication::translate("SingleInstance",
                                                          "Tempelo PRO runs on the files in %1 (process %2), but "
                                                          "does not answer. Should it not come forward, end that "
                                                          "process, then start Tempelo PRO again.")
                                  .arg(QDir::toNativeSeparators(m_folder))
                                  .arg(listener)
                            : QCoreApplication::translate("SingleInstance",
                                                          "A program holds the name by which Tempelo PRO finds "
                                                          "itself for the files in %1, but does not answer. End "
                                                          "it, then start Tempelo PRO again.")
                                  .arg(QDir::toNativeSeparators(m_folder));
            return false;
        case Answer::NobodyOfThisUser:
            break;
        }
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
        answerWithRefusal();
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
    // Answered from a thread of its own: a program still starting, or whose
    // interface is busy, has heard all the same, and comes forward once it
    // can.
    if (::pipe2(m_wake, O_CLOEXEC) == 0)
        m_answering = std::thread([this] { answerCallers(); });
    return true;
}

void SingleInstance::answerCallers()
{
    for (;;) {
        pollfd watched[2] = {{m_listening, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (watched[1].revents != 0)
            return;
        for (;;) {
            const int caller = ::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (caller < 0)
                break;
            answerCaller(caller);
            ::close(caller);
        }
    }
}

void SingleInstance::answerCaller(int caller)
{
    // Any user may reach a name in the abstract namespace.
    if (!peerIsThisUser(caller))
        return;
    QByteArray received;
    // A caller that sends more than the message, or too slowly, is no
    // caller of ours.
    while (!received.contains('\n') && received.size() <= 64) {
        if (!singleInstanceWait(caller, POLLIN, singleInstanceCallerWaitMs))
            return;
        char buffer[65];
        const ssize_t n = ::read(caller, buffer, sizeof buffer);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0)
            return;
        received.append(buffer, qsizetype(n));
    }
    if (received != activateMessage)
        return;
    QByteArray answer = singleInstanceHeard;
    {
        const std::lock_guard locked(m_answerLock);
        if (!m_answeredRefusal.isEmpty())
            answer = singleInstanceCannotStart + m_answeredRefusal.simplified().toUtf8().left(3000) + '\n';
    }
    (void)::send(caller, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL);
    QMetaObject::invokeMethod(this, [this] { emit activationRequested(); }, Qt::QueuedConnection);
}

void SingleInstance::answerWithRefusal()
{
    const std::lock_guard locked(m_answerLock);
    m_answeredRefusal = m_refusal;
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

SingleInstance::Answer SingleInstance::askRunningInstance(qint64 *listener, QString *reason)
{
    *listener = 0;
    sockaddr_un address;
    const socklen_t length = singleInstanceAddress(m_socketName, &address);
    // Never blocking: a listener that takes no calls fills its queue, and a
    // connect to it would wait for good.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return Answer::NobodyOfThisUser;
    const auto closeSocket = qScopeGuard([socket] { ::close(socket); });
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), length) != 0)
        return errno == EAGAIN ? Answer::Silent : Answer::NobodyOfThisUser;
    // Another user's program under our name is no answer.
    if (!peerIsThisUser(socket, listener))
        return Answer::NobodyOfThisUser;
    if (::send(socket, activateMessage.constData(), size_t(activateMessage.size()), MSG_NOSIGNAL)
        != activateMessage.size())
        return Answer::Silent;
    QByteArray answer;
    QDeadlineTimer deadline(answerWaitMs);
    while (!answer.contains('\n') && answer.size() < 4096) {
        if (!singleInstanceWait(socket, POLLIN, int(deadline.remainingTime())))
            return Answer::Silent;
        char buffer[1024];
        const ssize_t n = ::read(socket, buffer, sizeof buffer);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        // Closed without a word: a program of an earlier build, which closed
        // once it had heard.
        if (n == 0 && answer.isEmpty())
            return Answer::Heard;
        if (n <= 0)
            return Answer::Silent;
        answer.append(buffer, qsizetype(n));
    }
    if (answer == singleInstanceHeard)
        return Answer::Heard;
    if (answer.startsWith(singleInstanceCannotStart) && answer.endsWith('\n')) {
        *reason = QString::fromUtf8(answer.sliced(singleInstanceCannotStart.size()).chopped(1));
        return Answer::CannotStart;
    }
    return Answer::Silent;
}

bool SingleInstance::peerIsThisUser(int socket, qint64 *pid)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    const bool known = ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && length == sizeof peer;
    if (pid)
        *pid = known ? qint64(peer.pid) : 0;
    return known && peer.uid == ::getuid();
}
