#pragma once

#include <QRect>

#include <memory>

class StatusItemHost;

// The menu-bar items and the three popovers they open. It makes the items
// the settings ask for, fills and colours the popovers, and gives each
// popover (and the desktop clocks' info popover) an outside-click watch:
// showing a popover starts its watch, and the click that closes it ends it.
class StatusPopovers
{
public:
    StatusPopovers();
    ~StatusPopovers();

    // The items' host; the desktop's own is made when the items are created
    // without one.
    void setHost(std::unique_ptr<StatusItemHost> host);
    StatusItemHost *host() const { return m_host.get(); }

    void createStatusItems();
    void configurePopovers();
    void createEventMonitors();

    // Each popover opens below a rectangle in global coordinates; the main
    // menu opened by a key comes with its first row lit.
    void showStatusPopover(const QRect &anchor, bool byKeyboard = false);
    void showWorldClockPopover(const QRect &anchor);
    void showAlarmsPopover(const QRect &anchor);

    // The alarms popover grows with the alarms it lists, up to five rows.
    static int alarmsPopoverHeight(int alarmCount);
    static constexpr int alarmsPopoverWidth = 351;

private:
    std::unique_ptr<StatusItemHost> m_host;
};
