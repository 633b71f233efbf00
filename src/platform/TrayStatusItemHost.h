/*
 * Declares the status item host that shows its items in the system tray and keeps each icon
 * together with its click action.
 */
#pragma once

#include "platform/StatusItemHost.h"

#include <QHash>

class QSystemTrayIcon;

// Menu-bar items as system-tray icons, one per item.
class TrayStatusItemHost : public StatusItemHost
{
    Q_OBJECT
public:
    using StatusItemHost::StatusItemHost;
    ~TrayStatusItemHost() override;

    void setItem(Item item, const QIcon &icon, const QString &toolTip, Action action) override;
    void removeItem(Item item) override;
    bool hasItem(Item item) const override;
    QRect anchorRect(Item item) const override;
    bool inTray() const override { return true; }

private:
    struct Entry
    {
        QSystemTrayIcon *icon = nullptr;
        Action action;
    };
    // Keyed by int(item); setItem gives each new entry its icon, so anchorRect uses it without a
    // null check.
    QHash<int, Entry> m_items;
};
