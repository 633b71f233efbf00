/*
 * Launches a whole AppDelegate in-process, with the neighbouring services swapped for hooks that
 * write a word into a shared log and with a fake tray host, then checks what launch, system
 * events, quitting, popovers and windows do. The launch happens once in initTestCase, and most
 * later cases work on that same delegate, its clock window and the global settings, so they depend
 * on it having run. Cases that judge a sequence clear the log, trigger one thing and compare the
 * words in order. The alarm cases put the real scheduler behind the hooks for their duration and
 * drive it with a fake clock and the TZ variable.
 */
#include "TestMain.h"

#include "FakeStatusItemHost.h"
#include "alarms/AlarmTimer.h"
#include "alarms/AlarmsController.h"
#include "app/AppDelegate.h"
#include "app/MainStoryboard.h"
#include "app/NeighbourServices.h"
#include "app/OnboardingServices.h"
#include "app/StatusIcons.h"
#include "core/ActiveAlarms.h"
#include "core/Globals.h"
#include "core/Notifications.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/SystemEvents.h"
#include "platform/UserDefaults.h"
#include "preferences/menu/PrincipalMenuItem.h"
#include "storage/ObjectDatabase.h"
#include "ui/EventMonitor.h"
#include "ui/Popover.h"
#include "ui/controls/windows/TransparentWindowBase.h"
#include "ui/controls/windows/WindowCloseButton.h"
#include "ui/windows/AppWindows.h"

#include <QMouseEvent>
#include <QScreen>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tst_AppDelegate {

using Item = StatusItemHost::Item;

// Qt Test runs the private slots in the order they are declared, and the first two cases look at
// the state the launch left, so a case put before them must not touch the log, the settings or the
// clock window. Globals changed by a case outlive it unless the case puts them back.
class TestAppDelegate : public QObject
{
    Q_OBJECT

    QStringList m_log;
    // Stands as the observer for the log's subscription, which stays in force for the whole run.
    QObject m_observer;
    // Created in initTestCase with the test object as its parent, so it has no explicit delete and
    // lives through all the cases.
    AppDelegate *m_delegate = nullptr;
    // A borrowed pointer: the host itself is moved into m_delegate, so this may be used just as
    // long as the delegate keeps that host.
    FakeStatusItemHost *m_host = nullptr;
    // What the alarmCount hook answers. The hook reads it at the moment of the call, so a case
    // sets it before it opens the alarms popover.
    int m_alarmCount = 0;

    // Shorthand for the one shared settings store. What a case writes here is seen by the delegate
    // and by the cases after it, hence the removals at the ends of cases.
    UserDefaults &defaults() { return UserDefaults::standard(); }

    // Has to run before the delegate launches, because the launch calls these hooks and its order
    // is judged from the log they write.
    void installRecordingServices()
    {
        NeighbourServices &s = NeighbourServices::instance();
        // Makes a hook from a word: the outer lambda takes the word, the inner one appends it to
        // the log when the service is called. Just the pointer is captured, so the argument must
        // outlive the hook, as a string literal does.
        auto record = [this](const char *what) { return [this, what] { m_log << what; }; };
        s.loadBreakTimeOptions = record("breakOptions");
        s.armBreakTimer = record("armBreak");
        s.downloadLastVersionInfo = record("versionInfo");
        s.setupQuotes = record("quotes");
        s.clearAllAlarms = record("clearAlarms");
        s.rescheduleAllAlarms = record("reschedule");
        s.invalidateAllAlarmTimers = record("invalidateTimers");
        s.restoreLastClocks = record("restoreClocks");
        s.rearangeAllWorldClocks = record("rearrange");
        // Reports success without touching the database it is handed, so a launch or reload brings
        // in no stored alarms and allAlarms holds what a case puts there.
        s.loadAlarmsFromDatabase = [this](QSqlDatabase &) {
            m_log << "loadAlarms";
            return true;
        };
        s.alarmCount = [this] { return m_alarmCount; };
        // The tip and what's-new contents are the program's own.
        installOnboardingServices();
        // A plain 200 by 200 widget takes the place of the analog clock. The fixed size makes the
        // centred position predictable, and the object name is how a later case recognises which
        // scene was opened. A new widget is made at each call.
        MainStoryboard::registerScene("analogWindow", [this] {
            m_log << "clockWindow";
            auto *w = new QWidget;
            w->setObjectName("analogWindow");
            w->resize(200, 200);
            return w;
        });
        // The subscription gives an empty name and leaves the sorting to the handler: names found
        // in the table are logged as short words, others are passed over. A new notification that
        // a case should see in the log needs an entry in this table.
        NotificationCenter::defaultCenter().addObserver(&m_observer, QString(), [this](const Notification &n) {
            static const QHash<QString, QString> marks{
                {"interfaceChangeBackgroundColorNotification4115", "theme"},
                {"notificationRedrawBackground03782", "refresh"},
                {"notificationUpdateAllAlarmsTable", "alarmsTable"},
                {"notificationRedrawDigitalBackground43987", "digitalDate"},
                {"notificationRedrawBendDate38276", "bendDate"},
            };
            if (marks.contains(n.name))
                m_log << marks.value(n.name);
        });
    }

    // Delivers a press straight to the receiver while its global position lies at (5000, 5000),
    // beyond where the test's windows are expected. sendEvent returns after the handlers have run,
    // so callers can check the result at once.
    void clickOutside(QWidget *receiver, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPointF far(5000, 5000);
        // The event carries both positions, the local one derived from the global one, so code
        // that reads either sees the same faraway point.
        QMouseEvent press(QEvent::MouseButtonPress, receiver->mapFromGlobal(far), far, button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(receiver, &press);
    }

private slots:
    void initTestCase()
    {
        // Settings of the first release: wiped before anything else reads them.
        defaults().setString("LastAppVersion", "1.0.2");
        // A marker with no meaning of its own: it is gone after the launch just when the old
        // settings were really wiped.
        defaults().setBool("Stale", true);
        // A stored window level that would leave its trace in the clock window's flags if it
        // survived the wipe; the set-up case checks that neither stay-on-top nor stay-at-bottom is
        // set.
        defaults().setInteger("ClockWindowLevelKey", -20);
        // The order from here on matters: hooks first, then the delegate, then its tray host, and
        // the launch last, since the launch uses all three.
        installRecordingServices();
        m_delegate = new AppDelegate(this);
        auto host = std::make_unique<FakeStatusItemHost>();
        // The raw pointer is taken before the move, after which the unique_ptr is empty.
        m_host = host.get();
        m_delegate->setStatusItemHost(std::move(host));
        m_delegate->applicationDidFinishLaunching();
    }

    // Compares the log of the launch with the full list of steps, so a step that is added, lost or
    // moved fails the case.
    void launchRunsItsStepsInOrder()
    {
        const QStringList expected{"breakOptions", "armBreak", "clockWindow", "refresh",     "versionInfo",
                                   "quotes",       "clearAlarms", "reschedule", "loadAlarms", "alarmsTable"};
        // Works on a copy because the theme entries are taken out for the comparison. The delayed
        // restoreClocks is not in the expected list; it is awaited on the log itself further down.
        QStringList steps = m_log;
        // The theme word may occur several times, so just its first place is pinned: it must exist
        // and come before the break options are loaded. indexOf gives -1 for a missing word, which
        // fails the check for either of the two.
        const qsizetype theme = steps.indexOf("theme");
        QVERIFY2(theme >= 0 && theme < steps.indexOf("breakOptions"), qPrintable(steps.join(", ")));
        steps.removeAll("theme");
        QCOMPARE(steps, expected);
        // The desktop world clocks come back 0.4 s later.
        QTRY_COMPARE_WITH_TIMEOUT(m_log.last(), QString("restoreClocks"), 2000);
    }

    void launchLeavesTheProgramSetUp()
    {
        QVERIFY(!defaults().hasPersistentValue("Stale"));
        // Looks in the stored settings and not at the effective value, so a registered default of
        // false would not be enough to pass.
        QCOMPARE(defaults().persistentDomain().value("ClockIsAchoredOnDesktop"), QVariant(false));
        QCOMPARE(currentClockType, 0);
        QWidget *window = currentClockWindowController();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QString("Tempelo PRO"));
        // No place stored yet: the middle of the primary screen.
        const QRect primary = QGuiApplication::primaryScreen()->geometry();
        // Half of the space left over on each axis. With the 200 by 200 test window on a 1920 by
        // 1080 screen at the origin this is ((1920 - 200) / 2, (1080 - 200) / 2), that is (860,
        // 440).
        QCOMPARE(window->pos(), primary.topLeft() + QPoint((primary.width() - window->width()) / 2,
                                                           (primary.height() - window->height()) / 2));
        // The stored "behind" level went with the wiped settings.
        QVERIFY(!(window->windowFlags() & (Qt::WindowStaysOnBottomHint | Qt::WindowStaysOnTopHint)));
        QVERIFY(m_delegate->dockIconVisible());
        // Registered defaults: the main item and the alarms item.
        QVERIFY(m_host->hasItem(Item::Menu));
        QVERIFY(!m_host->hasItem(Item::WorldClock));
        QVERIFY(m_host->hasItem(Item::Alarms));
        // An unknown current version: what's-new is due and the version stored.
        QCOMPARE(defaults().stringForKey("LastAppVersion"), QString("-1.0"));
        QTRY_VERIFY_WITH_TIMEOUT(whatsNewWindow().isVisible(), 4000);
        // The clock bears the program's name; the other windows keep their own.
        QCOMPARE(whatsNewWindow().windowTitle(), QString("What's new in Tempelo PRO"));
        // Closed again so that the next case really has to open it.
        whatsNewWindow().close();
    }

    // The what's-new window is clear and frameless, moved by its background,
    // and its one window button closes it: no minimise, no maximise.
    void whatsNewIsAClearWindowWithOnlyAClose()
    {
        m_delegate->launchWelcomeWindow();
        // A reference to the one shared window: it stays usable after the close at the end, where
        // its visibility is still asked for.
        QWidget &window = whatsNewWindow();
        QVERIFY(window.isVisible());
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowTitleHint)));
        QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
        auto *clear = qobject_cast<TransparentWindowBase *>(&window);
        QVERIFY(clear);
        QVERIFY(clear->isMovableByWindowBackground());
        // Compared as a whole and not bit by bit, so any further style, such as resizable, fails
        // here.
        QCOMPARE(clear->styleMask(), WindowStyleMask::closable | WindowStyleMask::fullSizeContentView);
        QVERIFY(!clear->isResizable());
        const QList<WindowCloseButton *> buttons = window.findChildren<WindowCloseButton *>();
        QCOMPARE(buttons.size(), 1);
        WindowCloseButton *close = buttons.first();
        QVERIFY(close->isVisible());
        QVERIFY(QRect(QPoint(), window.size()).contains(close->mapTo(&window, close->rect().center())));
        // childAt finds the child that would receive a click at that point, so this fails when
        // something lies over the button's middle even though the button counts as visible.
        QCOMPARE(window.childAt(close->mapTo(&window, close->rect().center())), close);
        // Shown again, it still has the one button.
        m_delegate->launchWelcomeWindow();
        QCOMPARE(window.findChildren<WindowCloseButton *>().size(), 1);
        close = window.findChild<WindowCloseButton *>();
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    // The event number selects which SystemEvents call the case fires: 0 clock set, 1 wake, 2
    // screens, 3 time zone. A changed clock or zone makes the existing timers wrong, so they are
    // invalidated before the rescheduling; a wake reschedules without that step.
    void systemEvents_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("clock set") << 0
                                   << QStringList{"invalidateTimers", "reschedule", "quotes", "digitalDate", "bendDate"};
        QTest::newRow("wake") << 1 << QStringList{"reschedule", "quotes"};
        QTest::newRow("screens") << 2 << QStringList{"refresh", "rearrange"};
        QTest::newRow("time zone") << 3
                                   << QStringList{"invalidateTimers", "reschedule", "quotes", "digitalDate", "bendDate"};
    }
    void systemEvents()
    {
        QFETCH(int, event);
        QFETCH(QStringList, steps);
        // Earlier cases have left their words in the shared log; without this the exact comparison
        // below would include them.
        m_log.clear();
        SystemEvents &events = SystemEvents::instance();
        if (event == 0)
            events.fireClockWasSet();
        else if (event == 1)
            events.fireDidWake();
        else if (event == 2)
            events.fireScreensChanged();
        else
            events.fireTimeZoneChanged();
        // A settings load may post its redraw more than once.
        m_log.erase(std::unique(m_log.begin(), m_log.end()), m_log.end());
        // Folding merges neighbours alone: refresh, refresh, rearrange becomes refresh, rearrange
        // and passes, whereas refresh, rearrange, refresh keeps its third word and fails.
        QCOMPARE(m_log, steps);
    }

    // The real scheduler behind the hooks: after a zone change the alarm's
    // timer and the next-alarm text follow the new local time, and an alarm
    // that fell due during a suspend rings within 2 s of the wake.
    void alarmsFollowZoneChangesAndWake()
    {
        NeighbourServices &s = NeighbourServices::instance();
        // The recording hooks are kept so they can be put back; later cases still read the log
        // they write.
        const auto recordedReschedule = s.rescheduleAllAlarms;
        const auto recordedInvalidate = s.invalidateAllAlarmTimers;
        // Remembered apart from the value, because qgetenv gives an empty array both for an unset
        // variable and for one set to nothing, and the two must be restored differently.
        const bool hadTz = qEnvironmentVariableIsSet("TZ");
        const QByteArray tz = qgetenv("TZ");
        // 03:00 UTC is 05:00 in Berlin in April, so an alarm for 07:00 there is two hours ahead
        // and still falls on the same day.
        FakeClock clock(QDateTime(QDate(2024, 4, 10), QTime(3, 0), QTimeZone::utc()));
        QStringList rung;
        // Declared after the fake clock and the list of rung alarms, so it runs before they are
        // destroyed. That order is needed: the current clock points at the one and the ring
        // handler holds a reference to the other. It runs on a failed check as well, since those
        // return early.
        const auto restore = qScopeGuard([&] {
            AlarmsController::invalidateAllAlarmTimers();
            allAlarms.clear();
            AlarmsController::setRingHandler({});
            s.rescheduleAllAlarms = recordedReschedule;
            s.invalidateAllAlarmTimers = recordedInvalidate;
            Clock::setCurrent(nullptr);
            if (hadTz)
                qputenv("TZ", tz);
            else
                qunsetenv("TZ");
            // Sent once TZ is back, so the program takes up the former zone again. The recording
            // hooks are in place by now, so this adds words to the log and does not reach the real
            // scheduler.
            SystemEvents::instance().fireTimeZoneChanged();
        });
        s.rescheduleAllAlarms = [] { AlarmsController::rescheduleAllAlarms(); };
        s.invalidateAllAlarmTimers = [] { AlarmsController::invalidateAllAlarmTimers(); };
        AlarmsController::setRingHandler([&rung](const AlarmObject &a) { rung << a.name; });
        Clock::setCurrent(&clock);
        qputenv("TZ", "Europe/Berlin");
        // Setting TZ alone tells the program nothing; the event makes it look at the zone again
        // before the alarm is scheduled.
        SystemEvents::instance().fireTimeZoneChanged();

        AlarmObject alarm;
        alarm.name = "wake up";
        alarm.repeatInterval = "Daily";
        alarm.alarmTimeHour = 7;
        allAlarms = {alarm};
        AlarmsController::rescheduleAllAlarms();
        const QTimeZone berlin("Europe/Berlin"), newYork("America/New_York");
        QCOMPARE(AlarmsController::timerFor(alarm.uuid)->fireDate(), QDateTime(QDate(2024, 4, 10), QTime(7, 0), berlin));
        QCOMPARE(::nextAlarmText, QString("Today at 07:00"));

        // 03:00 UTC is 23:00 the evening before in New York.
        qputenv("TZ", "America/New_York");
        SystemEvents::instance().fireTimeZoneChanged();
        // The timer is looked up anew at each try, so it does not matter whether the rescheduling
        // changes the old timer or makes another. 07:00 in New York on the 10th is 11:00 UTC,
        // eight hours after the fake time.
        QTRY_COMPARE_WITH_TIMEOUT(AlarmsController::timerFor(alarm.uuid)->fireDate(),
                                  QDateTime(QDate(2024, 4, 10), QTime(7, 0), newYork), 2000);
        QCOMPARE(::nextAlarmText, QString("Tomorrow at 07:00"));

        // Asleep over 07:00 New York: the wall clock moved, the steady one
        // did not.
        clock.setWall(QDateTime(QDate(2024, 4, 10), QTime(11, 2), QTimeZone::utc()));
        // The wall clock now reads 07:02 in New York, two minutes past the alarm, and the wake is
        // what makes the scheduler notice.
        SystemEvents::instance().fireDidWake();
        QTRY_COMPARE_WITH_TIMEOUT(rung, QStringList{"wake up"}, 2000);
        // A daily alarm that has rung moves on to the same local time on the following day, and
        // does not stay at the missed one.
        QCOMPARE(AlarmsController::timerFor(alarm.uuid)->fireDate(), QDateTime(QDate(2024, 4, 11), QTime(7, 0), newYork));
    }

    // A zone's rules changed under the same name, as a tzdata update does
    // when a country moves its offset: the zone file is replaced, the zone
    // watch reports it, and the alarm set for 09:00 rings at 09:00 by the new
    // rules, not by the rules read at start.
    void alarmsFollowZoneRulesChange()
    {
        const QString zic = QStandardPaths::findExecutable(
            QStringLiteral("zic"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin")});
        if (zic.isEmpty())
            QSKIP("zic, the zone compiler, is not installed");
        QTemporaryDir zones;
        // The part below the folder must equal the zone name in the compiled line, because zic
        // writes its output at that path under the folder given with -d.
        const QString zoneFile = zones.filePath(QStringLiteral("Test/Shifted"));
        // Writes one zone line as the whole rules file and compiles it, replacing what an earlier
        // call left. On the second call the zone file already exists, so it is the exit code and
        // not the file that tells whether the new rules were accepted.
        const auto compile = [&zic, &zones, &zoneFile](const QByteArray &zoneLine) {
            QFile source(zones.filePath(QStringLiteral("rules")));
            if (!source.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return false;
            source.write(zoneLine + '\n');
            // Closing flushes the line to disk before the compiler, a separate process, opens the
            // file.
            source.close();
            QProcess compiler;
            compiler.start(zic, {QStringLiteral("-d"), zones.path(), source.fileName()});
            return compiler.waitForFinished(30000) && compiler.exitCode() == 0 && QFile::exists(zoneFile);
        };
        // The fields are the zone's name, its offset from UTC, a dash for no daylight saving and
        // the abbreviation. At one hour ahead of UTC, 09:00 local is 08:00 UTC.
        QVERIFY(compile("Zone Test/Shifted 1:00 - +01"));
        NeighbourServices &s = NeighbourServices::instance();
        const auto recordedReschedule = s.rescheduleAllAlarms;
        const auto recordedInvalidate = s.invalidateAllAlarmTimers;
        const bool hadTz = qEnvironmentVariableIsSet("TZ");
        const QByteArray tz = qgetenv("TZ");
        FakeClock clock(QDateTime(QDate(2024, 4, 10), QTime(0, 0), QTimeZone::utc()));
        QStringList rung;
        // Besides the clock and the list, the temporary zone folder is declared earlier too, so
        // the program has left the test's zone before the folder is deleted.
        const auto restore = qScopeGuard([&] {
            AlarmsController::invalidateAllAlarmTimers();
            allAlarms.clear();
            AlarmsController::setRingHandler({});
            s.rescheduleAllAlarms = recordedReschedule;
            s.invalidateAllAlarmTimers = recordedInvalidate;
            Clock::setCurrent(nullptr);
            if (hadTz)
                qputenv("TZ", tz);
            else
                qunsetenv("TZ");
            SystemEvents::instance().fireTimeZoneChanged();
        });
        s.rescheduleAllAlarms = [] { AlarmsController::rescheduleAllAlarms(); };
        s.invalidateAllAlarmTimers = [] { AlarmsController::invalidateAllAlarmTimers(); };
        AlarmsController::setRingHandler([&rung](const AlarmObject &a) { rung << a.name; });
        Clock::setCurrent(&clock);
        // Qt finds a zone by its name under its zone folder: the name is the
        // path of the test's file from there.
        qputenv("TZ", ":" + QDir(QStringLiteral("/usr/share/zoneinfo")).relativeFilePath(zoneFile).toUtf8());
        SystemEvents::instance().fireTimeZoneChanged();

        AlarmObject alarm;
        alarm.name = "nine";
        alarm.repeatInterval = "Daily";
        alarm.alarmTimeHour = 9;
        allAlarms = {alarm};
        AlarmsController::rescheduleAllAlarms();
        // Given in UTC so that the expectation does not itself pass through the zone under test.
        QCOMPARE(AlarmsController::timerFor(alarm.uuid)->fireDate(),
                 QDateTime(QDate(2024, 4, 10), QTime(8, 0), QTimeZone::utc()));

        // The same name, new rules: 09:00 is now 02:30 UTC.
        QVERIFY(compile("Zone Test/Shifted 6:30 - +0630"));
        SystemEvents::instance().fireTimeZoneChanged();
        // The fake time is still midnight UTC, which is 06:30 by the new rules, so 09:00 lies 2 h
        // 30 min ahead on the same day. Had the old rules been kept, the timer would stay at 08:00
        // UTC.
        QTRY_COMPARE_WITH_TIMEOUT(AlarmsController::timerFor(alarm.uuid)->fireDate(),
                                  QDateTime(QDate(2024, 4, 10), QTime(2, 30), QTimeZone::utc()), 2000);
        QCOMPARE(::nextAlarmText, QString("Today at 09:00"));
        // A second past 09:00 by the new rules: it has rung.
        clock.setWall(QDateTime(QDate(2024, 4, 10), QTime(2, 30, 1), QTimeZone::utc()));
        SystemEvents::instance().fireDidWake();
        QTRY_COMPARE_WITH_TIMEOUT(rung, QStringList{"nine"}, 2000);
        QTRY_COMPARE_WITH_TIMEOUT(AlarmsController::timerFor(alarm.uuid)->fireDate(),
                                  QDateTime(QDate(2024, 4, 11), QTime(2, 30), QTimeZone::utc()), 2000);
    }

    // Without a clock type there are no settings to refresh; the window still
    // goes back to its stored place and the desktop clocks are laid out again.
    // A database that was waited for is read again once it is there: the
    // alarms loaded afresh and scheduled, and their lists told.
    void databaseThatTurnsUpIsReadAgain()
    {
        m_log.clear();
        // The log is compared straight after the post with no waiting, so the reload has to be
        // finished by the time the post returns.
        NotificationCenter::defaultCenter().post(QString(ObjectDatabase::availabilityChanged),
                                                 QStringLiteral("TempeloSharedDatabase"));
        QCOMPARE(m_log, (QStringList{"clearAlarms", "reschedule", "loadAlarms", "alarmsTable"}));
    }

    // The missing refresh word is the point of the exact comparison: with no clock type just the
    // desktop clocks' layout is logged, while the window's move is checked by its position.
    void screenChangeWithoutClockTypeStillPlaces()
    {
        const int saved = currentClockType;
        QWidget *window = currentClockWindowController();
        defaults().setObject("HoroluxWindowPosition", QVariantList{10.0, 20.0});
        // Moved away from the stored (10, 20) first, otherwise a window that was never put back
        // could pass.
        window->move(300, 200);
        currentClockType = clockTypeNone;
        m_log.clear();
        m_delegate->handleScreenParametersChange();
        // Put back before the checks, because a failing QCOMPARE leaves the function at once and
        // would hand the missing clock type to the later cases.
        currentClockType = saved;
        QCOMPARE(m_log, QStringList{"rearrange"});
        QCOMPARE(window->pos(), QPoint(10, 20));
    }

    // A running break refuses the quit and leaves the desktop clocks unstored; without one the
    // quit goes ahead and they are stored.
    void quitRule_data()
    {
        QTest::addColumn<bool>("breakShowing");
        QTest::addColumn<int>("reply");
        QTest::addColumn<bool>("archived");
        QTest::newRow("no break") << false << int(AppDelegate::TerminateNow) << true;
        QTest::newRow("break showing") << true << int(AppDelegate::TerminateCancel) << false;
    }
    void quitRule()
    {
        QFETCH(bool, breakShowing);
        QFETCH(int, reply);
        QFETCH(bool, archived);
        // Both values are removed first, so finding one afterwards proves that this request to
        // quit wrote it.
        defaults().removeObject("WorldClocksAvailableOnDesktop");
        defaults().removeObject("HoroluxWindowPosition");
        const QVariantList clocks{QVariantMap{{"city", "Oslo"}}, QVariantMap{{"city", "Lima"}}};
        NeighbourServices::instance().desktopClocksToStore = [clocks] { return clocks; };
        currentClockWindowController()->move(321, 123);
        isBreakScreenShowing = breakShowing;
        QCOMPARE(int(m_delegate->applicationShouldTerminate()), reply);
        NeighbourServices::instance().desktopClocksToStore = nullptr;
        // The window's place is kept either way.
        QCOMPARE(defaults().arrayForKey("HoroluxWindowPosition"), (QVariantList{321.0, 123.0}));
        QCOMPARE(defaults().hasPersistentValue("WorldClocksAvailableOnDesktop"), archived);
        if (archived)
            QCOMPARE(defaults().arrayForKey("WorldClocksAvailableOnDesktop"), clocks);
        // The end of the break lifts the refusal.
        NotificationCenter::defaultCenter().post(breakIsOverNotification);
        // The flag was set by hand above; the delegate's answer to the notification is what clears
        // it, and the next request to quit is then granted.
        QVERIFY(!isBreakScreenShowing);
        QCOMPARE(int(m_delegate->applicationShouldTerminate()), int(AppDelegate::TerminateNow));
    }

    // The heights grow by 60 for each alarm from one to five: 138 for one, 138 + 2 * 60 = 258 for
    // three, 138 + 4 * 60 = 378 for five. An empty list takes the height of one alarm, and a sixth
    // adds nothing.
    void alarmsPopoverSize_data()
    {
        QTest::addColumn<int>("alarms");
        QTest::addColumn<int>("height");
        QTest::newRow("none") << 0 << 138;
        QTest::newRow("one") << 1 << 138;
        QTest::newRow("three") << 3 << 258;
        QTest::newRow("five") << 5 << 378;
        QTest::newRow("six") << 6 << 378;
    }
    void alarmsPopoverSize()
    {
        QFETCH(int, alarms);
        QFETCH(int, height);
        // Set before the click, since the size is worked out from the count as the popover opens.
        m_alarmCount = alarms;
        m_host->click(Item::Alarms);
        Popover &popover = alarmsPopover();
        QVERIFY(popover.isShown());
        QCOMPARE(popover.size(), QSize(351, height));
        QVERIFY(alarmsPopoverMonitor()->isRunning());
        popover.close();
    }

    void outsideClickClosesPopoverAndStopsMonitor()
    {
        m_host->click(Item::Menu);
        Popover &popover = statusMenuPopover();
        QVERIFY(popover.isShown());
        QCOMPARE(popover.backgroundColor(), std::optional<QColor>(QColor(Qt::white)));
        // Shown under the item, centred on it.
        const QRect anchor = m_host->anchorRect(Item::Menu);
        QCOMPARE(popover.pos(), Popover::placement(popover.size(), anchor, popover.screen()->geometry()));
        // QRect::bottom() is the last row inside the rectangle, top + height - 1, so the 1 leads
        // to the first row below the item and the gap is added from there.
        QCOMPARE(popover.y(), anchor.bottom() + 1 + Popover::arrowGap);
        // Counted while the popover is open, so its own watch is included. A further click must
        // leave the number unchanged, and closing must lower it by exactly one.
        const int watches = EventMonitor::installedCount();
        // A second click on the item while shown replaces the watch.
        m_host->click(Item::Menu);
        QCOMPARE(EventMonitor::installedCount(), watches);

        // A click inside the program's own windows is not the monitor's.
        QWidget *clock = currentClockWindowController();
        // The press goes to the popover but carries a point over the clock window; it is the
        // global position that decides whether a click was outside.
        const QPoint inside = clock->geometry().center();
        QMouseEvent press(QEvent::MouseButtonPress, clock->mapFromGlobal(inside), inside, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&popover, &press);
        QVERIFY(statusMenuMonitor()->isRunning());

        // The outside click should start from an open popover, whatever the press before it did.
        // It uses the right button, so closing is not tied to the left one.
        popover.showRelativeToRect(anchor);
        clickOutside(&popover, Qt::RightButton);
        QVERIFY(!popover.isShown());
        QVERIFY(!statusMenuMonitor()->isRunning());
        QCOMPARE(EventMonitor::installedCount(), watches - 1);
    }

    void monitorOnlySeesItsMask()
    {
        int calls = 0;
        EventMonitor monitor(EventMonitor::rightMouseDown, [&calls](QMouseEvent *) { ++calls; });
        monitor.start();
        // Started twice on purpose: the single right click below must be counted once, and one
        // stop must be enough to end the watch.
        monitor.start();
        QWidget receiver;
        receiver.show();
        clickOutside(&receiver, Qt::LeftButton);
        QCOMPARE(calls, 0);
        clickOutside(&receiver, Qt::RightButton);
        QCOMPARE(calls, 1);
        monitor.stop();
        clickOutside(&receiver, Qt::RightButton);
        QCOMPARE(calls, 1);
    }

    // An empty image name in a row means that the item must be absent; the main item is expected
    // in all the rows.
    void statusItems_data()
    {
        QTest::addColumn<bool>("worldClock");
        QTest::addColumn<bool>("alarms");
        QTest::addColumn<bool>("blackAndWhite");
        QTest::addColumn<QStringList>("images");
        QTest::newRow("all, colour") << true << true << false
                                     << QStringList{"colorfullMenuIcon", "colorfullWorldClockMenuIcon",
                                                    "colorfullAlarmsMenuIcon"};
        QTest::newRow("all, black and white")
            << true << true << true
            << QStringList{"blackAndWhiteMenuIcon", "blackAndWhiteWorldClockMenuIcon", "blackAndWhiteAlarmsIcon"};
        QTest::newRow("main only") << false << false << false << QStringList{"colorfullMenuIcon", "", ""};
    }
    void statusItems()
    {
        QFETCH(bool, worldClock);
        QFETCH(bool, alarms);
        QFETCH(bool, blackAndWhite);
        QFETCH(QStringList, images);
        defaults().setBool("PlaceWorldClockOnStatusBar", worldClock);
        defaults().setBool("PlaceAlarmsIconOnStatusBar", alarms);
        defaults().setBool("BlackAndWhiteStatusIcon", blackAndWhite);
        // A delegate and host of the case's own, so items are created from the settings of this
        // row and those of the launched program are left alone.
        AppDelegate delegate;
        auto host = std::make_unique<FakeStatusItemHost>();
        FakeStatusItemHost *fake = host.get();
        delegate.setStatusItemHost(std::move(host));
        delegate.createStatusItems();
        // In the same order as the image names in the rows, since one index is used for both.
        const Item order[] = {Item::Menu, Item::WorldClock, Item::Alarms};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(fake->hasItem(order[i]), !images[i].isEmpty());
            if (images[i].isEmpty())
                continue;
            // Icons are compared by their pixels at 22 by 22, as QIcon has no equality of its own.
            const QImage shown = fake->items.value(int(order[i])).icon.pixmap(22, 22).toImage();
            QCOMPARE(shown, statusItemImage(images[i]).pixmap(22, 22).toImage());
        }
        defaults().removeObject("PlaceWorldClockOnStatusBar");
        defaults().removeObject("PlaceAlarmsIconOnStatusBar");
        defaults().removeObject("BlackAndWhiteStatusIcon");
    }

    void popoverPlacement_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QPoint>("origin");
        // The item spans x 490 to 509, its middle rounds down to 499, and half the popover's width
        // of 200 taken off gives 399. Its 24 rows plus a gap of 4 give y 28.
        QTest::newRow("under a top item") << QRect(490, 0, 20, 24) << QPoint(399, 28);
        // No room is left below, so the popover goes above: 776 less the gap of 4 less its height
        // of 196 is 576.
        QTest::newRow("above a bottom item") << QRect(490, 776, 20, 24) << QPoint(399, 576);
        // Centring would give 989 - 100 = 889, but then 89 pixels would stick out of the 1000 wide
        // screen, so x is held at 1000 - 200 = 800.
        QTest::newRow("kept on screen at the right") << QRect(980, 0, 20, 24) << QPoint(800, 28);
    }
    void popoverPlacement()
    {
        QFETCH(QRect, anchor);
        QFETCH(QPoint, origin);
        QCOMPARE(Popover::placement(QSize(200, 196), anchor, QRect(0, 0, 1000, 800)), origin);
    }

    void preferencesOpenOnTheAskedPage_data()
    {
        QTest::addColumn<bool>("addWorldClock");
        QTest::addColumn<int>("page");
        QTest::newRow("alarms") << false << 1;
        QTest::newRow("add a world clock") << true << 2;
    }
    void preferencesOpenOnTheAskedPage()
    {
        QFETCH(bool, addWorldClock);
        QFETCH(int, page);
        // The three settings are read into globals in different ways: the style as a number, the
        // indicator as a flag, and the 24-hour setting turned round, so that 0 must come out as
        // 12-hour format.
        defaults().setInteger("clockStyleForWorldClock", 2);
        defaults().setInteger("dayNightIndicatorWorldClock", 1);
        defaults().setInteger("use24HourFormatForWorldClock", 0);
        const auto restore = qScopeGuard([this] {
            delete preferencesWindowController().data();
            defaults().removeObject("clockStyleForWorldClock");
            defaults().removeObject("dayNightIndicatorWorldClock");
            defaults().removeObject("use24HourFormatForWorldClock");
        });
        QObject observer;
        QVariantList pages;
        int addSheets = 0;
        NotificationCenter &center = NotificationCenter::defaultCenter();
        center.addObserver(&observer, notificationMenuItemsChangeSelection,
                           [&pages](const Notification &n) { pages << n.object; });
        center.addObserver(&observer, openAddANewWorldClockInterfaceNotificationvj,
                           [&addSheets](const Notification &) { ++addSheets; });
        auto open = [this, addWorldClock] {
            if (addWorldClock)
                m_delegate->openPreferencesToAddWorldClock();
            else
                m_delegate->openPreferencesOnAlarmsPage();
        };

        open();
        QWidget *window = preferencesWindowController();
        QVERIFY(window && window->isVisible());
        // The left menu shows the page's entry as the chosen one, and only it.
        const QList<PrincipalMenuItem *> entries = window->findChildren<PrincipalMenuItem *>();
        QCOMPARE(entries.size(), 5);
        // The equation is checked for all five entries, so it fails for a wrong entry that is
        // chosen as well as for the right one that is not.
        for (const PrincipalMenuItem *entry : entries)
            QCOMPARE(entry->isSelected(), rawNumber(entry->page()) == page);
        // The world-clock display settings are loaded before the page shows.
        QCOMPARE(worldClockStyle, 2);
        QVERIFY(worldClockDayNightAsIcon);
        QVERIFY(worldClockUses12HourFormat);
        // Asked again while open: the same window turns to the page again.
        open();
        QCOMPARE(preferencesWindowController().data(), window);
        // Two openings give two posts: the second must announce its page too although the window
        // was already up.
        QCOMPARE(pages, (QVariantList{page, page}));
        // The add-a-clock sheet follows each switch to the world-clock page a
        // moment later: a timer of that moment started now fires after them.
        bool settled = false;
        QTimer::singleShot(100, &observer, [&settled] { settled = true; });
        QTRY_VERIFY_WITH_TIMEOUT(settled, 30000);
        // The add sheet is asked for once per opening, hence two for the world-clock route, and
        // must not appear on the alarms route.
        QCOMPARE(addSheets, addWorldClock ? 2 : 0);
    }

    // The tray's "Preferences…" and "Open Alarms" bring a minimised window back.
    void minimisedPreferencesComeBack_data()
    {
        QTest::addColumn<bool>("onAlarmsPage");
        QTest::newRow("preferences") << false;
        QTest::newRow("open alarms") << true;
    }
    void minimisedPreferencesComeBack()
    {
        QFETCH(bool, onAlarmsPage);
        const auto restore = qScopeGuard([] { delete preferencesWindowController().data(); });
        m_delegate->openPreferencesOnAlarmsPage();
        // Guarded, so that if the program replaced the window instead of restoring it, the
        // comparison below would not rest on a dangling pointer.
        QPointer<QWidget> window = preferencesWindowController().data();
        QVERIFY(window);
        window->showMinimized();
        // The window system may carry out the change later, so the state is polled; going on at
        // once could test a window that was not minimised yet.
        QTRY_VERIFY(window->isMinimized());
        if (onAlarmsPage)
            m_delegate->openPreferencesOnAlarmsPage();
        else
            m_delegate->showPreferencesWindow();
        QCOMPARE(preferencesWindowController().data(), window.data());
        QTRY_VERIFY(!window->isMinimized());
        QVERIFY(window->isVisible());
    }

    // Needs a run in which no tip has been offered yet, so a case placed before this one must not
    // keep a preferences window open long enough to get it.
    void tipIsOfferedOncePerRun()
    {
        // Tips are on by default: the first preferences window gets one after a few seconds.
        m_delegate->showPreferencesWindow();
        QPointer<QWidget> window = preferencesWindowController().data();
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QWidget *>("InfoTipsViewController"), 5000);
        QWidget *tip = window->findChild<QWidget *>("InfoTipsViewController");
        // It slides in to 10 px from the lower right corner.
        QTRY_COMPARE(tip->pos(),
                     QPoint(window->width() - tip->width() - 10, window->height() - tip->height() - 10));
        // Gone to the Alarms page the program's way, the tip moves off the
        // Edit in the page's lower right.
        m_delegate->openPreferencesOnAlarmsPage();
        QWidget *edit = window->findChild<QWidget *>("editAlarmButton");
        QVERIFY(edit);
        QTRY_VERIFY(edit->isVisible());
        // The button's rectangle is mapped into window coordinates first, because its own position
        // is relative to its parent and could not be compared with the tip's.
        const auto covers = [&] {
            return tip->geometry().intersects(QRect(edit->mapTo(window, QPoint()), edit->size()));
        };
        QTRY_VERIFY2(!covers(), qPrintable(QStringLiteral("tip at %1,%2").arg(tip->x()).arg(tip->y())));
        QVERIFY(window->rect().contains(tip->geometry()));
        window->close();
        // The guarded pointer turning null shows that closing destroys the window, so the next
        // request has to build a new one.
        QTRY_VERIFY(!window);

        m_delegate->showPreferencesWindow();
        QWidget *again = preferencesWindowController();
        QVERIFY(again && again != window);
        // An absence cannot be polled for, so the case waits a fixed 3.5 s before it looks.
        QTest::qWait(3500);
        QVERIFY(!again->findChild<QWidget *>("InfoTipsViewController"));
        again->close();
    }

    // Every way into the preferences tells the principal menu once to show or
    // hide its labels.
    void preferencesAnnounceTheLabelsOnce_data()
    {
        QTest::addColumn<int>("opener");
        QTest::newRow("preferences") << 0;
        QTest::newRow("alarms page") << 1;
        QTest::newRow("add a world clock") << 2;
    }
    void preferencesAnnounceTheLabelsOnce()
    {
        QFETCH(int, opener);
        // A window left by an earlier case is deleted first, so that the opener has to create one;
        // deleting through an empty pointer does nothing.
        delete preferencesWindowController().data();
        const auto closeWindow = qScopeGuard([] { delete preferencesWindowController().data(); });
        QObject observer;
        int posts = 0;
        NotificationCenter::defaultCenter().addObserver(&observer, notificationUpdateLabelsVisibility,
                                                        [&posts](const Notification &) { ++posts; });
        if (opener == 0)
            m_delegate->showPreferencesWindow();
        else if (opener == 1)
            m_delegate->openPreferencesOnAlarmsPage();
        else
            m_delegate->openPreferencesToAddWorldClock();
        QVERIFY(preferencesWindowController());
        // Exactly one: the two page openers must not announce a second time on top of what opening
        // the window already does.
        QCOMPARE(posts, 1);
    }

    void taskbarEntryFollowsTheSetting_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("onAlarmsPage");
        QTest::newRow("hidden, preferences") << false << false;
        QTest::newRow("hidden, alarms page") << false << true;
        QTest::newRow("shown, preferences") << true << false;
        QTest::newRow("shown, alarms page") << true << true;
    }
    void taskbarEntryFollowsTheSetting()
    {
        QFETCH(bool, visible);
        QFETCH(bool, onAlarmsPage);
        const auto closeWindows = qScopeGuard([] {
            delete preferencesWindowController().data();
            delete aboutWindowController().data();
        });
        // Switched before the other windows exist. The clock window is already open and has to be
        // changed in place, while the preferences and about windows have to take the setting as
        // they are created.
        m_delegate->setDockIconVisible(visible);
        QCOMPARE(m_delegate->dockIconVisible(), visible);
        QCOMPARE(currentClockWindowController()->property("tempeloInTaskbar"), QVariant(visible));
        // Windows opened afterwards follow it as well.
        if (onAlarmsPage)
            m_delegate->openPreferencesOnAlarmsPage();
        else
            m_delegate->showPreferencesWindow();
        m_delegate->showAboutWindow();
        for (QWidget *window : {preferencesWindowController().data(), aboutWindowController().data()}) {
            QVERIFY(window && window->isVisible());
            QCOMPARE(window->property("tempeloInTaskbar"), QVariant(visible));
        }
        // A second request for the about window closes it.
        m_delegate->showAboutWindow();
        QVERIFY(!aboutWindowController());
    }

    // Strings that name no clock face, and values of other types. The list and the object contain
    // a window name, but it must not be dug out of them: they count as naming none.
    void clockWindowNamingNoFaceOpensTheAnalogOne_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("unknown name") << QVariant(QStringLiteral("sundialWindow"));
        QTest::newRow("empty name") << QVariant(QString());
        QTest::newRow("another scene") << QVariant(QString::fromLatin1(MainStoryboard::statusMenuScene));
        QTest::newRow("list") << QVariant(QVariantList{QStringLiteral("digitalWindow")});
        QTest::newRow("object") << QVariant(QVariantMap{{QStringLiteral("digitalWindow"), true}});
        QTest::newRow("number") << QVariant(4);
        QTest::newRow("true") << QVariant(true);
        QTest::newRow("false") << QVariant(false);
    }

    // Runs last: it opens further clock windows. A settings file edited by
    // hand or damaged must not leave the program without a clock, nor lose
    // what else it holds.
    void clockWindowNamingNoFaceOpensTheAnalogOne()
    {
        QFETCH(QVariant, stored);
        defaults().setObject("kTPCurrentClockWindow", stored);
        // An unrelated setting with an arbitrary value, there to show that a bad clock window
        // entry does not get the other settings thrown away.
        defaults().setInteger("BTTimeBetweenBreaks", 37);
        const auto restore = qScopeGuard([this] {
            defaults().removeObject("kTPCurrentClockWindow");
            defaults().removeObject("BTTimeBetweenBreaks");
        });
        // With the type unset and the log emptied, the analog type and the clockWindow word found
        // below can come just from this second launch.
        currentClockType = clockTypeNone;
        m_log.clear();
        AppDelegate other;
        other.setStatusItemHost(std::make_unique<FakeStatusItemHost>());
        other.launchSequence();
        QCOMPARE(currentClockType, 0);
        QVERIFY(m_log.contains("clockWindow"));
        QVERIFY(currentClockWindowController());
        QCOMPARE(currentClockWindowController()->objectName(), QString("analogWindow"));
        QVERIFY(currentClockWindowController()->isVisible());
        // The program falls back for this run without correcting the entry: the stored value stays
        // as it was found.
        QCOMPARE(defaults().object("kTPCurrentClockWindow"), stored);
        QCOMPARE(defaults().integerForKey("BTTimeBetweenBreaks"), 37);
    }

    // The world clocks on the desktop and in the tray come back in their
    // stored look, before any preferences window has read it.
    void launchReadsTheWorldClockLook()
    {
        defaults().setInteger("clockStyleForWorldClock", 2);
        defaults().setInteger("dayNightIndicatorWorldClock", 1);
        defaults().setInteger("use24HourFormatForWorldClock", 1);
        const auto restore = qScopeGuard([this] {
            defaults().removeObject("clockStyleForWorldClock");
            defaults().removeObject("dayNightIndicatorWorldClock");
            defaults().removeObject("use24HourFormatForWorldClock");
        });
        // Each global starts at the opposite or at another value than the settings call for, so
        // the launch has to change all three to pass; a stored 1 for the 24-hour format must clear
        // the 12-hour flag.
        worldClockStyle = 0;
        worldClockDayNightAsIcon = false;
        worldClockUses12HourFormat = true;
        AppDelegate other;
        other.setStatusItemHost(std::make_unique<FakeStatusItemHost>());
        other.launchSequence();
        QCOMPARE(worldClockStyle, 2);
        QVERIFY(worldClockDayNightAsIcon);
        QVERIFY(!worldClockUses12HourFormat);
    }
};

TEMPELO_TEST_MAIN(TestAppDelegate)

} // namespace tst_AppDelegate

#include "tst_AppDelegate.moc"
