/*
 * Folds two independent signs of a tray, an X11 selection owner and a D-Bus service, into one yes
 * or no. The constructor reads both starting states without emitting, so its creator has to ask
 * trayPresent() once. Later events each replace their own half through setPresence, which emits
 * only when the combined answer flips.
 */
#include "platform/TrayHostWatcher.h"

#include "platform/SelectionOwnerWatcher.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>

namespace {
const QString kStatusNotifierWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
} // namespace

TrayHostWatcher::TrayHostWatcher(QObject *parent) : QObject(parent)
{
    auto *xTray = new SelectionOwnerWatcher("_NET_SYSTEM_TRAY_S", this);
    m_xTray = xTray->isOwned();
    connect(xTray, &SelectionOwnerWatcher::ownedChanged, this,
            [this](bool owned) { setPresence(owned, m_statusNotifierTray); });
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        auto *watcher = new QDBusServiceWatcher(kStatusNotifierWatcher, bus,
                                                QDBusServiceWatcher::WatchForRegistration
                                                    | QDBusServiceWatcher::WatchForUnregistration,
                                                this);
        connect(watcher, &QDBusServiceWatcher::serviceRegistered, this,
                [this] { setPresence(m_xTray, true); });
        connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this,
                [this] { setPresence(m_xTray, false); });
        // Asked after the watcher is connected, so a service that registers in between is not
        // missed.
        m_statusNotifierTray = bus.interface() && bus.interface()->isServiceRegistered(kStatusNotifierWatcher);
    }
}

void TrayHostWatcher::setPresence(bool xTray, bool statusNotifierTray)
{
    // With m_xTray true, a StatusNotifier change leaves the answer true, and nothing is emitted.
    const bool before = trayPresent();
    m_xTray = xTray;
    m_statusNotifierTray = statusNotifierTray;
    if (trayPresent() != before)
        emit trayPresenceChanged(trayPresent());
}
