#include "TestMain.h"

#include "platform/ClockJumpDetector.h"

namespace {
constexpr qint64 kSecond = 1'000'000'000;
}

class TestClockJumpDetector : public QObject
{
    Q_OBJECT

private slots:
    void classifiesHowTheClocksMoved_data()
    {
        // How far each clock moved between two samples, in seconds.
        QTest::addColumn<double>("wall");
        QTest::addColumn<double>("monotonic");
        QTest::addColumn<double>("boottime");
        QTest::addColumn<bool>("clockSet");
        QTest::addColumn<bool>("slept");
        QTest::newRow("plain 30 s") << 30.0 << 30.0 << 30.0 << false << false;
        QTest::newRow("late check, 10 min") << 600.0 << 600.0 << 600.0 << false << false;
        QTest::newRow("slewed by 1 s") << 31.0 << 30.0 << 30.0 << false << false;
        QTest::newRow("set forward 1 h") << 3630.0 << 30.0 << 30.0 << true << false;
        QTest::newRow("set back 10 min") << -570.0 << 30.0 << 30.0 << true << false;
        QTest::newRow("set back just past threshold") << 27.9 << 30.0 << 30.0 << true << false;
        QTest::newRow("slept 1 h") << 3630.0 << 30.0 << 3630.0 << false << true;
        QTest::newRow("slept 1 s") << 31.0 << 30.0 << 31.0 << false << false;
        QTest::newRow("slept and set back") << 30.0 << 30.0 << 3630.0 << true << true;
    }
    void classifiesHowTheClocksMoved()
    {
        QFETCH(double, wall);
        QFETCH(double, monotonic);
        QFETCH(double, boottime);
        QFETCH(bool, clockSet);
        QFETCH(bool, slept);
        // Unrelated bases: only the movement counts.
        const ClockSample first{1'700'000'000 * kSecond, 5'000 * kSecond, 7'000 * kSecond};
        const ClockSample second{first.wallNs + qint64(wall * kSecond),
                                 first.monotonicNs + qint64(monotonic * kSecond),
                                 first.boottimeNs + qint64(boottime * kSecond)};
        ClockJumpDetector detector;
        const ClockJumpDetector::Jumps baseline = detector.update(first);
        QVERIFY(!baseline.clockSet && !baseline.slept);
        const ClockJumpDetector::Jumps jumps = detector.update(second);
        QCOMPARE(jumps.clockSet, clockSet);
        QCOMPARE(jumps.slept, slept);
        // The jump is reported once; the next plain step is quiet again.
        const ClockSample third{second.wallNs + 30 * kSecond, second.monotonicNs + 30 * kSecond,
                                second.boottimeNs + 30 * kSecond};
        const ClockJumpDetector::Jumps after = detector.update(third);
        QVERIFY(!after.clockSet && !after.slept);
    }

    void realClocksAreConsistent()
    {
        ClockJumpDetector detector;
        detector.update(ClockSample::now());
        const ClockSample now = ClockSample::now();
        QVERIFY(now.boottimeNs >= now.monotonicNs);
        const ClockJumpDetector::Jumps jumps = detector.update(now);
        QVERIFY(!jumps.clockSet && !jumps.slept);
    }
};

TEMPELO_TEST_MAIN(TestClockJumpDetector)
#include "tst_ClockJumpDetector.moc"
