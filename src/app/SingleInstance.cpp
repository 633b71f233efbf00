#include "app/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

namespace {
const QByteArray activateMessage = QByteArrayLiteral("activate\n");
}

SingleInstance::SingleInstance(const QString &folder, QObject *parent) : QObject(parent)
{
    QString base = folder;
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    m_socketPath = QDir(base).filePath(QStringLiteral("Tempelo_PRO.socket"));
    m_lock = std::make_unique<QLockFile>(m_socketPath + QStringLiteral(".lock"));
    m_lock->setStaleLockTime(0);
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
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath))
        return true;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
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
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(500)) {
            socket.write(activateMessage);
            socket.waitForBytesWritten(500);
            socket.waitForDisconnected(500);
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}
