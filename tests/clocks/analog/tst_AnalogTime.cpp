/*
 * Checks the time maths behind analog clock hands and progress rings. A reading in nanoseconds
 * goes in and a cycle comes out: where the hand or ring stands now and how long it runs until its
 * turn or tick is complete. angleAt() and remainingAt() then read that cycle at other moments.
 * Angles are in degrees and fall from 0 to -360 over a turn. The cases share no state, so their
 * order does not matter.
 */
#include "TestMain.h"

#include "clocks/analog/AnalogTime.h"

#include <limits>

namespace tst_AnalogTime {

using namespace AnalogTime;

namespace {
// 20000 whole days leave the time of day as given. The sum is about 1.7e18 nanoseconds, well
// inside the 9.2e18 that a signed 64-bit number holds.
std::int64_t at(int h, int m, int s, int ns = 0)
{
    // Any day will do: the maths only looks at the time of day.
    return (std::int64_t(20000) * 86400 + h * 3600 + m * 60 + s) * AnalogTime::kSecond + ns;
}
// A NaN compares false here, so it fails the check instead of slipping through.
bool near(double a, double b, double eps = 1e-4) { return std::abs(a - b) < eps; }
} // namespace

class TestAnalogTime : public QObject
{
    Q_OBJECT
private slots:
    void handCycles_data()
    {
        QTest::addColumn<qint64>("when");
        QTest::addColumn<double>("hoursSeconds");
        QTest::addColumn<double>("hoursAngle");
        QTest::addColumn<double>("minutesSeconds");
        QTest::addColumn<double>("minutesAngle");
        QTest::addColumn<double>("secondsSeconds");
        QTest::addColumn<double>("secondsAngle");
        // The hour hand stands by whole minutes: 11:59 is 719 minutes at half a degree, so -359.5,
        // while the duration still counts the last second.
        QTest::newRow("11:59:59") << qint64(at(11, 59, 59)) << 1.0 << -359.5 << 1.0 << -359.9 << 1.0 << -354.0;
        QTest::newRow("23:59:59") << qint64(at(23, 59, 59)) << 1.0 << -359.5 << 1.0 << -359.9 << 1.0 << -354.0;
        // On the full turn the cycle is a fresh one of full length, not one of zero length that
        // has just ended.
        QTest::newRow("12:00:00") << qint64(at(12, 0, 0)) << 43200.0 << 0.0 << 3600.0 << 0.0 << 60.0 << 0.0;
        QTest::newRow("00:00:00") << qint64(at(0, 0, 0)) << 43200.0 << 0.0 << 3600.0 << 0.0 << 60.0 << 0.0;
        QTest::newRow("03:20:40") << qint64(at(3, 20, 40)) << 31160.0 << -100.0 << 2360.0 << -124.0 << 20.0 << -240.0;
        // The seconds move in steps of 1/51 s, rounded down: half a second becomes 25/51 = 0.4902,
        // so 60 - 15.4902 leaves 44.5098 s, and 15.4902 * 6 gives -92.9412. The other two hands
        // drop the fraction.
        QTest::newRow("15 s + half") << qint64(at(0, 0, 15, 500'000'000)) << 43185.0 << 0.0 << 3585.0 << -1.5
                                     << 44.5098 << -92.9412;
        // By the same rounding this counts as 59 + 50/51 s, so the duration stays above zero at
        // 1/51 = 0.0196 s.
        QTest::newRow("last nanosecond") << qint64(at(0, 0, 59, 999'999'999)) << 43141.0 << 0.0 << 3541.0 << -5.9
                                         << 0.0196 << -359.8824;
    }
    void handCycles()
    {
        QFETCH(qint64, when);
        const HandCycle h = hoursCycle(when), m = minutesCycle(when), s = secondsSweepCycle(when);
        QFETCH(double, hoursSeconds);
        QFETCH(double, hoursAngle);
        QFETCH(double, minutesSeconds);
        QFETCH(double, minutesAngle);
        QFETCH(double, secondsSeconds);
        QFETCH(double, secondsAngle);
        QVERIFY2(near(h.durationSeconds(), hoursSeconds), qPrintable(QString::number(h.durationSeconds())));
        QVERIFY(near(h.startAngle(), hoursAngle));
        QVERIFY(near(m.durationSeconds(), minutesSeconds));
        QVERIFY(near(m.startAngle(), minutesAngle));
        QVERIFY2(near(s.durationSeconds(), secondsSeconds), qPrintable(QString::number(s.durationSeconds())));
        QVERIFY(near(s.startAngle(), secondsAngle));
        // Every turn ends at a whole revolution, and runs evenly towards it.
        QCOMPARE(h.angleAt(h.endNs()), -360.0);
        // A second past its end the hand holds at -360 and does not turn on.
        QCOMPARE(s.angleAt(s.endNs() + AnalogTime::kSecond), -360.0);
        // Halfway through an even run the angle is the mean of the start angle and -360: from -240
        // that is -300.
        const std::int64_t half = s.startNs + s.durationNs / 2;
        QVERIFY(near(s.angleAt(half), (s.startAngle() - 360) / 2, 1e-6));
    }

    void sweepMovesSixDegreesPerSecond()
    {
        const HandCycle s = secondsSweepCycle(at(10, 8, 15));
        QVERIFY(near(s.angleAt(s.startNs + 5 * AnalogTime::kSecond) - s.angleAt(s.startNs), -30, 1e-6));
        // The rate is positive although the angle falls: 270 degrees left over 45 s make 6.
        QVERIFY(near(s.sweepRate(), 6));
        QVERIFY(near(minutesCycle(at(10, 8, 15)).sweepRate(), 0.1));
    }

    void tickKeyframes()
    {
        // The tick starts from the mark of second 15, -90. The next value is the angle at 15 +
        // 5/51 s, the third lies 7 degrees beyond that, and the last is the mark of second 16. The
        // duration is the rest of the second, 46/51 = 0.90196 s.
        const HandCycle t = secondsTickCycle(at(0, 0, 15, 100'000'000));
        QVERIFY(near(t.durationSeconds(), 0.90196));
        QVERIFY(near(t.values[0], -90));
        QVERIFY(near(t.values[1], -90.5882));
        QVERIFY(near(t.values[2], -97.5882));
        QVERIFY(near(t.values[3], -96));
        QCOMPARE(t.angleAt(t.startNs), -90.0);
        QCOMPARE(t.angleAt(t.endNs()), -96.0);
        // The eased keyframes: the hand creeps, swings 7 degrees past, and settles.
        double lowest = 0;
        // Samples 1 ms apart can miss the exact turning point, hence the wider tolerance below.
        for (std::int64_t ns = t.startNs; ns <= t.endNs(); ns += 1'000'000)
            lowest = std::min(lowest, t.angleAt(ns));
        QVERIFY(near(lowest, -97.5882, 0.01));
    }

    void easing_data()
    {
        QTest::addColumn<double>("u");
        QTest::addColumn<double>("eased");
        QTest::newRow("start") << 0.0 << 0.0;
        QTest::newRow("middle") << 0.5 << 0.5;
        QTest::newRow("end") << 1.0 << 1.0;
        // A straight line would pass the three rows above; this row and the next tell the curve
        // from one.
        QTest::newRow("slow start") << 0.1 << 0.0195;
        QTest::newRow("slow end") << 0.9 << 0.9805;
    }
    void easing()
    {
        QFETCH(double, u);
        QFETCH(double, eased);
        QVERIFY2(near(easeInEaseOut(u), eased, 2e-3), qPrintable(QString::number(easeInEaseOut(u))));
    }

    void ringProgress_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<qint64>("when");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("remaining");
        QTest::newRow("minute at 15 s") << 0 << qint64(at(9, 0, 15)) << 45.0 << 0.75;
        // 20:30 is 1230 s into the hour, which leaves 2370 of 3600 s, or 0.658333.
        QTest::newRow("hour at 10:20:30") << 1 << qint64(at(10, 20, 30)) << 2370.0 << 0.658333;
        QTest::newRow("hour at full hour") << 1 << qint64(at(10, 0, 0)) << 3600.0 << 1.0;
        QTest::newRow("twelve at 15:20:30") << 2 << qint64(at(15, 20, 30)) << 31170.0 << 0.721528;
        QTest::newRow("twelve at midnight") << 2 << qint64(at(0, 0, 0)) << 43200.0 << 1.0;
    }
    void ringProgress()
    {
        QFETCH(int, mode);
        QFETCH(qint64, when);
        QFETCH(double, seconds);
        QFETCH(double, remaining);
        const RingCycle c = ringCycle(RingMode(mode), when);
        QVERIFY(near(c.durationSeconds(), seconds));
        QVERIFY(near(c.remainingAt(when), remaining, 1e-5));
        QVERIFY(near(c.remainingAt(c.startNs + c.durationNs / 2), remaining / 2, 1e-5));
        QCOMPARE(c.remainingAt(c.endNs()), 0.0);
    }

    // Whatever the reading, a cycle ends after it starts and its angle stays
    // between the turn's start and end, also for times far from it.
    void cyclesStaySaneAtTheRangeEnds_data()
    {
        QTest::addColumn<qint64>("when");
        QTest::newRow("latest") << std::numeric_limits<qint64>::max();
        // A twelve-hour cycle starting here can reach past the largest value; an end that wrapped
        // round would come out before the start.
        QTest::newRow("an hour before the latest") << std::numeric_limits<qint64>::max() - 3600 * AnalogTime::kSecond;
        QTest::newRow("earliest") << std::numeric_limits<qint64>::min();
    }
    void cyclesStaySaneAtTheRangeEnds()
    {
        QFETCH(qint64, when);
        constexpr qint64 kMin = std::numeric_limits<qint64>::min(), kMax = std::numeric_limits<qint64>::max();
        for (const HandCycle &c : {hoursCycle(when), minutesCycle(when), secondsSweepCycle(when), secondsTickCycle(when)}) {
            QVERIFY(c.endNs() >= c.startNs);
            // The plain difference between kMin and a late start does not fit in 64 bits, so a
            // wrapped result would show here as a wrong angle.
            QCOMPARE(c.angleAt(kMin), c.startAngle());
            QCOMPARE(c.angleAt(c.startNs), c.startAngle());
            QVERIFY(c.angleAt(kMax) <= c.startAngle());
        }
        for (const RingMode mode : {RingMode::Minute, RingMode::Hour, RingMode::TwelveHours}) {
            const RingCycle c = ringCycle(mode, when);
            QVERIFY(c.endNs() >= c.startNs);
            QCOMPARE(c.remainingAt(kMin), c.remainingAtStart);
            QVERIFY(c.remainingAt(kMax) <= c.remainingAtStart);
        }
    }

    void strayRingCodesShowNoProgress()
    {
        // Codes outside the known range must map to None and not be cast to a mode as they are.
        QCOMPARE(ringModeFromCode(7), RingMode::None);
        QCOMPARE(ringModeFromCode(-1), RingMode::None);
        QCOMPARE(ringModeFromCode(1), RingMode::Hour);
    }
};

TEMPELO_TEST_MAIN(TestAnalogTime)

} // namespace tst_AnalogTime

#include "tst_AnalogTime.moc"
