#pragma once

#include <functional>

// The start-up and menu-bar settings the first-run windows offer, each a
// plain user-defaults key. A setter stores its key and then asks the running
// program to follow at once through the application's commands; without
// them only the key changes, and the program follows at its next start.
class StartupSettings
{
public:

    StartupSettings() = delete;

    static bool launchOnStartup();
    // The state in force afterwards: a registration that failed leaves
    // start-at-login off, stored so.
    static bool setLaunchOnStartup(bool on);
    // "DockIconIsHidden" is true while the taskbar entry is shown.
    static bool dockIconHidden();
    static void setDockIconHidden(bool hidden);
    static bool blackAndWhiteIcons();
    static void setBlackAndWhiteIcons(bool on);
    static bool alarmsOnStatusBar();
    static void setAlarmsOnStatusBar(bool on);
    static bool worldClockOnStatusBar();
    static void setWorldClockOnStatusBar(bool on);

    static void showStatusPopover();
};
