#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

// Tells whether a system tray host runs, for the whole life of the program:
// on X11 the owner of the screen's "_NET_SYSTEM_TRAY_S<n>" selection (a new
// owner announces itself to the root window; the owner's window is watched
// for its end), on D-Bus the StatusNotifier watcher. Both come as events on
// their own connections, so nothing wakes while nothing changes.
class TrayHostWatcher : public QObject
{
    Q_OBJECT
public:
    explicit TrayHostWatcher(QObject *parent = nullptr);
    ~TrayHostWatcher() override;

    bool trayPresent() const { return m_xTray || m_statusNotifierTray; }

signals:
    void trayPresenceChanged(bool present);

private:
    struct X11;
    void readX11Events();
    void followSelectionOwner();
    void setPresence(bool xTray, bool statusNotifierTray);

    std::unique_ptr<X11> m_x;
    bool m_xTray = false;
    bool m_statusNotifierTray = false;
};
