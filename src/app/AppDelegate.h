#pragma once

#include "platform/StatusItemHost.h"

#include <QObject>
#include <QRect>
#include <QStringList>

#include <memory>

class QWidget;

// The program's application delegate: runs the launch sequence, reacts to
// system events, opens the secondary windows, shows the menu-bar popovers
// and decides whether the program may quit.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    enum TerminateReply { TerminateCancel, TerminateNow };

    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    // The delegate of the running program; null before one exists.
    static AppDelegate *shared();

    // The menu-bar items' host; the desktop's own when none was given
    // before the launch.
    void setStatusItemHost(std::unique_ptr<StatusItemHost> host);
    StatusItemHost *statusItemHost() const { return m_statusItemHost.get(); }

    void applicationDidFinishLaunching();
    void launchSequence();
    void addAllWorldClocksOnDesktop();
    TerminateReply applicationShouldTerminate();
    // A quit asked for by the user: quits the event loop when allowed.
    void requestQuit();
    // Whatever ended the event loop, the window place and desktop clocks are
    // kept; runs the saving half of the quit rule without asking.
    void applicationWillTerminate();

    // Menu-bar popovers, anchored below a rectangle in global coordinates.
    void showStatusPopover(const QRect &anchor);
    void showWorldClockPopover(const QRect &anchor);
    void showAlarmsPopover(const QRect &anchor);

    // Secondary windows.
    void showPreferencesWindow();
    void openPreferencesToAddWorldClock();
    void openPreferencesOnAlarmsPage();
    void selectWorldClockPageAndAddClock();
    void selectAlarmsMenuItem();
    void loadWorldClockDisplayDefaults();
    void showTipInfo();
    void showInfoTipWindow();
    void showAboutWindow();
    void showHelp();
    void launchWelcomeWindow();

    void resetSettingsFromVersion1();
    void unpackHelpArchive();
    void setDockIconVisible(bool visible);
    void reloadAlarmsFromDatabase();

    void handleSystemClockChange();
    void handleWake();
    void handleScreenParametersChange();
    void handleBreakOver();

    // Creates the menu-bar items that the settings ask for, configures the
    // three popovers and creates the four outside-click monitors.
    void createStatusItems();
    void configurePopovers();
    void createEventMonitors();

    // Index = clock type; each is also the stored "kTPCurrentClockWindow".
    static const QStringList &clockWindowIdentifiers();
    // Loads the type's live settings, posts its background redraw and saves
    // while loaded; false for a type without settings (none).
    static bool refreshClockSettings(int clockType);
    // Height of the alarms popover for a number of alarms; its width is 351.
    static int alarmsPopoverHeight(int alarmCount);
    static constexpr int alarmsPopoverWidth = 351;

    // Whether the program keeps a taskbar entry (the Dock icon elsewhere).
    bool dockIconVisible() const { return m_dockIconVisible; }


private:
    void openClockWindow();
    void whatsNewCheck();
    void applyTaskbarPolicy(QWidget *window) const;
    void openPreferences(bool addWorldClock);
    void archiveDesktopClocks();

    std::unique_ptr<StatusItemHost> m_statusItemHost;
    bool m_dockIconVisible = true;
    bool m_launched = false;
};
