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
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStorageInfo>
#include <QThread>

#include <sys/socket.h>
#include <unistd.h>

namespace {
const QByteArray activateMessage = QByteArrayLiteral("activate\n");
}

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
    if (m_server)
        m_server->close();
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
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (!m_server->listen(m_socketName))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            // Any user may reach a name in the abstract namespace.
            if (!peerIsThisUser(*socket)) {
                socket->abort();
                continue;
            }
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->bytesAvailable() > 64) {
                    socket->abort();
                    return;
                }
                if (socket->canReadLine() && socket->readLine() == activateMessage) {
                    emit activationRequested();
                    socket->disconnectFromServer();
                }
            });
        }
    });
    return true;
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
    QElapsedTimer waited;
    waited.start();
    // The first program may still be between taking the lock and listening.
    while (waited.elapsed() < 3000) {
        QLocalSocket socket;
        socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
        socket.connectToServer(m_socketName);
        if (socket.waitForConnected(500)) {
            // Another user's program under our name is no answer.
            if (!peerIsThisUser(socket))
                return false;
            socket.write(activateMessage);
            socket.waitForBytesWritten(500);
            socket.waitForDisconnected(500);
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

bool SingleInstance::peerIsThisUser(const QLocalSocket &socket)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0
           && length == sizeof peer && peer.uid == ::getuid();
}
