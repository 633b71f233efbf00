#pragma once

#include <QString>

#include <functional>

class QWidget;

// The start-up and menu-bar settings the first-run windows and Settings →
// General offer, each a plain user-defaults key. A setter stores its key and
// then asks the running program to follow at once through the application's
// commands; without them only the key changes, and the program follows at
// its next start.
//
// Start at login stands for something outside the program: every switch of
// it shows what the desktop will do (launchOnStartup) and changes it through
// setLaunchOnStartup, the one way for all of them.
class StartupSettings
{
public:
    struct LoginChange
    {
        // What the desktop does now: the switch shows this.
        bool on = false;
        // Why it is not as asked, for the user; empty when it is.
        QString message;
    };
    // Asks the user a yes-or-no question over the window of parent; true for
    // yes. Tests install their own answer.
    using Asker = std::function<bool(QWidget *parent, const QString &question, const QString &yes)>;

    StartupSettings() = delete;

    // True while an autostart entry starts the program at login, whoever
    // wrote it.
    static bool launchOnStartup();
    // Writes or removes the autostart entry. Before replacing or removing an
    // entry the program did not write, asks (over parent's window); kept,
    // nothing changes. The key is stored only once the desktop does as asked;
    // a refused change leaves it, and the message says why.
    static LoginChange setLaunchOnStartup(bool on, QWidget *parent);
    // Empty restores the dialog.
    static void setAsker(Asker asker);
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
