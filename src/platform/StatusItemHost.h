#pragma once

#include <QIcon>
#include <QObject>
#include <QRect>

#include <functional>
#include <memory>

// Where the program's menu-bar items live: the system tray when the desktop
// has one, else a small always-on-top strip holding the same buttons.
class StatusItemHost : public QObject
{
    Q_OBJECT
public:
    enum class Item { Menu, WorldClock, Alarms };
    // Called on a click with the item's place on screen (global coordinates).
    using Action = std::function<void(const QRect &anchor)>;

    using QObject::QObject;

    // Creates the item, or gives an existing one a new image and action.
    virtual void setItem(Item item, const QIcon &icon, const QString &toolTip, Action action) = 0;
    virtual void removeItem(Item item) = 0;
    virtual bool hasItem(Item item) const = 0;
    // The item's place on screen; empty when it has none (yet).
    virtual QRect anchorRect(Item item) const = 0;
    // True while the items stand in the system tray, false in the strip.
    virtual bool inTray() const = 0;

    // The tray while a tray host runs, else the strip, following the tray as
    // it comes and goes.
    static std::unique_ptr<StatusItemHost> createForDesktop();

signals:
    // The items now live elsewhere (tray or strip): anything anchored to
    // their old places, such as an open popover, should close.
    void itemsMoved();
};
