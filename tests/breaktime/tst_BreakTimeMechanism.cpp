/*
 * Drives the break cycle without waiting for real time: a fake clock supplies the hour, and
 * FakeOneShots stands in for the scheduler and fires timers on demand. Arming starts the work
 * interval; when that ends, the mechanism either warns and schedules the screen 120 s later, or
 * starts the interval again if no break is due. The mechanism, its options and
 * isBreakScreenShowing are shared by all cases, so init() has to put them back before each one.
 * Notifications, the screen opener and the active application are replaced by hooks that record or
 * supply values.
 */
#include "FakeOneShots.h"
#include "TestMain.h"

#include "breaktime/BreakTimeMechanism.h"
#include "breaktime/BreakTimeOptions.h"
#include "core/Globals.h"
#include "core/LaunchDefaults.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "platform/UserNotifications.h"

#include <limits>

namespace tst_BreakTimeMechanism {

namespace {

using Pending = BreakTimeMechanism::Pending;

// Tuesday 5 March 2024.
QDateTime tuesdayAt(int hour, int minute)
{
    // Later days are reached from here with addDays(): 4 gives Saturday 9 March, 5 gives Sunday 10
    // March.
    return QDateTime(QDate(2024, 3, 5), QTime(hour, minute));
}

} // namespace

class TestBreakTimeMechanism : public QObject
{
    Q_OBJECT

    FakeClock m_clock;
    // Holds title and text joined by a slash, so one comparison covers both.
    QStringList m_warnings;
    int m_opened = 0;
    QString m_activeApp;

    void setProgramme(bool always, const QString &days, int beginH, int beginM, int endH, int endM)
    {
        BreakTimeOptions::enableBreakTimeAlways = always;
        BreakTimeOptions::activeDays = days;
        BreakTimeOptions::programBeginTimeHour = beginH;
        BreakTimeOptions::programBeginTimeMinute = beginM;
        BreakTimeOptions::programEndTimeHour = endH;
        BreakTimeOptions::programEndTimeMinute = endM;
    }

private slots:
    void initTestCase()
    {
        // The store is pointed at a file in the test's own home directory before the defaults are
        // registered, which keeps the user's settings out of the run.
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/break.json"));
        registerDefaultSettings();
        Clock::setCurrent(&m_clock);
        UserNotifications::setSender([this](const QString &title, const QString &text) {
            m_warnings << title + QLatin1Char('/') + text;
            return true;
        });
        BreakTimeMechanism::setBreakScreenOpener([this] { ++m_opened; });
        BreakTimeMechanism::setActiveApplicationSource([this] { return m_activeApp; });
    }
    void cleanupTestCase()
    {
        // The hooks capture this and the clock is a member of this object, so they are all taken
        // back before the object goes away.
        BreakTimeMechanism::setBreakScreenOpener({});
        BreakTimeMechanism::setActiveApplicationSource({});
        UserNotifications::setSender({});
        Clock::setCurrent(nullptr);
    }
    void init()
    {
        // The stored values go first, so that the load that follows finds just the registered
        // defaults and no choice made by an earlier case.
        UserDefaults::standard().removePersistentDomain();
        BreakTimeOptions::loadBreakTimeOptions();
        // Nothing left pending by the case before.
        BreakTimeMechanism::armBreakTimer();
        // Set after the call above, which therefore runs with the loaded default. A case that
        // needs a timer arms its own once its FakeOneShots is in place.
        BreakTimeOptions::enableBreakTime = true;
        m_warnings.clear();
        m_opened = 0;
        m_activeApp.clear();
        // fullCycle() leaves this true, and launchBreak() does nothing while it is set, so a later
        // case would never see its screen open.
        isBreakScreenShowing = false;
        m_clock.setWall(tuesdayAt(10, 0));
    }

    void programme_data()
    {
        QTest::addColumn<bool>("always");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QTime>("begin");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("inside");
        const QString work = QStringLiteral("Mo|Tu|We|Th|Fr");
        const QTime nine(9, 0), five(17, 0);
        // Both ends are exclusive: 9:00 and 17:00 are outside, 9:01 and 16:59 inside.
        QTest::newRow("9:00 is the beginning") << false << work << nine << five << tuesdayAt(9, 0) << false;
        QTest::newRow("9:01") << false << work << nine << five << tuesdayAt(9, 1) << true;
        QTest::newRow("16:59") << false << work << nine << five << tuesdayAt(16, 59) << true;
        QTest::newRow("17:00 is the end") << false << work << nine << five << tuesdayAt(17, 0) << false;
        QTest::newRow("Saturday") << false << work << nine << five << tuesdayAt(10, 0).addDays(4) << false;
        QTest::newRow("Sunday by number") << false << QStringLiteral("Sa|Su") << nine << five
                                          << tuesdayAt(10, 0).addDays(5) << true;
        QTest::newRow("always, Saturday 3:00") << true << work << nine << five << tuesdayAt(3, 0).addDays(4) << true;
        QTest::newRow("no days") << false << QString() << nine << five << tuesdayAt(10, 0) << false;
        // Tuesday is stored as "Tu"; the "Di" in this list does not match it, so the day counts as
        // inactive.
        QTest::newRow("names of another language") << false << QStringLiteral("Mo|Di|Mi") << nine << five
                                                   << tuesdayAt(10, 0) << false;
        // No time is both after 22:00 and before 6:00 on the same day, so a programme that begins
        // later than it ends is never active, neither at 23:00 nor at 2:00.
        QTest::newRow("across midnight, 23:00") << false << work << QTime(22, 0) << QTime(6, 0) << tuesdayAt(23, 0)
                                                << false;
        QTest::newRow("across midnight, 2:00") << false << work << QTime(22, 0) << QTime(6, 0) << tuesdayAt(2, 0)
                                               << false;
        // With both ends excluded, 9:01 is the one full minute left between 9:00 and 9:02.
        QTest::newRow("two minutes wide") << false << work << nine << QTime(9, 2) << tuesdayAt(9, 1) << true;
    }
    void programme()
    {
        QFETCH(bool, always);
        QFETCH(QString, days);
        QFETCH(QTime, begin);
        QFETCH(QTime, end);
        QFETCH(QDateTime, now);
        QFETCH(bool, inside);
        setProgramme(always, days, begin.hour(), begin.minute(), end.hour(), end.minute());
        QCOMPARE(BreakTimeMechanism::isWithinBreakProgramme(now), inside);
    }

    // Day names are the stored ones, whatever language the user reads.
    void programmeIgnoresTheLocale()
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        setProgramme(false, QStringLiteral("Mo|Tu|We|Th|Fr"), 9, 0, 17, 0);
        const bool inside = BreakTimeMechanism::isWithinBreakProgramme(tuesdayAt(10, 0));
        // The locale is restored before the check, because a failing QVERIFY returns at once and
        // would leave German set for the cases that follow.
        QLocale::setDefault(before);
        QVERIFY(inside);
    }

    void workInterval_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("msec");
        // The wait is the interval less the two minutes of warning: 24 × 60 = 1440 s, minus 120 s,
        // gives 1320 s.
        QTest::newRow("24 minutes") << 24 << 1320 * 1000;
        QTest::newRow("3 minutes") << 3 << 60 * 1000;
        // Beyond the settings page's 3 to 120 minutes, as the page shows it.
        QTest::newRow("2 minutes, raised") << 2 << 60 * 1000;
        // Without the lower bound of 3 minutes, taking off the 120 s of warning would give a
        // negative wait here.
        QTest::newRow("zero, raised") << 0 << 60 * 1000;
        QTest::newRow("negative, raised") << -5 << 60 * 1000;
        // The upper bound itself: 7200 s minus 120 s is 7080 s, which is also what larger settings
        // come down to.
        QTest::newRow("120 minutes") << 120 << 7080 * 1000;
        QTest::newRow("a day, lowered") << 1440 << 7080 * 1000;
        // This many minutes does not fit an int once turned into milliseconds, so the bound has to
        // apply before the conversion.
        QTest::newRow("beyond a timer, lowered") << std::numeric_limits<int>::max() << 7080 * 1000;
    }
    void workInterval()
    {
        QFETCH(int, minutes);
        QFETCH(int, msec);
        // Put in place before arming, so the wait is recorded here instead of starting a real
        // timer.
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeOptions::timeBetweenBreaks = minutes;
        BreakTimeMechanism::armBreakTimer();
        QCOMPARE(BreakTimeMechanism::pending(), Pending::prepareForBreak);
        QCOMPARE(timers.liveWait(), msec);
    }

    // Interval 24 inside the programme: warning at 1320 s, the screen 120 s later.
    void fullCycle()
    {
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeMechanism::armBreakTimer();
        QCOMPARE(timers.liveWait(), 1320 * 1000);
        // Ends the work interval, which gives the warning and schedules the launch but must not
        // open the screen yet.
        QVERIFY(timers.fireLast());
        QCOMPARE(m_warnings, QStringList{QStringLiteral("2 minutes/You have 2 minutes until your next break.")});
        QCOMPARE(BreakTimeMechanism::pending(), Pending::launchBreak);
        QCOMPARE(timers.liveWait(), 120 * 1000);
        QCOMPARE(m_opened, 0);
        QVERIFY(timers.fireLast());
        QCOMPARE(m_opened, 1);
        QVERIFY(isBreakScreenShowing);
        // Opening the screen does not start the next interval; nothing is pending until the timer
        // is armed again.
        QCOMPARE(BreakTimeMechanism::pending(), Pending::none);
    }

    // When the interval ends and no break is due, it simply starts again.
    void noBreakDue_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QStringList>("exceptions");
        QTest::addColumn<bool>("warned");
        const QStringList player{QStringLiteral("org.example.Player.desktop")};
        QTest::newRow("due") << tuesdayAt(10, 0) << QString() << player << true;
        QTest::newRow("outside the hours") << tuesdayAt(18, 0) << QString() << player << false;
        QTest::newRow("exception in front") << tuesdayAt(10, 0) << player.first() << player << false;
        QTest::newRow("other application in front")
            << tuesdayAt(10, 0) << QStringLiteral("org.example.Editor.desktop") << player << true;
        // The application in front is the same as in the exception row, but with an empty list it
        // holds nothing back.
        QTest::newRow("no exceptions") << tuesdayAt(10, 0) << player.first() << QStringList{} << true;
    }
    void noBreakDue()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, active);
        QFETCH(QStringList, exceptions);
        QFETCH(bool, warned);
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        m_clock.setWall(now);
        m_activeApp = active;
        BreakTimeOptions::setActiveAppsIDs(exceptions);
        BreakTimeMechanism::armBreakTimer();
        QVERIFY(timers.fireLast());
        QCOMPARE(m_warnings.size(), warned ? 1 : 0);
        // Without a warning the whole interval of 1320 s starts over; there is no shorter retry,
        // even if the exception leaves the front soon after.
        QCOMPARE(BreakTimeMechanism::pending(), warned ? Pending::launchBreak : Pending::prepareForBreak);
        QCOMPARE(timers.liveWait(), warned ? 120 * 1000 : 1320 * 1000);
    }

    void offArmsNothing()
    {
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        // Armed once while enabled, so that the second call has a live timer to cancel and not
        // merely nothing to start.
        BreakTimeMechanism::armBreakTimer();
        BreakTimeOptions::enableBreakTime = false;
        BreakTimeMechanism::armBreakTimer();
        QCOMPARE(BreakTimeMechanism::pending(), Pending::none);
        QCOMPARE(timers.liveCount(), 0);
    }

    // Re-arming during the warning cancels the announced break.
    void rearmingCancelsTheWarnedBreak()
    {
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeMechanism::armBreakTimer();
        QVERIFY(timers.fireLast());
        QCOMPARE(BreakTimeMechanism::pending(), Pending::launchBreak);
        BreakTimeMechanism::armBreakTimer();
        QCOMPARE(BreakTimeMechanism::pending(), Pending::prepareForBreak);
        // Carries out any deleteLater() still queued, as the test does not return to the event
        // loop, so that a cancelled timer is not counted as live.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The one timer left is the new work interval; a second would mean that the announced
        // launch could still fire.
        QCOMPARE(timers.liveCount(), 1);
        QCOMPARE(m_opened, 0);
    }

    // A screen already open (the settings page's preview) keeps the floor.
    void launchWhileShowingDoesNothing()
    {
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        isBreakScreenShowing = true;
        // Called directly, without the warning before it, to test the guard alone: the flag stays
        // set, since it belongs to the screen already open.
        BreakTimeMechanism::launchBreak();
        QCOMPARE(m_opened, 0);
        QCOMPARE(BreakTimeMechanism::pending(), Pending::none);
        QVERIFY(isBreakScreenShowing);
    }
};

TEMPELO_TEST_MAIN(TestBreakTimeMechanism)

} // namespace tst_BreakTimeMechanism

#include "tst_BreakTimeMechanism.moc"
