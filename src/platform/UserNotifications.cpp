#include "platform/UserNotifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QList>
#include <QSet>
#include <QVariantMap>

namespace {
UserNotifications::Sender &installedSender()
{
    static UserNotifications::Sender sender;
    return sender;
}

UserNotifications::Sender &installedFallback()
{
    static UserNotifications::Sender fallback;
    return fallback;
}

struct Waiting
{
    QString key;
    QString title;
    QString text;
};

// Keys of the messages told or waiting to be told in this run.
QSet<QString> &onceKeys()
{
    static QSet<QString> keys;
    return keys;
}

QList<Waiting> &waitingMessages()
{
    static QList<Waiting> waiting;
    return waiting;
}

void deliverWaiting()
{
    QList<Waiting> &waiting = waitingMessages();
    for (qsizetype i = 0; i < waiting.size();) {
        if (UserNotifications::deliver(waiting.at(i).title, waiting.at(i).text))
            waiting.removeAt(i);
        else
            ++i;
    }
}

bool sendOverSessionBus(const QString &title, const QString &text)
{
    static const QString service = QStringLiteral("org.freedesktop.Notifications");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(service))
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/Notifications"),
                                                      service, QStringLiteral("Notify"));
    call << QCoreApplication::applicationName() << quint32(0) << QString() << title << text << QStringList()
         << QVariantMap() << qint32(-1);
    // Fire and forget: the answer carries only an id we never use, and waiting
    // for it would block the interface.
    return bus.send(call);
}
} // namespace

bool UserNotifications::deliver(const QString &title, const QString &text)
{
    if (installedSender())
        return installedSender()(title, text);
    if (sendOverSessionBus(title, text))
        return true;
    return installedFallback() && installedFallback()(title, text);
}

void UserNotifications::deliverOnce(const QString &key, const QString &title, const QString &text)
{
    if (onceKeys().contains(key))
        return;
    onceKeys().insert(key);
    if (!deliver(title, text))
        waitingMessages().append({key, title, text});
}

void UserNotifications::setSender(Sender sender)
{
    installedSender() = std::move(sender);
    deliverWaiting();
}

void UserNotifications::setFallback(Sender fallback)
{
    installedFallback() = std::move(fallback);
    deliverWaiting();
}
