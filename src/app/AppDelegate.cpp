#include "app/AppDelegate.h"

#include "app/MainStoryboard.h"
#include "app/NeighbourServices.h"
#include "app/PreferencesNavigation.h"
#include "app/TipPresenter.h"
#include "app/WhatsNewPresenter.h"
#include "core/ClockNotifications.h"
#include "core/ClockTypes.h"
#include "core/Globals.h"
#include "core/LaunchDefaults.h"
#include "core/Notifications.h"
#include "core/TrackingSystem.h"
#include "core/VersionChecks.h"
#include "platform/NotificationCenter.h"
#include "platform/StatusItemHost.h"
#include "platform/SystemEvents.h"
#include "platform/UserDefaults.h"
#include "preferences/help/HelpWindow.h"
#include "preferences/menu/PrincipalMenuLogoController.h"
#include "settings/ClockTypeSettings.h"
#include "settings/ShippedData.h"
#include "storage/HelpArchive.h"
#include "storage/HelpArchiveInstall.h"
#include "storage/InterruptedSaves.h"
#include "storage/ObjectDatabase.h"
#include "ui/theme/InterfaceThemes.h"
#include "ui/theme/ToolTips.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/WindowHelpers.h"
#include "ui/windows/WindowPlacement.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

namespace {
AppDelegate *g_shared = nullptr;

UserDefaults &defaults()
{
    return UserDefaults::standard();
}

// Runs a neighbour's operation when its subsystem has installed one.
void callHook(std::function<void()> NeighbourServices::*hook)
{
    if (const auto &installed = NeighbourServices::instance().*hook)
        installed();
}

// The program always uses the light look, whatever the desktop's theme.
void useLightPalette()
{
    if (std::unique_ptr<QStyle> fusion{QStyleFactory::create(QStringLiteral("Fusion"))})
        QApplication::setPalette(fusion->standardPalette());
}

// Written back at once, so the setting exists from the first launch on.
void restoreAnchoredFlag()
{
    clockIsAnchored = defaults().boolForKey(QStringLiteral("ClockIsAchoredOnDesktop"));
    defaults().setBool(QStringLiteral("ClockIsAchoredOnDesktop"), clockIsAnchored);
}

void startBreakTime()
{
    callHook(&NeighbourServices::loadBreakTimeOptions);
    callHook(&NeighbourServices::armBreakTimer);
}

void applyStoredWindowLevel()
{
    if (QWidget *window = currentClockWindowController())
        setClockWindowLevel(window, defaults().integerForKey(QStringLiteral("ClockWindowLevelKey")));
}

void titleClockWindow()
{
    if (QWidget *window = currentClockWindowController())
        window->setWindowTitle(clockWindowTitle());
}
} // namespace

AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent), m_tips(std::make_unique<TipPresenter>()),
      m_preferences(std::make_unique<PreferencesNavigation>(TaskbarPolicy::shared(), *m_tips)),
      m_whatsNew(std::make_unique<WhatsNewPresenter>())
{
    if (!g_shared)
        g_shared = this;
    MainStoryboard::registerScenes();
}

AppDelegate::~AppDelegate()
{
    if (g_shared == this)
        g_shared = nullptr;
}

AppDelegate *AppDelegate::shared()
{
    return g_shared;
}

void AppDelegate::setStatusItemHost(std::unique_ptr<StatusItemHost> host)
{
    m_popovers.setHost(std::move(host));
}

const QStringList &AppDelegate::clockWindowIdentifiers()
{
    static const QStringList identifiers = [] {
        QStringList made;
        for (const ClockTypeRow &row : clockTypeTable())
            made << QString(row.windowIdentifier);
        return made;
    }();
    return identifiers;
}

bool AppDelegate::refreshClockSettings(int clockType)
{
    const auto type = clockTypeFromIndex(clockType);
    if (!type)
        return false;
    ClockTypeSettings::refresh(*type);
    return true;
}

void AppDelegate::applicationDidFinishLaunching()
{
    launchSequence();
}

void AppDelegate::launchSequence()
{
    if (m_launched)
        return;
    m_launched = true;

    registerDefaultSettings();
    TrackingSystem::startTracking();
    useLightPalette();
    ToolTips::install();
    m_whatsNew->rememberEarlierRun();
    resetSettingsFromVersion1();
    // (Colour dialogs show their opacity control: the controls that open them ask for it.)
    followSystemEvents();
    followDatabaseAvailability();
    installDataFiles();
    restoreAnchoredFlag();
    applySelectedInterfaceTheme();
    startBreakTime();
    openClockWindow();
    m_whatsNew->checkOnLaunch();
    unpackHelpArchive();
    callHook(&NeighbourServices::downloadLastVersionInfo);
    applyStoredTaskbarSetting();
    callHook(&NeighbourServices::setupQuotes);
    applyStoredWindowLevel();
    // The tray's world clocks and the desktop ones are drawn in the stored style.
    loadWorldClockDisplayDefaults();
    setUpMenuBar();
    restoreDesktopWorldClocksSoon();
    titleClockWindow();
    reloadAlarmsFromDatabase();
}

void AppDelegate::installDataFiles()
{
    ObjectDatabase::installDefaultDatabase();
    ObjectDatabase::installThemeImages();
    fillInShippedData();
    // Only one program runs by now, so no save of another is cut into.
    InterruptedSaves::removeLeftovers();
}

void AppDelegate::fillInShippedData()
{
    // A database already there may lack what ships (made by an earlier build
    // or by a tool): it gets the factory themes and cities, the user's rows
    // staying as they are. A handle that waits for its file gets them once
    // the file is free.
    if (ObjectDatabase::isWaiting())
        return;
    QSqlDatabase db = ObjectDatabase::shared();
    // Asked first, so that a lock another program holds costs no wait.
    if (ObjectDatabase::writeBlocker(db) == DatabaseErrors::Kind::Busy) {
        if (!m_shippedDataPutOff)
            qWarning("Another program holds the database; the shipped themes and cities are added once it is free.");
        m_shippedDataPutOff = true;
        QTimer::singleShot(ObjectDatabase::retryInterval, this, &AppDelegate::fillInShippedData);
        return;
    }
    m_shippedDataPutOff = false;
    if (ShippedData::fillIn())
        return;
    qWarning("The shipped themes and cities could not be added to the database; the next start tries again.");
    if (ObjectDatabase::writeBlocker(db) == DatabaseErrors::Kind::Full)
        ObjectDatabase::tellDiskIsFull(db.databaseName());
}

void AppDelegate::followDatabaseAvailability()
{
    NotificationCenter::defaultCenter().addObserver(this, QString(ObjectDatabase::availabilityChanged),
                                                    [this](const Notification &) {
                                                        reloadAlarmsFromDatabase();
                                                        fillInShippedData();
                                                    });
}

void AppDelegate::followSystemEvents()
{
    SystemEvents &events = SystemEvents::instance();
    connect(&events, &SystemEvents::clockWasSet, this, &AppDelegate::handleSystemClockChange);
    connect(&events, &SystemEvents::didWake, this, &AppDelegate::handleWake);
    // Local time moves as on a clock set: everything a clock set redoes.
    connect(&events, &SystemEvents::timeZoneChanged, this, &AppDelegate::handleSystemClockChange);
    connect(&events, &SystemEvents::screensChanged, this, &AppDelegate::handleScreenParametersChange);
    NotificationCenter::defaultCenter().addObserver(this, breakIsOverNotification,
                                                    [this](const Notification &) { handleBreakOver(); });
}

void AppDelegate::openClockWindow()
{
    // A value that names no face (an older name, another scene's, or a settings
    // file edited by hand into a list, a number or true) still gets a clock: the
    // first type. The stored value stays as it is, like every other setting.
    const QVariant stored = defaults().object(QStringLiteral("kTPCurrentClockWindow"));
    QString identifier = UserDefaults::isString(stored) ? stored.toString() : QString();
    if (!MainStoryboard::isClockFace(identifier))
        identifier = clockWindowIdentifiers().first();
    QWidget *window = MainStoryboard::instantiate(identifier);
    if (window)
        setCurrentClockWindow(window);
    const qsizetype index = clockWindowIdentifiers().indexOf(identifier);
    if (window && index >= 0) {
        currentClockType = int(index);
        refreshClockSettings(currentClockType);
    }
    // Placed before it is mapped, so the window manager shows it where it belongs.
    placeClockWindowAtLaunch();
    // Shown in front without the keyboard: at a login's start the user may
    // be typing in another program already.
    if (window) {
        window->show();
        window->raise();
    }
}

void AppDelegate::applyStoredTaskbarSetting()
{
    setDockIconVisible(defaults().boolForKey(QStringLiteral("DockIconIsHidden")));
}

void AppDelegate::setUpMenuBar()
{
    createStatusItems();
    configurePopovers();
    createEventMonitors();
}

void AppDelegate::restoreDesktopWorldClocksSoon()
{
    QTimer::singleShot(400, this, &AppDelegate::addAllWorldClocksOnDesktop);
}

void AppDelegate::resetSettingsFromVersion1()
{
    const QVariant stored = defaults().object(QStringLiteral("LastAppVersion"));
    if (!defaults().hasPersistentValue(QStringLiteral("LastAppVersion")) || !UserDefaults::isString(stored))
        return;
    if (!shouldResetSettingsFromVersion(stored.toString(), currentAppVersion()))
        return;
    defaults().removePersistentDomain();
    defaults().synchronize();
}

void AppDelegate::unpackHelpArchive()
{
    const QString archive = ObjectDatabase::resourceFolder() + QStringLiteral("/help.zip");
    if (!QFileInfo::exists(archive))
        return;
    // Unpacked off the GUI thread; the install ends itself once done.
    const QString dataFolder = applicationSupportPath();
    auto *install = new HelpArchiveInstall(
        [archive, dataFolder](const std::atomic_bool &cancel) {
            return HelpArchive::installShipped(archive, dataFolder, &cancel);
        },
        this);
    connect(install, &HelpArchiveInstall::finished, install, &QObject::deleteLater);
}

void AppDelegate::setDockIconVisible(bool visible)
{
    TaskbarPolicy::shared().setEntryVisible(visible);
}

void AppDelegate::reloadAlarmsFromDatabase()
{
    callHook(&NeighbourServices::clearAllAlarms);
    callHook(&NeighbourServices::rescheduleAllAlarms);
    const auto &load = NeighbourServices::instance().loadAlarmsFromDatabase;
    const auto body = load ? load : [](QSqlDatabase &) { return true; };
    if (!ObjectDatabase::write(body))
        qDebug().noquote() << "Error at loading alarms from database";
    NotificationCenter::defaultCenter().post(notificationUpdateAllAlarmsTable);
}

void AppDelegate::addAllWorldClocksOnDesktop()
{
    callHook(&NeighbourServices::restoreLastClocks);
}

void AppDelegate::archiveDesktopClocks()
{
    const auto &desktopClocks = NeighbourServices::instance().desktopClocksToStore;
    if (desktopClocks)
        defaults().setObject(QStringLiteral("WorldClocksAvailableOnDesktop"), desktopClocks());
}

AppDelegate::TerminateReply AppDelegate::applicationShouldTerminate()
{
    saveUsersClockWindowOrigin();
    // A break in progress runs to its end; the user may quit after it.
    if (isBreakScreenShowing)
        return TerminateCancel;
    archiveDesktopClocks();
    defaults().synchronize();
    return TerminateNow;
}

void AppDelegate::requestQuit()
{
    if (applicationShouldTerminate() == TerminateNow) {
        m_quitRequested = true;
        QCoreApplication::quit();
    }
}

void AppDelegate::applicationWillTerminate()
{
    // The window manager may have moved the clock a moment before a quit
    // signal; its word must be in before the place is kept.
    QGuiApplication::sync();
    saveUsersClockWindowOrigin();
    archiveDesktopClocks();
    defaults().synchronize();
}

void AppDelegate::handleSystemClockChange()
{
    callHook(&NeighbourServices::invalidateAllAlarmTimers);
    callHook(&NeighbourServices::rescheduleAllAlarms);
    callHook(&NeighbourServices::setupQuotes);
    NotificationCenter::defaultCenter().post(QString(notificationRedrawDigitalBackground43987));
    NotificationCenter::defaultCenter().post(notificationRedrawBendDate38276);
}

void AppDelegate::handleWake()
{
    callHook(&NeighbourServices::rescheduleAllAlarms);
    callHook(&NeighbourServices::setupQuotes);
}

void AppDelegate::handleScreenParametersChange()
{
    // A type without settings has nothing to refresh; its window and the
    // desktop clocks still find their places on the new screens.
    refreshClockSettings(currentClockType);
    placeClockWindowAfterScreenChange();
    callHook(&NeighbourServices::rearangeAllWorldClocks);
}

void AppDelegate::handleBreakOver()
{
    isBreakScreenShowing = false;
}

void AppDelegate::createStatusItems()
{
    m_popovers.createStatusItems();
}

void AppDelegate::configurePopovers()
{
    m_popovers.configurePopovers();
}

void AppDelegate::createEventMonitors()
{
    m_popovers.createEventMonitors();
}

void AppDelegate::showStatusPopover(const QRect &anchor, bool byKeyboard)
{
    m_popovers.showStatusPopover(anchor, byKeyboard);
}

void AppDelegate::showWorldClockPopover(const QRect &anchor)
{
    m_popovers.showWorldClockPopover(anchor);
}

void AppDelegate::showAlarmsPopover(const QRect &anchor)
{
    m_popovers.showAlarmsPopover(anchor);
}

void AppDelegate::showPreferencesWindow()
{
    m_preferences->showPreferencesWindow();
}

void AppDelegate::openPreferencesToAddWorldClock()
{
    m_preferences->openPreferencesToAddWorldClock();
}

void AppDelegate::openPreferencesOnAlarmsPage()
{
    m_preferences->openPreferencesOnAlarmsPage();
}

void AppDelegate::selectWorldClockPageAndAddClock()
{
    m_preferences->selectWorldClockPageAndAddClock();
}

void AppDelegate::selectAlarmsMenuItem()
{
    m_preferences->selectAlarmsMenuItem();
}

void AppDelegate::loadWorldClockDisplayDefaults()
{
    PreferencesNavigation::loadWorldClockDisplayDefaults();
}

void AppDelegate::showTipInfo()
{
    m_tips->showTip();
}

void AppDelegate::showInfoTipWindow()
{
    m_tips->showTip();
}

void AppDelegate::launchWelcomeWindow()
{
    m_whatsNew->show();
}

void AppDelegate::showAboutWindow()
{
    PrincipalMenuLogoController::showAboutWindow();
}

void AppDelegate::showHelp()
{
    HelpWindow::showHelpWindow();
}
