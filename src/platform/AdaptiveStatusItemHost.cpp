/*
 * Passes each status-item call to the current host and records what it was given, so a new host
 * can be filled from the records. Tray changes pass through a single-shot timer into
 * setTrayPresent(), which swaps the hosts.
 */
#include "platform/AdaptiveStatusItemHost.h"

#include <algorithm>

// Members initialise in declaration order, so m_factory is ready when it makes the first host.
AdaptiveStatusItemHost::AdaptiveStatusItemHost(bool trayPresent, Factory factory, QObject *parent)
    : StatusItemHost(parent), m_factory(std::move(factory)), m_current(m_factory(trayPresent)), m_inTray(trayPresent),
      m_wanted(trayPresent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, [this] { setTrayPresent(m_wanted); });
}

AdaptiveStatusItemHost::~AdaptiveStatusItemHost() = default;

void AdaptiveStatusItemHost::setItem(Item item, const QIcon &icon, const QString &toolTip, Action action)
{
    // An item set again is updated in place and keeps its position in the order.
    auto it = std::find_if(m_records.begin(), m_records.end(), [item](const Record &r) { return r.item == item; });
    if (it == m_records.end())
        it = m_records.insert(m_records.end(), Record{item, {}, {}, {}});
    it->icon = icon;
    it->toolTip = toolTip;
    // Copied here before the move below empties `action`.
    it->action = action;
    m_current->setItem(item, icon, toolTip, std::move(action));
}

void AdaptiveStatusItemHost::removeItem(Item item)
{
    std::erase_if(m_records, [item](const Record &r) { return r.item == item; });
    m_current->removeItem(item);
}

bool AdaptiveStatusItemHost::hasItem(Item item) const
{
    return m_current->hasItem(item);
}

QRect AdaptiveStatusItemHost::anchorRect(Item item) const
{
    return m_current->anchorRect(item);
}

void AdaptiveStatusItemHost::trayPresenceChanged(bool present)
{
    m_wanted = present;
    // Each change restarts the wait: gone and back within 250 ms leaves the wanted place equal to
    // the present one, and nothing moves.
    m_settle.start();
}

void AdaptiveStatusItemHost::setTrayPresent(bool present)
{
    m_settle.stop();
    m_wanted = present;
    if (present == m_inTray)
        return;
    // The old place goes first, so the tray icons and the strip never show
    // side by side; the new one is made fresh, so a restarted tray gets its
    // icons again.
    m_current.reset();
    m_current = m_factory(present);
    m_inTray = present;
    for (const Record &r : m_records)
        m_current->setItem(r.item, r.icon, r.toolTip, r.action);
    // Emitted after the refill, so a listener asking for anchorRect() reaches the new host.
    emit itemsMoved();
}
