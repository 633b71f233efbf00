#pragma once

#include <QObject>

// Tells whether a system tray host runs, for the whole life of the program:
// on X11 the owner of the screen's "_NET_SYSTEM_TRAY_S<n>" selection, on
// D-Bus the StatusNotifier watcher. Both come as events on their own
// connections, so nothing wakes while nothing changes.
class TrayHostWatcher : public QObject
{
    Q_OBJECT
public:
    explicit TrayHostWatcher(QObject *parent = nullptr);

    bool trayPresent() const { return m_xTray || m_statusNotifierTray; }

signals:
    void trayPresenceChanged(bool present);

private:
    void setPresence(bool xTray, bool statusNotifierTray);

    bool m_xTray = false;
    bool m_statusNotifierTray = false;
};
