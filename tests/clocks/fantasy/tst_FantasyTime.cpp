/*
 * Checks the time arithmetic behind the fantasy faces: how a nanosecond count or a clock reading
 * becomes a hand angle, a frame angle, an arc's start or the end of a revolution. The at() helpers
 * build the counts, which go straight to the function under test or first through fields(). No
 * clock is read and no state is kept, so the order of the rows does not matter. Hand and frame
 * angles fall as time passes, while the date ring's angle rises through the month.
 */
#include "TestMain.h"

#include "clocks/face/FaceTime.h"
#include "clocks/fantasy/FantasyTime.h"

#include <QDate>

namespace tst_FantasyTime {

namespace FT = FantasyTime;

namespace {

// Local nanoseconds of a date and time of day, as FaceTime counts them.
std::int64_t at(QDate date, int h, int m, int s, int ns = 0)
{
    // Negative for dates before 1970: 31 December 1969 gives -1, so 00:30 that day is -84600
    // seconds. No time zone enters the count, so each day has exactly 86400 seconds.
    const std::int64_t days = QDate(1970, 1, 1).daysTo(date);
    return (days * 86400 + h * 3600 + m * 60 + s) * kSecond + ns;
}
// For checks that depend only on the time of day; the fixed date merely supplies a realistic day
// count.
std::int64_t at(int h, int m, int s, int ns = 0)
{
    return at(QDate(2025, 3, 5), h, m, s, ns);
}
} // namespace

class TestFantasyTime : public QObject
{
    Q_OBJECT
private slots:
    // x = s + ns / 1.02e9, and a revolution lasts the rest: 60 − x.
    void timeBase_data()
    {
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("nanosecond");
        QTest::addColumn<double>("x");
        QTest::newRow("whole minute") << 0 << 0 << 0.0;
        // Dividing by 1.02e9 makes the fraction lag: 0.5 / 1.02 = 0.4902, and it takes 510 ms to
        // reach a half. The fraction therefore never reaches 1 within a second, and x jumps by
        // about 0.02 at the next one.
        QTest::newRow("half past 30") << 30 << 500'000'000 << 30.490196078431374;
        QTest::newRow("half past 30.51") << 30 << 510'000'000 << 30.5;
        QTest::newRow("last nanosecond counts 0.980 s") << 59 << 999'999'999 << 59.98039215588235;
    }
    void timeBase()
    {
        QFETCH(int, second);
        QFETCH(int, nanosecond);
        QFETCH(double, x);
        const std::int64_t t = at(10, 15, second, nanosecond);
        QCOMPARE(FT::minuteElapsed(FT::fields(t)), x);
        // At 30.5 s the revolution lasts 60 - 30.4902 = 29.5098 s, so it ends about 10 ms after
        // the true minute. The tolerance amounts to ten nanoseconds.
        QVERIFY(qAbs(double(FT::revolutionEnd(t) - t) / kSecond - (60 - x)) < 1e-8);
    }

    // The slow frame: 0.1 degree a second, 6 a minute, a 0.1 degree step at
    // the boundary.
    void slowFrame_data()
    {
        QTest::addColumn<std::int64_t>("time");
        QTest::addColumn<double>("angle");
        // The rows follow 359.9 - 6 * minute - 0.1 * x, here 359.9 - 90 - 3 = 266.9. The hour
        // plays no part.
        QTest::newRow("10:15:30") << at(10, 15, 30) << 266.9;
        QTest::newRow("10:15:30.51 moves on") << at(10, 15, 30, 510'000'000) << 266.85;
        QTest::newRow("12:34:00") << at(12, 34, 0) << 155.9;
        QTest::newRow("minute 59, second 59") << at(10, 59, 59) << 0.0;
        QTest::newRow("minute 0, second 0") << at(11, 0, 0) << 359.9;
        // Here x is about 59.88, which would give 263.91 if the frame kept turning. It stops at
        // the angle of second 59 instead: 359.9 - 90 - 5.9 = 264.0.
        QTest::newRow("rests through the last second") << at(10, 15, 59, 900'000'000) << 264.0;
    }
    void slowFrame()
    {
        QFETCH(std::int64_t, time);
        QFETCH(double, angle);
        QVERIFY2(qAbs(FT::slowAngle(time) - angle) < 1e-9, qPrintable(QString::number(FT::slowAngle(time), 'g', 17)));
    }
    void slowFrameStepsAtTheBoundary()
    {
        for (int m = 0; m < 60; ++m) {
            QCOMPARE(FT::slowStartAngle(m, 0) - FT::slowEndAngle(m), 5.9);
            // Minute 0 has no predecessor in this loop. From minute 59 the angle wraps from 0.0 to
            // 359.9, which is the same 0.1 degree step on the circle but not as a plain
            // difference.
            if (m > 0)
                QVERIFY(qAbs(FT::slowEndAngle(m - 1) - FT::slowStartAngle(m, 0) - 0.1) < 1e-9);
        }
        // The same step seen through slowAngle(): 264.0 in the last nanosecond of minute 15, then
        // 263.9.
        QVERIFY(qAbs(FT::slowAngle(at(10, 15, 59, 999'999'999)) - FT::slowAngle(at(10, 16, 0)) - 0.1) < 1e-9);
    }

    // The fast frame: −6x.
    void fastFrame_data()
    {
        QTest::addColumn<std::int64_t>("time");
        QTest::addColumn<double>("angle");
        QTest::newRow("whole minute") << at(10, 15, 0) << 0.0;
        QTest::newRow("quarter") << at(10, 15, 15) << -90.0;
        QTest::newRow("30.5") << at(12, 34, 30, 500'000'000) << -182.94117647058823;
        // Unlike the slow frame, this one does not rest in the last second: x = 59.8824 gives
        // -359.294.
        QTest::newRow("59.9") << at(10, 15, 59, 900'000'000) << -359.29411764705884;
    }
    void fastFrame()
    {
        QFETCH(std::int64_t, time);
        QFETCH(double, angle);
        QVERIFY(qAbs(FT::fastAngle(time) - angle) < 1e-9);
    }

    void hourHand_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<double>("angle");
        QTest::newRow("midnight") << 0 << 0 << 0.0;
        // Thirty degrees an hour and half a degree a minute, with the hour taken modulo 12: -(3 *
        // 30 + 15) = -105.
        QTest::newRow("15:30") << 15 << 30 << -105.0;
        QTest::newRow("03:30") << 3 << 30 << -105.0;
        QTest::newRow("11:59") << 11 << 59 << -359.5;
        QTest::newRow("noon") << 12 << 0 << 0.0;
    }
    void hourHand()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(double, angle);
        // QCOMPARE's tolerance for doubles is relative, so the rows expecting 0.0 pass only if the
        // result is exactly zero.
        QCOMPARE(FT::hourHandAngle(hour, minute), angle);
    }

    void twelveHourArc_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        QTest::addColumn<double>("start");
        QTest::newRow("0:00") << 0 << 0 << 0 << 1.0;
        QTest::newRow("12:00") << 12 << 0 << 0 << 1.0;
        // The start is the share of the twelve hours still to come: 43199 of 43200 seconds have
        // passed, leaving 1 / 43200. A second later, at noon, it is back at 1.
        QTest::newRow("11:59:59") << 11 << 59 << 59 << 1 / 43200.0;
        QTest::newRow("23:59:59") << 23 << 59 << 59 << 1 / 43200.0;
        QTest::newRow("03:30") << 3 << 30 << 0 << 0.70833333333333333;
        QTest::newRow("15:30 as 03:30") << 15 << 30 << 0 << 0.70833333333333333;
    }
    void twelveHourArc()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, second);
        QFETCH(double, start);
        QVERIFY(qAbs(FT::twelveHourStrokeStart(hour, minute, second) - start) < 1e-12);
    }

    // The seconds dial of Fantasy Minutes: hand −6x, arc 1 − x/60. The
    // minutes dial of Fantasy Seconds: hand on the slow frame, arc of the hour.
    void valueDials_data()
    {
        QTest::addColumn<std::int64_t>("time");
        QTest::addColumn<double>("secondsHand");
        QTest::addColumn<double>("minuteArc");
        QTest::addColumn<double>("minutesHand");
        QTest::addColumn<double>("hourArc");
        // Minute 34 is 2040 seconds into the hour, and the hour arc's start is what remains of
        // 3600.
        QTest::newRow("12:34:00") << at(12, 34, 0) << 0.0 << 1.0 << 155.9 << 1 - 2040 / 3600.0;
        QTest::newRow("12:34:30.5") << at(12, 34, 30, 500'000'000) << -182.94117647058823 << 0.49183006535947715
                                    << 155.9 - 0.1 * 30.490196078431374 << 1 - (2040 + 30.490196078431374) / 3600;
        QTest::newRow("12:34:56") << at(12, 34, 56) << -336.0 << 1 - 56 / 60.0 << 150.3 << 1504 / 3600.0;
        QTest::newRow("minute 0 starts empty") << at(13, 0, 0) << 0.0 << 1.0 << 359.9 << 1.0;
        // Hand and arc part here: the minutes hand already rests at the angle of second 59, which
        // is 0.0, while the hour arc still counts the full x of 59.98.
        QTest::newRow("minute 59 ends full") << at(12, 59, 59, 999'999'999) << -359.88235294117646
                                             << 1 - 59.98039215588235 / 60 << 0.0 << 1 - (3540 + 59.98039215588235) / 3600;
    }
    void valueDials()
    {
        QFETCH(std::int64_t, time);
        QFETCH(double, secondsHand);
        QFETCH(double, minuteArc);
        QFETCH(double, minutesHand);
        QFETCH(double, hourArc);
        QVERIFY(qAbs(FT::fastAngle(time) - secondsHand) < 1e-8);
        QVERIFY(qAbs(FT::minuteStrokeStart(time) - minuteArc) < 1e-9);
        QVERIFY(qAbs(FT::slowAngle(time) - minutesHand) < 1e-9);
        QVERIFY(qAbs(FT::hourStrokeStart(time) - hourArc) < 1e-9);
    }

    void weekDayHand_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("hour");
        QTest::addColumn<double>("angle");
        QTest::newRow("Monday 00") << QDate(2025, 3, 3) << 0 << 0.0;
        // An hour turns the hand by 2.125 degrees and a day by 51.24, so 23 hours reach 48.875 and
        // midnight adds the remaining 2.365.
        QTest::newRow("Monday 23") << QDate(2025, 3, 3) << 23 << -48.875;
        QTest::newRow("Tuesday 00") << QDate(2025, 3, 4) << 0 << -51.24;
        QTest::newRow("Wednesday 13") << QDate(2025, 3, 5) << 13 << -130.105;
        QTest::newRow("Saturday 00") << QDate(2025, 3, 8) << 0 << -256.2;
        // Sunday is weekday 1 and Monday 2, so the angle -(weekday - 2) * 51.24 turns positive
        // here instead of continuing after Saturday to -307.44.
        QTest::newRow("Sunday 00") << QDate(2025, 3, 9) << 0 << 51.24;
        QTest::newRow("Sunday 23") << QDate(2025, 3, 9) << 23 << 2.365;
        // The count is negative here, so fields() has to round days down. Rounding towards zero
        // would land on 1 January 1970, a Thursday.
        QTest::newRow("before 1970") << QDate(1969, 12, 31) << 0 << -102.48; // a Wednesday
    }
    void weekDayHand()
    {
        QFETCH(QDate, date);
        QFETCH(int, hour);
        QFETCH(double, angle);
        // The half hour must not show: the hand takes only the weekday and the hour, so it moves
        // in hourly steps.
        const FT::Fields f = FT::fields(at(date, hour, 30, 0));
        // Qt numbers Monday 1 to Sunday 7; the expression maps that to Sunday 1 through Saturday
        // 7.
        QCOMPARE(f.weekday, date.dayOfWeek() % 7 + 1);
        QVERIFY(qAbs(FT::weekDayHandAngle(f.weekday, f.hour) - angle) < 1e-9);
    }

    // Today sits at the bottom: the ring turns by a day's step per day.
    void dateRingSteps_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("angle");
        QTest::newRow("1 January") << 1 << 31 << 0.0;
        // (day - 1) * 360 / count, here 30 * 11.6129. The last day stays one step short of a full
        // turn, so the first of the next month completes the circle.
        QTest::newRow("31 January") << 31 << 31 << 348.38709677419354;
        QTest::newRow("2 January") << 2 << 31 << 11.612903225806452;
        QTest::newRow("29 February, leap") << 29 << 29 << 28 * 12.413793103448276;
        QTest::newRow("2 February") << 2 << 28 << 12.857142857142858;
        // A count of zero must give 0 rather than a division by zero, whose result would fail the
        // comparison.
        QTest::newRow("no days") << 1 << 0 << 0.0;
    }
    void dateRingSteps()
    {
        QFETCH(int, day);
        QFETCH(int, count);
        QFETCH(double, angle);
        QVERIFY(qAbs(FT::dateRingAngle(day, count) - angle) < 1e-9);
    }
};

TEMPELO_TEST_MAIN(TestFantasyTime)

} // namespace tst_FantasyTime

#include "tst_FantasyTime.moc"
