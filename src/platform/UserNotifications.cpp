#include "platform/UserNotifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusError>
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

UserNotifications::Sender &installedPresenter()
{
    static UserNotifications::Sender presenter;
    return presenter;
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

// Shows a message in the program itself, without the service: a warning
// about the user's data in the notice presenter before the tray's balloon,
// which may have no tray to come from.
bool showWithoutService(const QString &title, const QString &text, bool warning)
{
    if (warning && installedPresenter() && installedPresenter()(title, text))
        return true;
    return installedFallback() && installedFallback()(title, text);
}

void deliverWaiting()
{
    QList<Waiting> &waiting = waitingMessages();
    for (qsizetype i = 0; i < waiting.size();) {
        const Waiting &w = waiting.at(i);
        const bool shown = installedSender() ? installedSender()(w.title, w.text)
                                             : showWithoutService(w.title, w.text, true);
        if (shown)
            waiting.removeAt(i);
        else
            ++i;
    }
}

// Asks the notification service to show the message, without waiting for its
// answer; refused runs once it is clear that no service took it (an error,
// no owner of the name, or no answer in time). False when there is no bus
// to ask.
bool sendOverSessionBus(const QString &title, const QString &text, std::function<void()> refused)
{
    static const QString service = QStringLiteral("org.freedesktop.Notifications");
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/Notifications"),
                                                      service, QStringLiteral("Notify"));
    call << QCoreApplication::applicationName() << quint32(0) << QString() << title << text << QStringList()
         << QVariantMap() << qint32(-1);
    auto *watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(call, UserNotifications::serviceTimeoutMs), app);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, app,
                     [watcher, refused = std::move(refused)] {
                         watcher->deleteLater();
                         if (!watcher->isError())
                             return;
                         qInfo("No notification service took the message (%s).",
                               qPrintable(watcher->error().message()));
                         refused();
                     });
    return true;
}
} // namespace

bool UserNotifications::deliver(const QString &title, const QString &text)
{
    if (installedSender())
        return installedSender()(title, text);
    if (sendOverSessionBus(title, text, [title, text] { showWithoutService(title, text, false); }))
        return true;
    return showWithoutService(title, text, false);
}

void UserNotifications::deliverOnce(const QString &key, const QString &title, const QString &text)
{
    if (onceKeys().contains(key))
        return;
    onceKeys().insert(key);
    const Waiting message{key, title, text};
    if (installedSender()) {
        if (!installedSender()(title, text))
            waitingMessages().append(message);
        return;
    }
    const auto withoutService = [message] {
        if (!showWithoutService(message.title, message.text, true))
            waitingMessages().append(message);
    };
    if (!sendOverSessionBus(title, text, withoutService))
        withoutService();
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

void UserNotifications::setNoticePresenter(Sender presenter)
{
    installedPresenter() = std::move(presenter);
    deliverWaiting();
}
