/*
 * Keeps one tray icon per item and hands a click on it, with a rectangle to anchor at, to that
 * item's action. Setting an item also makes its icon the balloon fallback for notifications. The
 * factory at the end chooses between this host and the strip, then passes later tray changes on to
 * the adaptive host.
 */
#include "platform/TrayStatusItemHost.h"

#include "platform/AdaptiveStatusItemHost.h"
#include "platform/StripStatusItemHost.h"
#include "platform/TrayHostWatcher.h"
#include "platform/UserNotifications.h"

#include <QCursor>
#include <QPointer>
#include <QSystemTrayIcon>

TrayStatusItemHost::~TrayStatusItemHost()
{
    // The fallback is set through a static call, so it would outlast this host if left in place.
    UserNotifications::setFallback({});
    for (Entry &entry : m_items)
        delete entry.icon;
}

void TrayStatusItemHost::setItem(Item item, const QIcon &icon, const QString &toolTip, Action action)
{
    Entry &entry = m_items[int(item)];
    entry.action = std::move(action);
    // A second call for the same item reuses the icon and its connection, so one click still runs
    // the action once.
    if (!entry.icon) {
        entry.icon = new QSystemTrayIcon(this);
        connect(entry.icon, &QSystemTrayIcon::activated, this, [this, item](QSystemTrayIcon::ActivationReason reason) {
            if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::Context)
                return;
            const auto it = m_items.constFind(int(item));
            if (it == m_items.cend() || !it->action)
                return;
            QRect anchor = anchorRect(item);
            // Some tray hosts report no geometry: anchor at the pointer.
            if (anchor.isEmpty())
                anchor = QRect(QCursor::pos(), QSize(1, 1));
            // A copy, because the action may call setItem, which replaces the stored one while it
            // still runs.
            const Action action = it->action;
            action(anchor);
        });
    }
    entry.icon->setIcon(icon);
    entry.icon->setToolTip(toolTip);
    entry.icon->show();
    // Without a desktop notification service, a tray balloon still shows the message.
    UserNotifications::setFallback([tray = QPointer<QSystemTrayIcon>(entry.icon)](const QString &title,
                                                                               const QString &text) {
        // Deleting the icon in removeItem nulls the QPointer, so the fallback then answers false
        // instead of using a dead icon.
        if (!tray || !tray->isVisible())
            return false;
        tray->showMessage(title, text);
        return true;
    });
}

void TrayStatusItemHost::removeItem(Item item)
{
    const auto it = m_items.find(int(item));
    if (it == m_items.end())
        return;
    delete it->icon;
    m_items.erase(it);
}

bool TrayStatusItemHost::hasItem(Item item) const
{
    return m_items.contains(int(item));
}

QRect TrayStatusItemHost::anchorRect(Item item) const
{
    const auto it = m_items.constFind(int(item));
    return it == m_items.cend() ? QRect() : it->icon->geometry();
}

std::unique_ptr<StatusItemHost> StatusItemHost::createForDesktop()
{
    auto *watcher = new TrayHostWatcher;
    auto host = std::make_unique<AdaptiveStatusItemHost>(
        watcher->trayPresent() || QSystemTrayIcon::isSystemTrayAvailable(), [](bool tray) -> std::unique_ptr<StatusItemHost> {
            if (tray)
                return std::make_unique<TrayStatusItemHost>();
            return std::make_unique<StripStatusItemHost>();
        });
    // The watcher had to exist first, since its state picks the initial host; from here the host
    // owns and deletes it.
    watcher->setParent(host.get());
    QObject::connect(watcher, &TrayHostWatcher::trayPresenceChanged, host.get(),
                     &AdaptiveStatusItemHost::trayPresenceChanged);
    return host;
}
