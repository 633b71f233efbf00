#include "app/AppDelegate.h"

#include "app/AppWindows.h"
#include "ui/EventMonitor.h"
#include "core/Globals.h"
#include "app/HelpArchive.h"
#include "core/LaunchDefaults.h"
#include "app/MainStoryboard.h"
#include "app/NeighbourServices.h"
#include "storage/ObjectDatabase.h"
#include "app/PlaceholderWindows.h"
#include "ui/Popover.h"
#include "app/StatusIcons.h"
#include "core/TrackingSystem.h"
#include "core/VersionChecks.h"
#include "app/WindowPlacement.h"
#include "platform/NotificationCenter.h"
#include "platform/SystemEvents.h"
#include "platform/UserDefaults.h"
#include "platform/X11WindowState.h"
#include "clocks/face/TPClockWindow.h"
#include "core/ClockTypes.h"
#include "settings/ClockTypeSettings.h"
#include "ui/theme/InterfaceThemes.h"
#include "ui/theme/TPInterfaceColors.h"
#include "core/ClockNotifications.h"
#include "core/Notifications.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QPropertyAnimation>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>

namespace {
AppDelegate *g_shared = nullptr;

const QString windowTitle = QStringLiteral("Tempelo PRO");

UserDefaults &defaults()
{
    return UserDefaults::standard();
}

template <typename Hook>
void call(const Hook &hook)
{
    if (hook)
        hook();
}

QWidget *makeOr(const std::function<QWidget *()> &maker, const QString &name, const QString &title,
                const QSize &size)
{
    if (maker) {
        if (QWidget *made = maker())
            return made;
    }
    return makePlaceholderPanel(name, title, QStringLiteral("Coming soon."), size);
}

void bringToFront(QWidget *window, bool makeKey)
{
    window->show();
    window->raise();
    if (makeKey)
        window->activateWindow();
}

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

// The one handler shape of the four monitors: close the popover and end the
// watch that saw the click.
EventMonitor::Handler closePopoverAndStopMonitor(Popover &(*popover)(), std::unique_ptr<EventMonitor> &(*monitor)())
{
    return [popover, monitor](QMouseEvent *) {
        Popover &shown = popover();
        if (!shown.isShown())
            return;
        shown.close();
        if (monitor())
            monitor()->stop();
    };
}
} // namespace

AppDelegate::AppDelegate(QObject *parent) : QObject(parent)
{
    if (!g_shared)
        g_shared = this;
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
    m_statusItemHost = std::move(host);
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

int AppDelegate::alarmsPopoverHeight(int alarmCount)
{
    if (alarmCount <= 0)
        return 138;
    return 78 + 60 * std::min(alarmCount, 5);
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
    // The program always uses the light look, whatever the desktop's theme.
    if (std::unique_ptr<QStyle> fusion{QStyleFactory::create(QStringLiteral("Fusion"))})
        QApplication::setPalette(fusion->standardPalette());
    resetSettingsFromVersion1();
    // (Colour dialogs show their opacity control: the controls that open them ask for it.)

    SystemEvents &events = SystemEvents::instance();
    connect(&events, &SystemEvents::clockWasSet, this, &AppDelegate::handleSystemClockChange);
    connect(&events, &SystemEvents::didWake, this, &AppDelegate::handleWake);
    connect(&events, &SystemEvents::screensChanged, this, &AppDelegate::handleScreenParametersChange);
    NotificationCenter::defaultCenter().addObserver(this, breakIsOverNotification,
                                                    [this](const Notification &) { handleBreakOver(); });

    ObjectDatabase::installDefaultDatabase();
    ObjectDatabase::installThemeImages();

    clockIsAnchored = defaults().boolForKey(QStringLiteral("ClockIsAchoredOnDesktop"));
    defaults().setBool(QStringLiteral("ClockIsAchoredOnDesktop"), clockIsAnchored);

    applySelectedInterfaceTheme();

    NeighbourServices &services = NeighbourServices::instance();
    call(services.loadBreakTimeOptions);
    call(services.armBreakTimer);

    openClockWindow();
    whatsNewCheck();
    unpackHelpArchive();
    call(services.downloadLastVersionInfo);
    setDockIconVisible(defaults().boolForKey(QStringLiteral("DockIconIsHidden")));
    call(services.setupQuotes);

    if (QWidget *window = currentClockWindowController())
        setClockWindowLevel(window, defaults().integerForKey(QStringLiteral("ClockWindowLevelKey")));

    createStatusItems();
    configurePopovers();
    createEventMonitors();

    QTimer::singleShot(400, this, &AppDelegate::addAllWorldClocksOnDesktop);

    if (QWidget *window = currentClockWindowController())
        window->setWindowTitle(windowTitle);

    reloadAlarmsFromDatabase();
}

void AppDelegate::openClockWindow()
{
    const QVariant stored = defaults().object(QStringLiteral("kTPCurrentClockWindow"));
    if (!UserDefaults::isString(stored))
        return;
    QString identifier = stored.toString();
    // A name no window answers to (an older or damaged setting) still gets a clock.
    if (!MainStoryboard::hasScene(identifier))
        identifier = clockWindowIdentifiers().first();
    QWidget *window = MainStoryboard::instantiate(identifier);
    if (auto *clock = qobject_cast<TPClockWindow *>(window)) {
        connect(clock, &TPClockWindow::mainMenuRequested, this,
                [this](const QPoint &global) { showStatusPopover(QRect(global - QPoint(1, 1), QSize(2, 2))); });
        connect(clock, &TPClockWindow::placeChanged, this, [] { saveClockWindowOrigin(); });
    }
    if (window) {
        delete currentClockWindowController().data();
        currentClockWindowController() = window;
    }
    const qsizetype index = clockWindowIdentifiers().indexOf(identifier);
    if (window && index >= 0) {
        currentClockType = int(index);
        refreshClockSettings(currentClockType);
    }
    // Placed before it is mapped, so the window manager shows it where it belongs.
    restoreClockWindowOrigin();
    if (window)
        bringToFront(window, true);
}

void AppDelegate::whatsNewCheck()
{
    const QVariant stored = defaults().object(QStringLiteral("LastAppVersion"));
    const QString last = UserDefaults::isString(stored) ? stored.toString() : QStringLiteral("nil");
    const QString current = currentAppVersion();
    if (!shouldShowWhatsNew(last, current))
        return;
    defaults().setString(QStringLiteral("LastAppVersion"), current);
    QTimer::singleShot(2000, this, &AppDelegate::launchWelcomeWindow);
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
    unpackArchive(archive, applicationSupportPath());
}

void AppDelegate::applyTaskbarPolicy(QWidget *window) const
{
    if (!window)
        return;
    window->setProperty("tempeloInTaskbar", m_dockIconVisible);
    X11WindowState::setSkipTaskbar(window, !m_dockIconVisible);
}

void AppDelegate::setDockIconVisible(bool visible)
{
    m_dockIconVisible = visible;
    applyTaskbarPolicy(currentClockWindowController());
    applyTaskbarPolicy(preferencesWindowController());
}

void AppDelegate::reloadAlarmsFromDatabase()
{
    NeighbourServices &services = NeighbourServices::instance();
    call(services.clearAllAlarms);
    call(services.rescheduleAllAlarms);
    const auto body = services.loadAlarmsFromDatabase ? services.loadAlarmsFromDatabase
                                                      : [](QSqlDatabase &) { return true; };
    if (!ObjectDatabase::write(body))
        qDebug().noquote() << "Error at loading alarms from database";
    NotificationCenter::defaultCenter().post(notificationUpdateAllAlarmsTable);
}

void AppDelegate::addAllWorldClocksOnDesktop()
{
    call(NeighbourServices::instance().restoreLastClocks);
}

void AppDelegate::archiveDesktopClocks()
{
    const auto &displayed = NeighbourServices::instance().displayedClockInfos;
    if (displayed)
        defaults().setObject(QStringLiteral("WorldClocksAvailableOnDesktop"), displayed());
}

AppDelegate::TerminateReply AppDelegate::applicationShouldTerminate()
{
    saveClockWindowOrigin();
    // A break in progress runs to its end; the user may quit after it.
    if (isBreakScreenShowing)
        return TerminateCancel;
    archiveDesktopClocks();
    defaults().synchronize();
    return TerminateNow;
}

void AppDelegate::requestQuit()
{
    if (applicationShouldTerminate() == TerminateNow)
        QCoreApplication::quit();
}

void AppDelegate::applicationWillTerminate()
{
    saveClockWindowOrigin();
    archiveDesktopClocks();
    defaults().synchronize();
}

void AppDelegate::handleSystemClockChange()
{
    NeighbourServices &services = NeighbourServices::instance();
    call(services.invalidateAllAlarmTimers);
    call(services.rescheduleAllAlarms);
    call(services.setupQuotes);
    NotificationCenter::defaultCenter().post(QString(notificationRedrawDigitalBackground43987));
    NotificationCenter::defaultCenter().post(notificationRedrawBendDate38276);
}

void AppDelegate::handleWake()
{
    NeighbourServices &services = NeighbourServices::instance();
    call(services.rescheduleAllAlarms);
    call(services.setupQuotes);
}

void AppDelegate::handleScreenParametersChange()
{
    if (!refreshClockSettings(currentClockType))
        return;
    restoreClockWindowOrigin();
    call(NeighbourServices::instance().rearangeAllWorldClocks);
}

void AppDelegate::handleBreakOver()
{
    isBreakScreenShowing = false;
}

void AppDelegate::createStatusItems()
{
    if (!m_statusItemHost)
        m_statusItemHost = StatusItemHost::createForDesktop();
    const bool blackAndWhite = defaults().boolForKey(QStringLiteral("BlackAndWhiteStatusIcon"));
    auto image = [blackAndWhite](const char *bw, const char *colour) {
        return statusItemImage(QString::fromLatin1(blackAndWhite ? bw : colour));
    };
    m_statusItemHost->setItem(StatusItemHost::Item::Menu, image("blackAndWhiteMenuIcon", "colorfullMenuIcon"),
                              windowTitle, [this](const QRect &anchor) { showStatusPopover(anchor); });
    if (defaults().boolForKey(QStringLiteral("PlaceWorldClockOnStatusBar"))) {
        m_statusItemHost->setItem(StatusItemHost::Item::WorldClock,
                                  image("blackAndWhiteWorldClockMenuIcon", "colorfullWorldClockMenuIcon"),
                                  QStringLiteral("World clocks"),
                                  [this](const QRect &anchor) { showWorldClockPopover(anchor); });
    }
    if (defaults().boolForKey(QStringLiteral("PlaceAlarmsIconOnStatusBar"))) {
        m_statusItemHost->setItem(StatusItemHost::Item::Alarms,
                                  image("blackAndWhiteAlarmsIcon", "colorfullAlarmsMenuIcon"), QStringLiteral("Alarms"),
                                  [this](const QRect &anchor) { showAlarmsPopover(anchor); });
    }
}

void AppDelegate::configurePopovers()
{
    const NeighbourServices &services = NeighbourServices::instance();
    QWidget *menu = services.makeCustomAppMenu ? services.makeCustomAppMenu() : nullptr;
    statusMenuPopover().setContentViewController(menu ? menu : makePlaceholderAppMenu());
    worldClockPopover().setContentViewController(makeOr(services.makeWorldClockStatusItemController,
                                                        QStringLiteral("WorldClockStatusItemController"),
                                                        QStringLiteral("World clocks"), QSize(349, 240)));
    alarmsPopover().setContentViewController(makeOr(services.makeStatusAlarms, QStringLiteral("TPStatusAlarms"),
                                                    QStringLiteral("Alarms"), QSize(349, 136)));
    for (Popover *popover : {&statusMenuPopover(), &worldClockPopover(), &alarmsPopover()})
        popover->setBackgroundColor(popoverBackgroundColor());
}

void AppDelegate::createEventMonitors()
{
    const quint64 mask = EventMonitor::mouseDownMask;
    statusMenuMonitor() =
        std::make_unique<EventMonitor>(mask, closePopoverAndStopMonitor(&statusMenuPopover, &statusMenuMonitor));
    worldClockPopoverMonitor() = std::make_unique<EventMonitor>(
        mask, closePopoverAndStopMonitor(&worldClockPopover, &worldClockPopoverMonitor));
    alarmsPopoverMonitor() =
        std::make_unique<EventMonitor>(mask, closePopoverAndStopMonitor(&alarmsPopover, &alarmsPopoverMonitor));
    desktopClockInfoMonitor() = std::make_unique<EventMonitor>(
        mask, closePopoverAndStopMonitor(&desktopClockInfoPopover, &desktopClockInfoMonitor));
}

void AppDelegate::showStatusPopover(const QRect &anchor)
{
    statusMenuPopover().setBackgroundColor(popoverBackgroundColor());
    statusMenuPopover().showRelativeToRect(anchor);
    if (statusMenuMonitor())
        statusMenuMonitor()->start();
}

void AppDelegate::showWorldClockPopover(const QRect &anchor)
{
    worldClockPopover().setBackgroundColor(TPInterfaceColors::worldClockPopoverBackgroundColor());
    worldClockPopover().showRelativeToRect(anchor);
    if (worldClockPopoverMonitor())
        worldClockPopoverMonitor()->start();
}

void AppDelegate::showAlarmsPopover(const QRect &anchor)
{
    alarmsPopover().setBackgroundColor(TPInterfaceColors::worldClockPopoverBackgroundColor());
    const auto &count = NeighbourServices::instance().alarmCount;
    alarmsPopover().setContentSize(QSize(alarmsPopoverWidth, alarmsPopoverHeight(count ? count() : 0)));
    alarmsPopover().showRelativeToRect(anchor);
    if (alarmsPopoverMonitor())
        alarmsPopoverMonitor()->start();
}

void AppDelegate::loadWorldClockDisplayDefaults()
{
    const qint64 style = defaults().integerForKey(QStringLiteral("clockStyleForWorldClock"));
    if (style >= 0 && style <= 2)
        worldClockStyle = int(style);
    const qint64 dayNight = defaults().integerForKey(QStringLiteral("dayNightIndicatorWorldClock"));
    if (dayNight == 0 || dayNight == 1)
        worldClockDayNightAsIcon = dayNight == 1;
    worldClockUses12HourFormat = defaults().integerForKey(QStringLiteral("use24HourFormatForWorldClock")) != 1;
}

void AppDelegate::showPreferencesWindow()
{
    loadWorldClockDisplayDefaults();
    if (QWidget *open = preferencesWindowController(); open && open->isVisible()) {
        open->raise();
        return;
    }
    applySelectedInterfaceTheme();
    if (QWidget *window = MainStoryboard::instantiate(QStringLiteral("preferencesWindow"))) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        preferencesWindowController() = window;
    }
    if (QWidget *window = preferencesWindowController()) {
        applyTaskbarPolicy(window);
        bringToFront(window, true);
    }
    if (defaults().boolForKey(QStringLiteral("DisplayInfoTipsInApplication")) && !infoTipShown)
        QTimer::singleShot(3000, this, &AppDelegate::showTipInfo);
    TPInterfaceColors::setShowPrincipalMenuLabels(defaults().boolForKey(QStringLiteral("ShowTextUnedrIcons")));
    NotificationCenter::defaultCenter().post(notificationUpdateLabelsVisibility);
}

void AppDelegate::openPreferences(bool addWorldClock)
{
    loadWorldClockDisplayDefaults();
    auto select = [this, addWorldClock] {
        if (addWorldClock)
            selectWorldClockPageAndAddClock();
        else
            selectAlarmsMenuItem();
    };
    if (QWidget *open = preferencesWindowController(); open && open->isVisible()) {
        open->raise();
        select();
        return;
    }
    preferencesWindowController() = nullptr;
    if (QWidget *window = MainStoryboard::instantiate(QStringLiteral("preferencesWindow"))) {
        preferencesWindowController() = window;
        applyTaskbarPolicy(window);
        bringToFront(window, true);
    }
    select();
    TPInterfaceColors::setShowPrincipalMenuLabels(defaults().boolForKey(QStringLiteral("ShowTextUnedrIcons")));
    NotificationCenter::defaultCenter().post(notificationUpdateLabelsVisibility);
}

void AppDelegate::openPreferencesToAddWorldClock()
{
    openPreferences(true);
}

void AppDelegate::openPreferencesOnAlarmsPage()
{
    openPreferences(false);
}

void AppDelegate::selectWorldClockPageAndAddClock()
{
    NotificationCenter &center = NotificationCenter::defaultCenter();
    center.post(notificationMenuItemsChangeSelection, 2);
    center.post(notificationDeselectCustomizeIcons);
    center.post(notificationDeselectAlarmsIcons);
    center.post(notificationDeselectBreakTime);
    center.post(notificationDeselectSettingsIcons);
    QTimer::singleShot(100, this, [] {
        NotificationCenter::defaultCenter().post(openAddANewWorldClockInterfaceNotificationvj);
    });
}

void AppDelegate::selectAlarmsMenuItem()
{
    NotificationCenter &center = NotificationCenter::defaultCenter();
    center.post(notificationMenuItemsChangeSelection, 1);
    center.post(notificationDeselectCustomizeIcons);
    center.post(notificationDeselectWorldClockIcons);
    center.post(notificationDeselectBreakTime);
    center.post(notificationDeselectSettingsIcons);
}

void AppDelegate::showTipInfo()
{
    showInfoTipWindow();
}

void AppDelegate::showInfoTipWindow()
{
    const auto &maker = NeighbourServices::instance().makeInfoTipsViewController;
    std::unique_ptr<QWidget> tip(makeOr(maker, QStringLiteral("InfoTipsViewController"),
                                        QStringLiteral("Did you know?"), QSize(300, 150)));
    QWidget *content = preferencesWindowController();
    if (!content)
        return;
    infoTipShown = true;
    const QSize tipSize = tip->size().isEmpty() ? tip->sizeHint() : tip->size();
    QWidget *view = tip.release();
    view->setParent(content);
    const int y = content->height() - tipSize.height() - 10;
    view->setGeometry(content->width() + tipSize.width() - 10, y, tipSize.width(), tipSize.height());
    view->show();
    view->raise();
    auto *slide = new QPropertyAnimation(view, "pos", view);
    slide->setDuration(500);
    slide->setEndValue(QPoint(content->width() - tipSize.width() - 10, y));
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void AppDelegate::showAboutWindow()
{
    if (QWidget *open = aboutWindowController(); open && open->isVisible()) {
        open->close();
        aboutWindowController() = nullptr;
        return;
    }
    if (QWidget *window = MainStoryboard::instantiate(QStringLiteral("aboutWindow"))) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        aboutWindowController() = window;
        applyTaskbarPolicy(window);
        bringToFront(window, true);
    }
}

void AppDelegate::showHelp()
{
    if (!helpWindowController()) {
        auto *window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(QStringLiteral("TPHelpWindow"));
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(makeOr(NeighbourServices::instance().makeHelpViewController,
                                 QStringLiteral("TPHelpViewController"), QStringLiteral("User guide"),
                                 QSize(1080, 800)));
        window->setWindowTitle(QStringLiteral("Tempelo PRO - User guide"));
        window->setGeometry(50, 50, 1080, 800);
        window->show();
        helpWindowController() = window;
        // Kept for the life of the program, reused by every later request.
        connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
    }
    QWidget *window = helpWindowController();
    centreOnScreen(window);
    bringToFront(window, true);
}

void AppDelegate::launchWelcomeWindow()
{
    QWidget &window = whatsNewWindow();
    delete window.layout();
    qDeleteAll(window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeOr(NeighbourServices::instance().makeWhatsNewController,
                             QStringLiteral("TPWhatsNewController"), QStringLiteral("What's new in Tempelo PRO"),
                             QSize(640, 420)));
    window.adjustSize();
    bringToFront(&window, true);
    centreOnScreen(&window);
}
