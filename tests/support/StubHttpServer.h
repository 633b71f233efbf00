#pragma once

// A loopback HTTP server that answers every request with one canned reply,
// or never (an empty reply); all at once, or a byte at a time as a server on
// a dying line would.

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace tempelo_test {

class StubHttpServer : public QObject
{
public:
    explicit StubHttpServer(QByteArray reply) : m_reply(std::move(reply))
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++m_connections;
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    if (m_dripMs > 0) {
                        drip(socket);
                        return;
                    }
                    if (!m_reply.isEmpty())
                        socket->write(m_reply);
                    socket->flush();
                });
            }
        });
    }
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    // Whether anyone connects within `ms`: one that came already is seen at once.
    bool contactedWithin(int ms)
    {
        return QTest::qWaitFor([this] { return m_connections > 0 || m_server.hasPendingConnections(); }, ms);
    }
    // Sends the reply one byte every `ms` milliseconds.
    void dripEvery(int ms) { m_dripMs = ms; }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()) + path);
    }

    static QByteArray response(const QByteArray &status, const QByteArray &body)
    {
        return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    void drip(QTcpSocket *socket)
    {
        if (socket->property("dripping").toBool())
            return;
        socket->setProperty("dripping", true);
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [this, socket, timer, sent = qsizetype(0)]() mutable {
            if (sent >= m_reply.size() || socket->state() != QAbstractSocket::ConnectedState) {
                timer->stop();
                return;
            }
            socket->write(m_reply.mid(sent++, 1));
            socket->flush();
        });
        timer->start(m_dripMs);
    }

    QTcpServer m_server;
    QByteArray m_reply;
    int m_dripMs = 0;
    int m_connections = 0;
};

} // namespace tempelo_test
