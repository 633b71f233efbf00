/*
 * Feeds ClockJumpDetector pairs of clock samples and checks whether it reports a set clock, a
 * sleep, both or neither. The detector keeps the previous sample, so the first update() only lays
 * the baseline and each later one judges the movement since the call before. A set clock shows as
 * wall time moving differently from boot time, a sleep as boot time running ahead of monotonic
 * time. The samples are made up, apart from one test that reads the real clocks.
 */
#include "TestMain.h"

#include "platform/ClockJumpDetector.h"

namespace tst_ClockJumpDetector {

namespace {
// Nanoseconds in a second, in 64 bits so that products with present-day seconds still fit.
constexpr qint64 kSecond = 1'000'000'000;
}

class TestClockJumpDetector : public QObject
{
    Q_OBJECT

private slots:
    // The expected flags follow from two differences, wall minus boottime for clockSet and
    // boottime minus monotonic for slept, each with some tolerance.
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
        // One second of drift is tolerated, while the 2.1 s of "set back just past threshold"
        // (27.9 against 30) are not.
        QTest::newRow("slewed by 1 s") << 31.0 << 30.0 << 30.0 << false << false;
        QTest::newRow("set forward 1 h") << 3630.0 << 30.0 << 30.0 << true << false;
        QTest::newRow("set back 10 min") << -570.0 << 30.0 << 30.0 << true << false;
        QTest::newRow("set back just past threshold") << 27.9 << 30.0 << 30.0 << true << false;
        // Boot time counts the sleep as well, so the wall clock agrees with it and was not set;
        // only the 3600 s over monotonic time show.
        QTest::newRow("slept 1 h") << 3630.0 << 30.0 << 3630.0 << false << true;
        QTest::newRow("slept 1 s") << 31.0 << 30.0 << 31.0 << false << false;
        // The wall clock kept pace with monotonic time here, so only a comparison with boot time
        // (30 against 3630) reveals that it was set.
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
        // With nothing to compare against, the first sample must report no jump, however large its
        // readings are.
        const ClockJumpDetector::Jumps baseline = detector.update(first);
        QVERIFY(!baseline.clockSet && !baseline.slept);
        const ClockJumpDetector::Jumps jumps = detector.update(second);
        QCOMPARE(jumps.clockSet, clockSet);
        QCOMPARE(jumps.slept, slept);
        // The jump is reported once; the next plain step is quiet again.
        const ClockSample third{second.wallNs + 30 * kSecond, second.monotonicNs + 30 * kSecond,
                                second.boottimeNs + 30 * kSecond};
        // Measured from the second sample, so this also checks that a jump moves the baseline
        // along.
        const ClockJumpDetector::Jumps after = detector.update(third);
        QVERIFY(!after.clockSet && !after.slept);
    }

    // The wall clock may read any year 1-9999 and be set across centuries;
    // only how far it moved against boot time counts.
    void wallClockOfAnyYear_data()
    {
        // Wall seconds since 1970 at two samples 30 s of boot time apart.
        QTest::addColumn<qint64>("fromSecs");
        QTest::addColumn<qint64>("toSecs");
        QTest::addColumn<bool>("clockSet");
        // The first and last second of the years 1 to 9999, and the last whole second that 64-bit
        // nanoseconds can hold, which falls in 2262.
        constexpr qint64 year1 = -62'135'596'800, end9999 = 253'402'300'799, end64 = 9'223'372'036;
        QTest::newRow("step in year 1") << year1 << year1 + 30 << false;
        QTest::newRow("step at the earliest 64-bit reading") << -end64 << -end64 + 30 << false;
        // The first sample still fits 64-bit nanoseconds and the second no longer does, yet the
        // wall clock moved by just the expected 30 s.
        QTest::newRow("step across 2262") << end64 - 10 << end64 + 20 << false;
        QTest::newRow("step to the last second of 9999") << end9999 - 30 << end9999 << false;
        QTest::newRow("set 3 s back in 9999") << end9999 - 30 << end9999 - 3 << true;
        // The cast is needed because a row's values must have exactly the column's type, and the
        // bare literal is an int.
        QTest::newRow("set from 2023 to 9999") << qint64(1'700'000'000) << end9999 << true;
        QTest::newRow("set from 9999 to year 1") << end9999 << year1 << true;
    }
    void wallClockOfAnyYear()
    {
        QFETCH(qint64, fromSecs);
        QFETCH(qint64, toSecs);
        QFETCH(bool, clockSet);
        using Wide = ClockSample::WallNanoseconds;
        // Widened before multiplying: the end of 9999 is about 2.5e20 ns, far beyond the 9.2e18 of
        // a qint64. Both samples carry the same 500 ns, so these do not alter the movement.
        const ClockSample first{Wide(fromSecs) * kSecond + 500, 5'000 * kSecond, 7'000 * kSecond};
        const ClockSample second{Wide(toSecs) * kSecond + 500, first.monotonicNs + 30 * kSecond,
                                 first.boottimeNs + 30 * kSecond};
        ClockJumpDetector detector;
        detector.update(first);
        const ClockJumpDetector::Jumps jumps = detector.update(second);
        QCOMPARE(jumps.clockSet, clockSet);
        QVERIFY(!jumps.slept);
    }

    // Two readings taken one right after the other must look like a plain step.
    void realClocksAreConsistent()
    {
        ClockJumpDetector detector;
        detector.update(ClockSample::now());
        const ClockSample now = ClockSample::now();
        // Boot time also counts suspended time, so it cannot fall behind monotonic time.
        QVERIFY(now.boottimeNs >= now.monotonicNs);
        const ClockJumpDetector::Jumps jumps = detector.update(now);
        QVERIFY(!jumps.clockSet && !jumps.slept);
    }
};

TEMPELO_TEST_MAIN(TestClockJumpDetector)

} // namespace tst_ClockJumpDetector

#include "tst_ClockJumpDetector.moc"
