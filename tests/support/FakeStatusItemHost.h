/*
 * Records the items set and removed in a map, which a test can read or use to trigger an item's
 * action.
 */
#pragma once

#include "platform/StatusItemHost.h"

#include <QMap>

// Menu-bar items kept in memory; a click is a call with the item's fixed place.
class FakeStatusItemHost : public StatusItemHost
{
public:
    struct Entry
    {
        QIcon icon;
        QString toolTip;
        Action action;
    };

    void setItem(Item item, const QIcon &icon, const QString &toolTip, Action action) override
    {
        items[int(item)] = Entry{icon, toolTip, std::move(action)};
    }
    void removeItem(Item item) override { items.remove(int(item)); }
    bool hasItem(Item item) const override { return items.contains(int(item)); }
    // Places are 30 apart and 24 wide, so neighbours never overlap: value 2 starts at x = 540.
    QRect anchorRect(Item item) const override { return QRect(600 - 30 * int(item), 0, 24, 24); }
    bool inTray() const override { return tray; }

    void click(Item item)
    {
        // A copy, so the action may remove its own item while running; an absent item gives an
        // empty one.
        const Action action = items.value(int(item)).action;
        if (action)
            action(anchorRect(item));
    }

    QMap<int, Entry> items;
    bool tray = true;
};
