/*
 * Checks that clock settings, wakes, screen changes and time zone changes each come out as their
 * own signal, once per change. Signal spies count all four signals, so a test sees a stray notice
 * as well as a lacking one. The sources are switched off through the options where a test wants
 * one path alone: hand-moved clocks drive the jump check, emitted Qt signals stand for screen
 * changes, and a link in a temporary directory stands for the system's zone file.
 */
#include "TestMain.h"

#include "platform/SystemEvents.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>

namespace tst_SystemEvents {

namespace {
constexpr qint64 kSecond = 1'000'000'000;

// Clocks the test moves by hand.
struct ManualClocks
{
    // Monotonic and boot time start equal, which stands for a machine that has not slept yet; only
    // boot time goes on counting during sleep.
    ClockSample now{1'700'000'000 * kSecond, 1'000 * kSecond, 1'000 * kSecond};
    void pass(qint64 s)
    {
        now.wallNs += s * kSecond;
        now.monotonicNs += s * kSecond;
        now.boottimeNs += s * kSecond;
    }
};

// Counts only what is emitted after it is built, so it has to be made before the change under
// test.
struct Spies
{
    explicit Spies(SystemEvents &e)
        : clockSet(&e, &SystemEvents::clockWasSet), wake(&e, &SystemEvents::didWake),
          screens(&e, &SystemEvents::screensChanged), zone(&e, &SystemEvents::timeZoneChanged)
    {
    }
    // The order here is the order of the expected lists: clock set, wake, screens, time zone.
    QList<int> counts() const
    {
        return {int(clockSet.count()), int(wake.count()), int(screens.count()), int(zone.count())};
    }
    QSignalSpy clockSet;
    QSignalSpy wake;
    QSignalSpy screens;
    QSignalSpy zone;
};

SystemEvents::Options fallbackOnly(ManualClocks &clocks)
{
    SystemEvents::Options o;
    o.useTimerFd = false;
    o.useLogind = false;
    o.watchScreens = false;
    o.watchTimeZone = false;
    // Captured by reference, so that moving the clocks shows in the next sample; the clocks must
    // outlive the SystemEvents that holds this sampler.
    o.sampler = [&clocks] { return clocks.now; };
    return o;
}
} // namespace

class TestSystemEvents : public QObject
{
    Q_OBJECT

private slots:
    void eachFireEmitsOnlyItsSignal_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("clock set") << 0 << QList<int>{1, 0, 0, 0};
        QTest::newRow("wake") << 1 << QList<int>{0, 1, 0, 0};
        QTest::newRow("screens") << 2 << QList<int>{0, 0, 1, 0};
        QTest::newRow("time zone") << 3 << QList<int>{0, 0, 0, 1};
    }
    void eachFireEmitsOnlyItsSignal()
    {
        QFETCH(int, which);
        QFETCH(QList<int>, expected);
        SystemEvents events;
        Spies spies(events);
        if (which == 0)
            events.fireClockWasSet();
        else if (which == 1)
            events.fireDidWake();
        else if (which == 2)
            events.fireScreensChanged();
        else
            events.fireTimeZoneChanged();
        // Compared without running the event loop, so the fire methods have to emit before they
        // return.
        QCOMPARE(spies.counts(), expected);
    }

    void kernelNoticeOfClockSettingIsArmed()
    {
        SystemEvents events;
        QVERIFY(events.watchesClockSetDirectly());
    }

    void jumpCheckStandsInForMissingSources_data()
    {
        QTest::addColumn<qint64>("wallStep");
        QTest::addColumn<qint64>("sleep");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("nothing happened") << qint64(0) << qint64(0) << QList<int>{0, 0, 0, 0};
        QTest::newRow("clock set forward") << qint64(3600) << qint64(0) << QList<int>{1, 0, 0, 0};
        QTest::newRow("clock set back") << qint64(-600) << qint64(0) << QList<int>{1, 0, 0, 0};
        QTest::newRow("slept an hour") << qint64(0) << qint64(3600) << QList<int>{0, 1, 0, 0};
    }
    void jumpCheckStandsInForMissingSources()
    {
        QFETCH(qint64, wallStep);
        QFETCH(qint64, sleep);
        QFETCH(QList<int>, expected);
        ManualClocks clocks;
        SystemEvents events(fallbackOnly(clocks));
        QVERIFY(events.runsJumpCheck());
        Spies spies(events);
        // Ordinary time moves all three clocks alike and must not count as a jump.
        clocks.pass(30);
        clocks.now.wallNs += wallStep * kSecond;
        // Sleep moves wall and boot time but not monotonic time. With 3600 s of sleep, wall minus
        // boot time stays the same, so no clock setting is reported, while boot minus monotonic
        // time grows by 3600 s, which is the wake.
        clocks.now.wallNs += sleep * kSecond;
        clocks.now.boottimeNs += sleep * kSecond;
        events.checkClocks();
        QCOMPARE(spies.counts(), expected);
        // A second check after ordinary time must add nothing: a jump is reported once, not at
        // each later check.
        clocks.pass(30);
        events.checkClocks();
        QCOMPARE(spies.counts(), expected);
    }

    void jumpCheckNeverRepeatsADirectSource()
    {
        ManualClocks clocks;
        SystemEvents::Options o = fallbackOnly(clocks);
        o.useTimerFd = true;
        SystemEvents events(o);
        if (!events.watchesClockSetDirectly())
            QSKIP("no timerfd here");
        Spies spies(events);
        clocks.pass(30);
        // Only the sampled wall clock jumps, not the system's, so the timer descriptor has nothing
        // to report. A count of zero therefore shows that the jump check leaves clock settings to
        // the direct source; otherwise a real setting would be announced twice.
        clocks.now.wallNs += 3600 * kSecond;
        events.checkClocks();
        QCOMPARE(spies.counts(), (QList<int>{0, 0, 0, 0}));
    }

    void screenChangesArriveAsOneNotice()
    {
        SystemEvents::Options o;
        o.useTimerFd = false;
        o.useLogind = false;
        SystemEvents events(o);
        Spies spies(events);
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        emit screen->geometryChanged(QRect(0, 0, 1280, 800));
        emit screen->availableGeometryChanged(QRect(0, 24, 1280, 776));
        emit qGuiApp->screenAdded(screen);
        QTRY_COMPARE(spies.screens.count(), 1);
        // The wait above ends at the first notice; this one leaves time for a second to arrive and
        // be counted.
        QTest::qWait(400);
        QCOMPARE(spies.counts(), (QList<int>{0, 0, 1, 0}));
    }

    // A replaced zone link reaches the program as one zone change.
    void zoneFileChangeArrives()
    {
        const QByteArray tz = qgetenv("TZ");
        // qgetenv gives an empty array both for an unset and for an empty variable, so whether it
        // was set is kept apart.
        const bool hadTz = qEnvironmentVariableIsSet("TZ");
        qunsetenv("TZ");
        QTemporaryDir dir;
        const QString berlin = dir.filePath("Berlin"), newYork = dir.filePath("New_York");
        for (const QString &zone : {berlin, newYork}) {
            QFile f(zone);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The content is no zone data; it only makes the two files differ.
            f.write(zone.toUtf8());
        }
        const QString localtime = dir.filePath("localtime");
        QVERIFY(QFile::link(berlin, localtime));
        SystemEvents::Options o;
        o.useTimerFd = false;
        o.useLogind = false;
        o.watchScreens = false;
        o.timeZone.localtimePath = localtime;
        o.timeZone.useTimedated = false;
        SystemEvents events(o);
        Spies spies(events);
        // The new link is made beside the old one and renamed over it, so the path never goes
        // missing in between. QFile::rename would refuse an existing target, hence the C function.
        QVERIFY(QFile::link(newYork, localtime + ".new"));
        QCOMPARE(::rename(QFile::encodeName(localtime + ".new").constData(), QFile::encodeName(localtime).constData()), 0);
        QTRY_COMPARE_WITH_TIMEOUT(spies.counts(), (QList<int>{0, 0, 0, 1}), 2000);
        if (hadTz)
            qputenv("TZ", tz);
    }

    void instanceIsOnePerApplication()
    {
        SystemEvents &a = SystemEvents::instance();
        QCOMPARE(&SystemEvents::instance(), &a);
        // As a child of the application object, the instance is deleted along with it.
        QCOMPARE(a.parent(), QCoreApplication::instance());
    }
};

TEMPELO_TEST_MAIN(TestSystemEvents)

} // namespace tst_SystemEvents

#include "tst_SystemEvents.moc"
