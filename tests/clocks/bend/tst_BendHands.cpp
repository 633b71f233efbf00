/*
 * Checks the bend clock's two bent strokes, first as plain geometry and then as frame parts that
 * decide when and where to redraw. BendHands turns a time into three angles, and those with the
 * face's side into cubic curves and the square of the ring. BendHandPart gets a stroke and a
 * layout, and is then asked for its line width, its next wake-up time and the rectangles that
 * change between two times. The settings are live and shared by the tests, so they are put back
 * before each one.
 */
#include "TestMain.h"

#include "clocks/bend/BendHandPart.h"
#include "clocks/bend/BendHands.h"
#include "clocks/face/FaceTime.h"
#include "settings/BendClockPreferences.h"

#include <cmath>

namespace tst_BendHands {

using B = BendClockPreferences;

namespace {

// Nanoseconds since the midnight that starts day zero. Hours are not wrapped: 24 * 3 + 10 gives
// ten o'clock three days later, which lets a row check that the angles repeat daily.
std::int64_t at(int h, int m, int s, std::int64_t ns = 0)
{
    return ((h * 60 + m) * 60 + s) * kSecond + ns;
}

double distance(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Overlapping rectangles are counted twice, so the sum is never below the area really covered and
// an upper limit on it stays strict.
double area(const QRectF *rects, int n)
{
    double total = 0;
    for (int i = 0; i < n; ++i)
        total += rects[i].width() * rects[i].height();
    return total;
}
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, with init() before each run.
class TestBendHands : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Keeps a width or a hidden stroke set by one test or row from reaching the next.
        B::live().resetToInitialState();
        B::loadFromDefaults();
        B::setIsLoaded(false);
    }

    void angles_data()
    {
        QTest::addColumn<qint64>("time");
        QTest::addColumn<double>("hour");
        QTest::addColumn<double>("minute");
        QTest::addColumn<double>("second");
        // Angles run anticlockwise from three o'clock, with 450 at twelve, so a hand turned by d
        // degrees stands at 450 - d. The hour has turned 10 * 30 + 10 * 0.5 = 305, giving 145. The
        // minute has turned 10 * 6 + 30 * 0.1 = 63, giving 387, the half second ignored. The
        // second has turned 30 * 6 + 0.5 * 6 / 1.02 = 182.9412, giving 267.0588.
        QTest::newRow("10:10:30.5") << qint64(at(10, 10, 30, 500'000'000)) << 145.0 << 387.0 << 267.0588;
        QTest::newRow("12:58") << qint64(at(12, 58, 0)) << 421.0 << 102.0 << 450.0;
        // An odd minute leaves the hour where the even one before put it: 58 * 0.5 = 29 degrees,
        // so 421. The second hand has covered 0.99 * 6 / 1.02 = 5.8235 degrees of this second, a
        // little short of the 6 that the next whole second brings.
        QTest::newRow("12:59:59.99") << qint64(at(12, 59, 59, 990'000'000)) << 421.0 << 90.1 << 450 - 354 - 5.8235;
        QTest::newRow("13:00") << qint64(at(13, 0, 0)) << 420.0 << 450.0 << 450.0;
        QTest::newRow("midnight") << qint64(at(0, 0, 0)) << 450.0 << 450.0 << 450.0;
        QTest::newRow("6:00") << qint64(at(6, 0, 0)) << 270.0 << 450.0 << 450.0;
        QTest::newRow("a later day") << qint64(at(24 * 3 + 10, 10, 30, 500'000'000)) << 145.0 << 387.0 << 267.0588;
    }
    void angles()
    {
        QFETCH(qint64, time);
        QFETCH(double, hour);
        QFETCH(double, minute);
        QFETCH(double, second);
        const BendHands::Angles a = BendHands::anglesAt(time);
        QCOMPARE(a.hour, hour);
        QVERIFY2(std::abs(a.minute - minute) < 1e-9, qPrintable(QString::number(a.minute)));
        // Looser than the minute's limit because the table gives this angle to four decimals.
        QVERIFY2(std::abs(a.second - second) < 1e-3, qPrintable(QString::number(a.second)));
    }

    // The worked example on a 400 face: tips at their distances from the
    // centre 0.7 above the middle, the ring's inner edge where the curve ends.
    void geometryOfTheWorkedExample()
    {
        const BendHands::Angles a = BendHands::anglesAt(at(10, 10, 30, 500'000'000));
        const QPointF c(200, 199.3);
        QCOMPARE(BendHands::centre(400), c);
        const BendHands::Curve hm = BendHands::hoursAndMinutesCurve(400, a);
        // Lengths are fractions of the half side, here 200: the hour tip at 0.65 is 130 px out,
        // the minute tip at 0.77 is 154 and the seconds tip at 0.84 is 168.
        QVERIFY(std::abs(distance(hm.p0, c) - 130) < 1e-9);
        QVERIFY(hm.p0.x() < c.x() && hm.p0.y() < c.y()); // up and to the left
        QVERIFY(std::abs(distance(hm.p3, c) - 154) < 1e-9);
        QVERIFY(hm.p3.x() > c.x() && hm.p3.y() < c.y()); // up and to the right
        QCOMPARE(hm.c1, c);
        QCOMPARE(hm.c2, hm.p3);
        const BendHands::Curve sec = BendHands::secondsCurve(400, a);
        // The seconds stroke starts on the minute tip, so the two curves join there without a gap.
        QCOMPARE(sec.p0, hm.p3);
        QCOMPARE(sec.c1, c + QPointF(-2, 2));
        QCOMPARE(sec.c2, c + QPointF(2, -2));
        QVERIFY(std::abs(distance(sec.p3, c) - 168) < 1e-9);
        const QRectF ring = BendHands::ringRect(400, a);
        QCOMPARE(ring.width(), 21.6);
        QVERIFY(std::abs(distance(ring.center(), c) - 179.2) < 1e-9);
        QVERIFY(ring.center().y() > 370); // nearly straight down
        // 179.2 less half of 21.6 is 168.4, just beyond the seconds tip at 168.
        QVERIFY(std::abs(distance(ring.center(), c) - ring.width() / 2 - 0.842 * 200) < 1e-9);
    }

    // At noon the stroke runs up the vertical from 0.65 down to about 0.39
    // of the half side and back up to 0.77.
    void noonStrokeStaysOnTheVertical()
    {
        const BendHands::Curve hm = BendHands::hoursAndMinutesCurve(400, BendHands::anglesAt(at(12, 0, 0)));
        double lowest = 0;
        for (int i = 0; i <= 100; ++i) {
            const QPointF p = hm.at(i / 100.0);
            QVERIFY(std::abs(p.x() - 200) < 1e-9);
            // Image y grows downwards, so the lowest point has the largest y. Near t = 0.3 the
            // height is 0.65 * 0.343 + 0.77 * (0.189 + 0.027) = 0.389 of the half side.
            lowest = std::max(lowest, p.y());
        }
        QVERIFY(std::abs((199.3 - lowest) / 200 - 0.385) < 0.01);
    }

    void pieceFollowsTheCurve()
    {
        const BendHands::Curve c = BendHands::secondsCurve(400, BendHands::anglesAt(at(3, 20, 41)));
        const BendHands::Curve p = c.piece(0.25, 0.6);
        for (int i = 0; i <= 10; ++i) {
            const double s = i / 10.0;
            // The piece has its own parameter from 0 to 1, spread over 0.25 to 0.6 of the whole.
            // Two cubics that agree at more than four parameters are the same, so eleven samples
            // settle it.
            QVERIFY(distance(p.at(s), c.at(0.25 + s * 0.35)) < 1e-9);
        }
    }

    void strokeWidths_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<double>("hoursSetting");
        QTest::addColumn<double>("secondsSetting");
        QTest::addColumn<double>("hoursWidth");
        QTest::addColumn<double>("secondsWidth");
        // The settings are percentages, of side / 100 for the hours and minutes and of side / 130
        // for the seconds: 4.1 * 0.2 = 0.82 and 3.1538 * 0.2 = 0.6308. A setting of -10 counts as
        // 1.
        QTest::newRow("defaults on 410") << 410 << 20.0 << 20.0 << 0.82 << 410 / 130.0 * 0.2;
        QTest::newRow("full on 400") << 400 << 100.0 << 100.0 << 4.0 << 400 / 130.0;
        QTest::newRow("negative held at the slider's least") << 400 << -10.0 << -10.0 << 0.04 << 400 / 130.0 * 0.01;
    }
    void strokeWidths()
    {
        QFETCH(int, side);
        QFETCH(double, hoursSetting);
        QFETCH(double, secondsSetting);
        QFETCH(double, hoursWidth);
        QFETCH(double, secondsWidth);
        B::setHoursAndMinutesWidth(hoursSetting);
        B::setSecondsWidth(secondsSetting);
        BendHandPart hm(BendHandPart::Stroke::HoursAndMinutes, nullptr);
        BendHandPart sec(BendHandPart::Stroke::Seconds, nullptr);
        hm.layout(side, 1);
        sec.layout(side, 1);
        QVERIFY(std::abs(hm.lineWidth() - hoursWidth) < 1e-9);
        QVERIFY(std::abs(sec.lineWidth() - secondsWidth) < 1e-9);
        QCOMPARE(std::abs(secondsWidth - 0.6308) < 1e-3, side == 410);
    }

    // The seconds wake when the ring has moved about a pixel, never more
    // than 25 times a second, and name a small area; the other curve wakes
    // every few seconds.
    void framePacing_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<qint64>("secondsMin");
        QTest::addColumn<qint64>("secondsMax");
        // The ring's centre is 0.896 * 205 = 183.7 px out and turns 6 / 1.02 degrees a second,
        // about 18.9 px, so one pixel takes about 53 ms. At 2x it would take half that, and the 40
        // ms floor applies.
        QTest::newRow("410") << 410 << 1.0 << qint64(45'000'000) << qint64(55'000'000);
        QTest::newRow("1040 capped at 25 a second") << 1040 << 1.0 << qint64(40'000'000) << qint64(40'000'000);
        QTest::newRow("410 at 2x") << 410 << 2.0 << qint64(40'000'000) << qint64(40'000'000);
        QTest::newRow("95") << 95 << 1.0 << qint64(200'000'000) << qint64(250'000'000);
    }
    void framePacing()
    {
        QFETCH(int, side);
        QFETCH(qreal, dpr);
        QFETCH(qint64, secondsMin);
        QFETCH(qint64, secondsMax);
        BendHandPart hm(BendHandPart::Stroke::HoursAndMinutes, nullptr);
        BendHandPart sec(BendHandPart::Stroke::Seconds, nullptr);
        hm.layout(side, dpr);
        sec.layout(side, dpr);
        const std::int64_t t = at(10, 10, 30, 120'000'000);
        const std::int64_t dt = sec.nextChangeAfter(t) - t;
        QVERIFY2(dt >= secondsMin && dt <= secondsMax, qPrintable(QString::number(dt)));
        // The minute tip moves a tenth of a degree a second.
        const std::int64_t hmDt = hm.nextChangeAfter(t) - t;
        const double pxPerSecond = 0.1 * M_PI / 180 * 0.77 * side / 2 * dpr;
        // The minute angle changes on whole seconds, so the wait ends on one. At 410 the tip moves
        // 0.276 px a second and needs 4 steps for a pixel; the first comes after 0.88 s, which
        // makes 3.88 s.
        QCOMPARE(hmDt, (std::int64_t(std::ceil(1 / pxPerSecond)) - 1) * kSecond + (kSecond - 120'000'000));

        QRectF rects[FramePart::kMaxRects];
        const int n = sec.changedRects(t, t + dt, rects);
        QCOMPARE(n, 8);
        QVERIFY2(area(rects, n) < 0.10 * side * side, qPrintable(QString::number(area(rects, n) / side / side)));
        const int m = hm.changedRects(t, t + hmDt, rects);
        QVERIFY2(area(rects, m) < 0.15 * side * side, qPrintable(QString::number(area(rects, m) / side / side)));
    }

    // Every strip the curve and ring pass through at either time is named.
    void changedRectsCoverBothCurves()
    {
        BendHandPart sec(BendHandPart::Stroke::Seconds, nullptr);
        sec.layout(410, 1);
        const std::int64_t from = at(8, 47, 12, 900'000'000), to = from + 60'000'000;
        QRectF rects[FramePart::kMaxRects];
        const int n = sec.changedRects(from, to, rects);
        // Both times are probed against the joined area, since the old stroke has to be erased as
        // well as the new one drawn.
        QRegion region;
        for (int i = 0; i < n; ++i)
            region += rects[i].toAlignedRect();
        for (std::int64_t t : {from, to}) {
            const BendHands::Angles a = BendHands::anglesAt(t);
            const BendHands::Curve c = BendHands::secondsCurve(410, a);
            for (int i = 0; i <= 200; ++i)
                QVERIFY(region.contains(c.at(i / 200.0).toPoint()));
            const QRectF ring = BendHands::ringRect(410, a);
            QVERIFY(region.contains(ring.toAlignedRect()));
        }
    }

    // The hour steps at even minutes: the curve wakes for it even when the
    // minute tip would rest longer.
    void hourStepWakesTheCurve()
    {
        BendHandPart hm(BendHandPart::Stroke::HoursAndMinutes, nullptr);
        hm.layout(95, 1);
        // On a side of 95 the minute tip needs 16 steps to move a pixel, but the hour goes from
        // 421 to 420 at 13:00, so the wake-up comes after 1.5 s.
        const std::int64_t t = at(12, 59, 58, 500'000'000);
        QCOMPARE(hm.nextChangeAfter(t), at(13, 0, 0));
    }

    void hiddenStrokeDoesNotMove()
    {
        B::setSecondsShow(false);
        BendHandPart sec(BendHandPart::Stroke::Seconds, nullptr);
        sec.layout(410, 1);
        QVERIFY(!sec.isMoving());
        QRectF rects[FramePart::kMaxRects];
        QCOMPARE(sec.changedRects(0, kSecond, rects), 0);
        // The largest value stands for no change at all, so a caller taking the earliest wake-up
        // among several parts is not held to this one.
        QCOMPARE(sec.nextChangeAfter(0), std::numeric_limits<std::int64_t>::max());
        B::setSecondsShow(true);
        // The part must notice the returned setting by itself, with no second layout() in between.
        QVERIFY(sec.lookChanged());
    }
};

TEMPELO_TEST_MAIN(TestBendHands)

} // namespace tst_BendHands

#include "tst_BendHands.moc"
