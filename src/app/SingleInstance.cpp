#include "app/SingleInstance.h"

#include "platform/DataFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <sys/socket.h>
#include <unistd.h>

namespace {
const QByteArray activateMessage = QByteArrayLiteral("activate\n");
}

SingleInstance::SingleInstance(const QString &folder, QObject *parent) : QObject(parent)
{
    const QString base = folder.isEmpty() ? DataFolder::path() : folder;
    QDir().mkpath(base);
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
    // The lock decides who is first; a dead holder's lock is taken over.
    if (!m_lock->tryLock(0)) {
        if (askRunningInstance())
            return false;
        // The holder is alive but not answering: it is still starting, or
        // stuck; either way a second program must not run beside it.
        return false;
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (!m_server->listen(m_socketName))
        return true;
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
