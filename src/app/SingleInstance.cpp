#include "app/SingleInstance.h"

#include "platform/DataFolder.h"
#include "platform/FileWriter.h"
#include "platform/HomeFolder.h"
#include "platform/UserNotifications.h"
#include "storage/ObjectDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStorageInfo>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <poll.h>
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
    const QByteArray folderKey =
        QCryptographicHash::hash(resolved.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    m_socketName = QStringLiteral("Tempelo_PRO-%1-%2").arg(::getuid()).arg(QString::fromLatin1(folderKey));
}

SingleInstance::~SingleInstance()
{
    delete m_callers;
    if (m_listening >= 0)
        ::close(m_listening);
}

bool SingleInstance::claim()
{
    // Nothing is made in a home whose name does not read back, not even the
    // lock: the socket alone decides.
    if (!HomeFolder::whyNothingIsWrittenAt(m_folder).isEmpty()) {
        if (!listen()) {
            askRunningInstance();
            return false;
        }
        return true;
    }
    // The lock decides who is first; a dead holder's lock is taken over.
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() == QLockFile::LockFailedError) {
            // The holder is alive, answering or not: still starting, or
            // stuck; either way a second program must not run beside it.
            askRunningInstance();
            return false;
        }
        // No lock can be made there at all (a read-only folder, a full disk):
        // that is no other program. The socket name, which only one process
        // can listen on, decides instead.
        if (!listen()) {
            askRunningInstance();
            return false;
        }
        tellNothingIsKept();
        m_retry.start();
        return true;
    }
    listen();
    return true;
}

bool SingleInstance::listen()
{
    if (m_listening >= 0)
        return true;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return false;
    sockaddr_un address;
    const socklen_t length = singleInstanceAddress(m_socketName, &address);
    if (::bind(socket, reinterpret_cast<const sockaddr *>(&address), length) != 0 || ::listen(socket, 8) != 0) {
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
    // Held by another program, the folder takes files all the same.
    if (!m_lock->tryLock(0) && m_lock->error() != QLockFile::LockFailedError)
        return;
    m_retry.stop();
    qWarning("The lock in %s is made; the folder can be written again.", qPrintable(m_folder));
    UserNotifications::withdraw(noticeKey());
}

bool SingleInstance::askRunningInstance()
{
    sockaddr_un address;
    const socklen_t length = singleInstanceAddress(m_socketName, &address);
    QElapsedTimer waited;
    waited.start();
    // The first program may still be between taking the lock and listening.
    while (waited.elapsed() < 3000) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket < 0)
            return false;
        if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), length) == 0) {
            // Another user's program under our name is no answer.
            bool asked = false;
            if (peerIsThisUser(socket)) {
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
        ::close(socket);
        QThread::msleep(100);
    }
    return false;
}

bool SingleInstance::peerIsThisUser(int socket)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && length == sizeof peer
           && peer.uid == ::getuid();
}
