#pragma once

#include "platform/StatusItemHost.h"

#include <QTimer>

#include <vector>

// The menu-bar items wherever they can live now: in the system tray while a
// tray host runs, else in the strip. It keeps every item (image, tooltip,
// action, order) itself, so when the tray comes or goes the items are made
// again in the new place, the same as before.
class AdaptiveStatusItemHost : public StatusItemHost
{
    Q_OBJECT
public:
    // Makes the host of one place: the tray when `tray` is true, else the strip.
    using Factory = std::function<std::unique_ptr<StatusItemHost>(bool tray)>;

    AdaptiveStatusItemHost(bool trayPresent, Factory factory, QObject *parent = nullptr);
    ~AdaptiveStatusItemHost() override;

    void setItem(Item item, const QIcon &icon, const QString &toolTip, Action action) override;
    void removeItem(Item item) override;
    bool hasItem(Item item) const override;
    QRect anchorRect(Item item) const override;

    // A tray came or went. The move waits a moment, so a panel that
    // restarts moves the items once, not twice.
    void trayPresenceChanged(bool present);
    // Moves the items now when the place differs from where they are.
    void setTrayPresent(bool present);
    bool inTray() const override { return m_inTray; }
    StatusItemHost *current() const { return m_current.get(); }

    static constexpr int settleMilliseconds = 250;

private:
    struct Record
    {
        Item item;
        QIcon icon;
        QString toolTip;
        Action action;
    };

    Factory m_factory;
    std::unique_ptr<StatusItemHost> m_current;
    std::vector<Record> m_records;
    bool m_inTray;
    bool m_wanted;
    QTimer m_settle;
};
