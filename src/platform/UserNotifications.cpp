#include "platform/UserNotifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusError>
#include <QList>
#include <QHash>
#include <QTimer>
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

UserNotifications::Withdrawer &senderWithdrawer()
{
    static UserNotifications::Withdrawer withdrawer;
    return withdrawer;
}

UserNotifications::Withdrawer &presenterWithdrawer()
{
    static UserNotifications::Withdrawer withdrawer;
    return withdrawer;
}

// Where a told notice went, so that it can be taken back.
enum class Route { Waiting, Sender, Bus, Presenter, Fallback };

struct Told
{
    QString title;
    QString text;
    Route route = Route::Waiting;
    // The service's id of the notice, once it answered.
    uint busId = 0;
    // Tells this telling apart from an earlier one of the same key, withdrawn
    // before the service or the presenter answered it.
    quint64 serial = 0;
};

QHash<QString, Told> &toldNotices()
{
    static QHash<QString, Told> told;
    return told;
}

quint64 nextSerial()
{
    static quint64 serial = 0;
    return ++serial;
}

void setRoute(const QString &key, quint64 serial, Route route, uint busId = 0)
{
    const auto it = toldNotices().find(key);
    if (it == toldNotices().end() || it->serial != serial)
        return;
    it->route = route;
    it->busId = busId;
}

void closeOnBus(uint id)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || id == 0)
        return;
    static const QString service = QStringLiteral("org.freedesktop.Notifications");
    QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/Notifications"),
                                                      service, QStringLiteral("CloseNotification"));
    call << id;
    bus.asyncCall(call, UserNotifications::serviceTimeoutMs);
}

struct Waiting
{
    QString key;
    QString title;
    QString text;
};

QList<Waiting> &waitingMessages()
{
    static QList<Waiting> waiting;
    return waiting;
}

int &plainNoticeDuration()
{
    static int ms = UserNotifications::plainNoticeMs;
    return ms;
}

// Shows a message in the program itself, without the service: a warning
// about the user's data in the notice presenter before the tray's balloon,
// which may have no tray to come from; any other message in the balloon,
// else, with no tray either, in the notice presenter for as long as a
// balloon would show it.
bool showWithoutService(const QString &title, const QString &text, bool warning)
{
    if (warning && installedPresenter() && installedPresenter()(title, text))
        return true;
    if (installedFallback() && installedFallback()(title, text))
        return true;
    if (warning || !installedPresenter() || !installedPresenter()(title, text))
        return false;
    if (QCoreApplication *app = QCoreApplication::instance()) {
        QTimer::singleShot(plainNoticeDuration(), app, [title, text] {
            if (presenterWithdrawer())
                presenterWithdrawer()(title, text);
        });
    }
    return true;
}

// The route a warning shown without the service took.
Route routeWithoutService(const QString &title, const QString &text)
{
    if (installedPresenter() && installedPresenter()(title, text))
        return Route::Presenter;
    if (installedFallback() && installedFallback()(title, text))
        return Route::Fallback;
    return Route::Waiting;
}

void deliverWaiting()
{
    QList<Waiting> &waiting = waitingMessages();
    for (qsizetype i = 0; i < waiting.size();) {
        const Waiting w = waiting.at(i);
        const Route route = installedSender() ? (installedSender()(w.title, w.text) ? Route::Sender : Route::Waiting)
                                              : routeWithoutService(w.title, w.text);
        if (route != Route::Waiting) {
            waiting.removeAt(i);
            if (const auto it = toldNotices().find(w.key); it != toldNotices().end())
                setRoute(w.key, it->serial, route);
        } else {
            ++i;
        }
    }
}

// Asks the notification service to show the message, without waiting for its
// answer; refused runs once it is clear that no service took it (an error,
// no owner of the name, or no answer in time). False when there is no bus
// to ask.
bool sendOverSessionBus(const QString &title, const QString &text, std::function<void()> refused,
                        std::function<void(uint)> answered = {})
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
                     [watcher, refused = std::move(refused), answered = std::move(answered)] {
                         watcher->deleteLater();
                         if (!watcher->isError()) {
                             const QList<QVariant> reply = watcher->reply().arguments();
                             if (answered)
                                 answered(reply.isEmpty() ? 0 : reply.first().toUInt());
                             return;
                         }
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
    if (toldNotices().contains(key))
        return;
    const quint64 serial = nextSerial();
    toldNotices().insert(key, Told{title, text, Route::Waiting, 0, serial});
    const Waiting message{key, title, text};
    if (installedSender()) {
        if (installedSender()(title, text))
            setRoute(key, serial, Route::Sender);
        else
            waitingMessages().append(message);
        return;
    }
    const auto withoutService = [message, serial] {
        // Withdrawn before the service answered: nothing to show.
        const auto it = toldNotices().find(message.key);
        if (it == toldNotices().end() || it->serial != serial)
            return;
        const Route route = routeWithoutService(message.title, message.text);
        if (route == Route::Waiting)
            waitingMessages().append(message);
        else
            setRoute(message.key, serial, route);
    };
    const auto answered = [key, serial](uint id) {
        const auto it = toldNotices().find(key);
        if (it == toldNotices().end() || it->serial != serial)
            closeOnBus(id);
        else
            setRoute(key, serial, Route::Bus, id);
    };
    if (sendOverSessionBus(title, text, withoutService, answered))
        setRoute(key, serial, Route::Bus);
    else
        withoutService();
}

void UserNotifications::withdraw(const QString &key)
{
    const auto it = toldNotices().find(key);
    if (it == toldNotices().end())
        return;
    const Told told = *it;
    toldNotices().erase(it);
    waitingMessages().removeIf([&key](const Waiting &w) { return w.key == key; });
    switch (told.route) {
    case Route::Sender:
        if (senderWithdrawer())
            senderWithdrawer()(told.title, told.text);
        break;
    case Route::Bus:
        // Not answered yet: closed once the id comes (see deliverOnce).
        closeOnBus(told.busId);
        break;
    case Route::Presenter:
        if (presenterWithdrawer())
            presenterWithdrawer()(told.title, told.text);
        break;
    case Route::Fallback:
    case Route::Waiting:
        // A balloon goes by itself.
        break;
    }
}

bool UserNotifications::isTold(const QString &key)
{
    return toldNotices().contains(key);
}

bool UserNotifications::isOnItsWay(const QString &key)
{
    const auto it = toldNotices().constFind(key);
    return it != toldNotices().cend() && it->route == Route::Bus && it->busId == 0;
}

void UserNotifications::setSender(Sender sender, Withdrawer withdrawer)
{
    installedSender() = std::move(sender);
    senderWithdrawer() = std::move(withdrawer);
    deliverWaiting();
}

void UserNotifications::setFallback(Sender fallback)
{
    installedFallback() = std::move(fallback);
    deliverWaiting();
}

void UserNotifications::setPlainNoticeDuration(int ms)
{
    plainNoticeDuration() = ms > 0 ? ms : plainNoticeMs;
}

void UserNotifications::setNoticePresenter(Sender presenter, Withdrawer withdrawer)
{
    installedPresenter() = std::move(presenter);
    presenterWithdrawer() = std::move(withdrawer);
    deliverWaiting();
}
