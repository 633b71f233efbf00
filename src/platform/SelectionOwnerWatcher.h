#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

// Tells whether an X11 manager selection of the default screen has an owner
// ("_NET_SYSTEM_TRAY_S<n>" for a tray, "_NET_WM_CM_S<n>" for a compositor),
// for as long as it lives: a new owner announces itself to the root window,
// the owner's window is watched for its end. Both come as events on a
// connection of our own, so nothing wakes while nothing changes. Off X11 the
// selection never has an owner.
class SelectionOwnerWatcher : public QObject
{
    Q_OBJECT
public:
    // `prefix` is the selection's name without the screen number.
    explicit SelectionOwnerWatcher(const QByteArray &prefix, QObject *parent = nullptr);
    ~SelectionOwnerWatcher() override;

    bool isOwned() const { return m_owned; }

signals:
    void ownedChanged(bool owned);

private:
    struct X11;
    void readEvents();
    void followOwner();

    std::unique_ptr<X11> m_x;
    bool m_owned = false;
};
