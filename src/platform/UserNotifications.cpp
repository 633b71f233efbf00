#include "platform/UserNotifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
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

void UserNotifications::setSender(Sender sender)
{
    installedSender() = std::move(sender);
}

void UserNotifications::setFallback(Sender fallback)
{
    installedFallback() = std::move(fallback);
}
