#pragma once

#include "app/StatusPopovers.h"
#include "ui/windows/TaskbarPolicy.h"

#include <QObject>
#include <QRect>
#include <QStringList>

#include <memory>

class PreferencesNavigation;
class StatusItemHost;
class TipPresenter;
class WhatsNewPresenter;

// The program's application delegate: runs the launch sequence, reacts to
// system events and decides whether the program may quit. The menu-bar
// popovers, the preferences window, the tip panel and the what's-new window
// are parts it owns; its methods of the same names reach them, so callers
// need to know only the delegate.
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
    StatusItemHost *statusItemHost() const { return m_popovers.host(); }

    void applicationDidFinishLaunching();
    void launchSequence();
    void addAllWorldClocksOnDesktop();
    TerminateReply applicationShouldTerminate();
    // A quit asked for by the user: quits the event loop when allowed.
    void requestQuit();
    // True once requestQuit() has ended the event loop.
    bool quitWasRequested() const { return m_quitRequested; }
    // Whatever ended the event loop, the window place and desktop clocks are
    // kept; runs the saving half of the quit rule without asking.
    void applicationWillTerminate();

    // Menu-bar popovers, anchored below a rectangle in global coordinates.
    // The main menu opened by a key comes with its first row lit.
    void showStatusPopover(const QRect &anchor, bool byKeyboard = false);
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
    // Gives the database what ships and it lacks (see ShippedData). Put off
    // while another program holds the file, and tried again once it is free;
    // skipped for this start when the disk is full.
    void fillInShippedData();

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
    static int alarmsPopoverHeight(int alarmCount) { return StatusPopovers::alarmsPopoverHeight(alarmCount); }
    static constexpr int alarmsPopoverWidth = StatusPopovers::alarmsPopoverWidth;

    // Whether the program keeps a taskbar entry (the Dock icon elsewhere).
    bool dockIconVisible() const { return TaskbarPolicy::shared().entryVisible(); }

private:
    // Launch steps that need the delegate; the others are the source file's own.
    void followSystemEvents();
    // The database that was waited for turned to the user's file (or a copy
    // of it): what was read from the stand-in is read again.
    void followDatabaseAvailability();
    void installDataFiles();
    void openClockWindow();
    void applyStoredTaskbarSetting();
    void setUpMenuBar();
    void restoreDesktopWorldClocksSoon();

    void archiveDesktopClocks();

    StatusPopovers m_popovers;
    std::unique_ptr<TipPresenter> m_tips;
    std::unique_ptr<PreferencesNavigation> m_preferences;
    std::unique_ptr<WhatsNewPresenter> m_whatsNew;
    bool m_launched = false;
    bool m_quitRequested = false;
    // The shipped-data fill-in waits for another program's lock to end.
    bool m_shippedDataPutOff = false;
};
