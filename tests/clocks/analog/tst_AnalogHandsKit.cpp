/*
 * Exercises the path builders for analog clock hands and the lookup that maps a hand and a style
 * number to its look. Some tests call builders directly with chosen rectangles and check end
 * points, degenerate sizes and which points count as filled. The others call analogHandLook and
 * compare the result with expectations kept here: three tables of frames and builders, the filled
 * sets and divisorOf. Those expectations are matched by position, so the style number is the row
 * index and the hand's enum value picks the table. Each data slot supplies the rows that the test
 * slot of the same name fetches by column name.
 */
#include "TestMain.h"

#include "clocks/analog/AnalogHandStyles.h"
#include "clocks/analog/AnalogHandsKit.h"

#include <set>

namespace tst_AnalogHandsKit {

using Builder = QPainterPath (*)(const QRectF &);

namespace {
// The path must not be empty, since the index would then be -1. When a path ends in a curve, its
// last element is the curve's end point, so this works for lines, curves and moves alike.
QPointF lastPoint(const QPainterPath &p)
{
    const auto e = p.elementAt(p.elementCount() - 1);
    return {e.x, e.y};
}
// Compares element types as well as coordinates, so a move and a line to the same point count as
// different. Fill rules are not compared.
bool samePath(const QPainterPath &a, const QPainterPath &b)
{
    if (a.elementCount() != b.elementCount())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const auto ea = a.elementAt(i), eb = b.elementAt(i);
        // qFuzzyCompare scales its tolerance to the smaller value, so 0 against 1e-14 would
        // differ. Adding 1 to both sides makes coordinates at or near zero comparable.
        if (ea.type != eb.type || !qFuzzyCompare(1 + ea.x, 1 + eb.x) || !qFuzzyCompare(1 + ea.y, 1 + eb.y))
            return false;
    }
    return true;
}
using K = AnalogHandsKit;

// The whole style table as the face's design gives it, one list per hand,
// indexed by style; style 12 has no hands. A divisor of 0: no outline.
struct StyleRow
{
    // Fractions of the face side. On a face of 1000, a y of 0.568 with a height of 0.25778 spans
    // 568 to 825.78.
    double x, y, w, h;
    // Null either where there is no hand or where the hand is a plain line without a builder, as
    // for seconds style 4.
    Builder builder;
};
// Holds the place of index 12 so that the rows after it keep their style numbers.
const StyleRow kNoHand{0, 0, 0, 0, nullptr};

// A row's position is its style, so inserting or dropping one shifts every later style. Styles 6
// and 7 share a frame but not a builder.
const StyleRow kHoursRows[20] = {
    {0.48444, 0.48444, 0.03112, 0.32667, &K::hoursHandPath0},
    {0.47545, 0.47545, 0.05111, 0.33911, &K::hoursHandPath1},
    {0.445, 0.47556, 0.11001, 0.35, &K::hoursHandPath2},
    {0.28778, 0.28778, 0.42444, 0.64556, &K::hoursHandPath3},
    {0.48889, 0.56444, 0.02222, 0.26273, &K::hoursHandPath4},
    {0.43632, 0.48111, 0.12736, 0.33, &K::hoursHandPath5},
    {0.48778, 0.48778, 0.02444, 0.325, &K::hoursHandPath6},
    {0.48778, 0.48778, 0.02444, 0.325, &K::hoursHandPath7},
    {0.44444, 0.41556, 0.11111, 0.50889, &K::hoursHandPath8},
    {0.48, 0.48436, 0.04, 0.33342, &K::hoursHandPath9},
    {0.44716, 0.47665, 0.1044, 0.35298, &K::hoursHandPath10},
    {0.48667, 0.48667, 0.02667, 0.33556, &K::hoursHandPath11},
    kNoHand,
    {0.48326, 0.48326, 0.03348, 0.40737, &K::hoursHandPath13},
    {0.42667, 0.42667, 0.14667, 0.39778, &K::hoursHandPath14},
    {0.45951, 0.47111, 0.08098, 0.37333, &K::hoursHandPath15},
    {0.48222, 0.48222, 0.03556, 0.30444, &K::hoursHandPath16},
    {0.46, 0.46011, 0.08, 0.29333, &K::hoursHandPath17},
    {0.45144, 0.48, 0.08867, 0.34, &K::hoursHandPath18},
    {0.48222, 0.40889, 0.03556, 0.40389, &K::hoursHandPath19},
};
const StyleRow kMinutesRows[20] = {
    {0.48222, 0.48444, 0.03559, 0.44, &K::minutesHandPath0},
    {0.47463, 0.48, 0.05203, 0.45222, &K::minutesHandPath1},
    {0.47556, 0.47556, 0.04889, 0.47333, &K::minutesHandPath2},
    {0.29, 0.29, 0.42, 0.63889, &K::minutesHandPath3},
    {0.49444, 0.56444, 0.01111, 0.26223, &K::minutesHandPath4},
    {0.45778, 0.47778, 0.06444, 0.44667, &K::minutesHandPath5},
    {0.48778, 0.48778, 0.02444, 0.43667, &K::minutesHandPath6},
    {0.48778, 0.48778, 0.02444, 0.43833, &K::minutesHandPath7},
    {0.46222, 0.41556, 0.07556, 0.50889, &K::minutesHandPath8},
    {0.48222, 0.48444, 0.03556, 0.43778, &K::minutesHandPath9},
    {0.46722, 0.47667, 0.06516, 0.45382, &K::minutesHandPath10},
    {0.48667, 0.48667, 0.02667, 0.43778, &K::minutesHandPath11},
    kNoHand,
    {0.47321, 0.47321, 0.05357, 0.47545, &K::minutesHandPath13},
    {0.42667, 0.42667, 0.14667, 0.5, &K::minutesHandPath14},
    {0.47778, 0.47778, 0.04444, 0.44667, &K::minutesHandPath15},
    {0.47, 0.47556, 0.05999, 0.45333, &K::minutesHandPath16},
    {0.46, 0.46, 0.08, 0.39333, &K::minutesHandPath17},
    {0.45085, 0.48, 0.0892, 0.45333, &K::minutesHandPath18},
    {0.48222, 0.40889, 0.03556, 0.51556, &K::minutesHandPath19},
};
// Styles 6, 7 and 10 share both frame and builder. Style 18 has the same frame but names its own
// builder, and since builders are compared by address the two are not interchangeable here.
const StyleRow kSecondsRows[20] = {
    {0.47373, 0.43333, 0.05369, 0.51667, &K::secondsHandPath0},
    {0.49333, 0.45556, 0.01333, 0.52111, &K::secondsHandPath1},
    {0.49333, 0.44556, 0.01333, 0.53, &K::secondsHandPath2},
    {0.29333, 0.29398, 0.41333, 0.64, &K::secondsHandPath3},
    {0.5, 0.568, 0, 0.25778, nullptr}, // a plain line
    {0.48556, 0.42889, 0.03111, 0.54778, &K::secondsHandPath5},
    {0.49333, 0.45556, 0.01333, 0.52, &K::secondsHandPath7},
    {0.49333, 0.45556, 0.01333, 0.52, &K::secondsHandPath7},
    {0.47333, 0.41556, 0.05333, 0.50889, &K::secondsHandPath8},
    {0.49222, 0.43889, 0.01556, 0.53889, &K::secondsHandPath9},
    {0.49333, 0.45556, 0.01333, 0.52, &K::secondsHandPath7},
    {0.48667, 0.48667, 0.02667, 0.43778, &K::secondsHandPath11},
    kNoHand,
    {0.48889, 0.45111, 0.02222, 0.52222, &K::secondsHandPath13},
    {0.45111, 0.45111, 0.09778, 0.5, &K::secondsHandPath14},
    {0.47423, 0.48444, 0.05296, 0.49333, &K::secondsHandPath15},
    {0.48371, 0.34556, 0.03258, 0.60424, &K::secondsHandPath16},
    {0.47111, 0.46896, 0.05778, 0.47444, &K::secondsHandPath17},
    {0.49333, 0.45556, 0.01333, 0.52, &K::secondsHandPath18},
    {0.48222, 0.41, 0.03556, 0.56833, &K::secondsHandPath19},
};

// Filled styles per hand; every other style is an outline only.
const std::set<int> kFilled[3] = {
    {2, 3, 4, 5, 6, 7, 9, 10, 11, 14, 15, 17, 18, 19},
    {2, 3, 4, 5, 6, 7, 11, 14, 15, 16, 17, 18, 19},
    {9, 11, 15, 16, 17},
};

// Line width = face side / divisor; styles not listed use 600.
double divisorOf(AnalogHand hand, int style)
{
    // A listed style returns from the inner switch; any other leaves through the break and reaches
    // the shared 600 at the end.
    switch (hand) {
    case AnalogHand::Hours:
        switch (style) {
        case 0: case 13: return 140;
        // Styles with a divisor of 0 are also in kFilled for the same hand; with neither fill nor
        // outline nothing would show.
        case 2: case 6: case 10: case 18: return 0;
        case 8: return 65;
        case 9: return 280;
        case 16: return 90;
        }
        break;
    case AnalogHand::Minutes:
        switch (style) {
        // QCOMPARE on doubles allows a relative difference of about 1e-12, so 900 / 7 would not
        // match this rounded literal.
        case 0: return 128.57142857;
        case 8: return 65;
        case 9: return 150;
        case 10: return 500;
        case 13: return 140;
        }
        break;
    case AnalogHand::Seconds:
        switch (style) {
        case 8: return 160;
        case 10: return 500;
        case 9: case 15: case 16: case 17: return 0;
        }
        break;
    }
    return 600;
}

} // namespace

class TestAnalogHandsKit : public QObject
{
    Q_OBJECT
private slots:
    void endPoints_data()
    {
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("last");
        QTest::addColumn<int>("lastType");
        // The offset origin and unequal sides expose swapped axes or a forgotten offset: 37.058 is
        // 20 + 0.08529 * 200, and x = 30 is the right edge.
        QTest::newRow("seconds1") << Builder(&AnalogHandsKit::secondsHandPath1) << QRectF(10, 20, 20, 200)
                                  << QPointF(30, 37.058) << QPointF(20, 20) << int(QPainterPath::LineToElement);
        QTest::newRow("seconds14") << Builder(&AnalogHandsKit::secondsHandPath14) << QRectF(10, 20, 20, 200)
                                   << QPointF(30, 39.556) << QPointF(20, 59.112) << int(QPainterPath::LineToElement);
        // The path ends with a move back to its own starting point. It draws nothing but is still
        // an element, so removing it from the builder changes the last type checked here.
        QTest::newRow("minutes4 trailing move") << Builder(&AnalogHandsKit::minutesHandPath4) << QRectF(0, 0, 10, 100)
                                                << QPointF(10, 97.331) << QPointF(10, 97.331)
                                                << int(QPainterPath::MoveToElement);
        QTest::newRow("hours7 trailing move") << Builder(&AnalogHandsKit::hoursHandPath7) << QRectF(0, 0, 100, 100)
                                              << QPointF(52.273, 98.974) << QPointF(95.455, 96.752)
                                              << int(QPainterPath::MoveToElement);
    }
    void endPoints()
    {
        QFETCH(Builder, builder);
        QFETCH(QRectF, rect);
        QFETCH(QPointF, first);
        QFETCH(QPointF, last);
        QFETCH(int, lastType);
        const QPainterPath p = builder(rect);
        QCOMPARE(p.elementAt(0).type, QPainterPath::MoveToElement);
        QVERIFY(qAbs(p.elementAt(0).x - first.x()) < 1e-9 && qAbs(p.elementAt(0).y - first.y()) < 1e-9);
        QVERIFY(qAbs(lastPoint(p).x() - last.x()) < 1e-9 && qAbs(lastPoint(p).y() - last.y()) < 1e-9);
        QCOMPARE(int(p.elementAt(p.elementCount() - 1).type), lastType);
        // QPainterPath defaults to odd-even filling, so the builder has to set this itself. The
        // hole tests below depend on it.
        QCOMPARE(p.fillRule(), Qt::WindingFill);
    }

    // The first pair both cover x from 10 to 20, one given from the right edge with width -10 and
    // the other from the left with width 10.
    void degenerateRectangles()
    {
        // A negative width is read as its standardized rectangle.
        QVERIFY(samePath(AnalogHandsKit::minutesHandPath7(QRectF(20, 0, -10, 100)),
                         AnalogHandsKit::minutesHandPath7(QRectF(10, 0, 10, 100))));
        // With no width or height, each point is the origin plus a fraction of zero, which is (5,
        // 7).
        const QPainterPath zero = AnalogHandsKit::hoursHandPath7(QRectF(5, 7, 0, 0));
        // Zero-length segments collapse; whatever remains sits on the origin.
        QVERIFY(zero.elementCount() >= 1);
        for (int i = 0; i < zero.elementCount(); ++i)
            QCOMPARE(QPointF(zero.elementAt(i).x, zero.elementAt(i).y), QPointF(5, 7));
        // Two separate builders that must keep producing the same shape; a change to one has to be
        // made in the other.
        QVERIFY(samePath(AnalogHandsKit::secondsHandPath18(QRectF(1, 2, 30, 400)),
                         AnalogHandsKit::secondsHandPath7(QRectF(1, 2, 30, 400))));
    }

    // Windows and pivot holes wind against their outlines, so the non-zero
    // fill leaves them empty while the rails and hubs are filled.
    void windingLeavesHolesEmpty_data()
    {
        QTest::addColumn<Builder>("builder");
        // Both points are fractions of the rectangle, scaled by the test to its side of 1000.
        QTest::addColumn<QPointF>("inside");
        QTest::addColumn<QPointF>("hole");
        QTest::newRow("hours7 window") << Builder(&AnalogHandsKit::hoursHandPath7) << QPointF(0.1, 0.5) << QPointF(0.5, 0.5);
        // The height 0.0376 is half the hand's frame width over its frame height, 0.01222 / 0.325.
        // Both points lie at that height, so only x separates metal from hole.
        QTest::newRow("hours7 pivot") << Builder(&AnalogHandsKit::hoursHandPath7) << QPointF(0.9, 0.0376) << QPointF(0.5, 0.0376);
        QTest::newRow("minutes7 window") << Builder(&AnalogHandsKit::minutesHandPath7) << QPointF(0.9, 0.5) << QPointF(0.5, 0.6);
        QTest::newRow("minutes6 pivot") << Builder(&AnalogHandsKit::minutesHandPath6) << QPointF(0.5, 0.5) << QPointF(0.5, 0.028);
        // Here too the height is half the frame width over the frame height: 0.21222 / 0.64556
        // gives 0.32874.
        QTest::newRow("hours3 ring") << Builder(&AnalogHandsKit::hoursHandPath3) << QPointF(0.01, 0.32874) << QPointF(0.5, 0.32874);
    }
    void windingLeavesHolesEmpty()
    {
        QFETCH(Builder, builder);
        QFETCH(QPointF, inside);
        QFETCH(QPointF, hole);
        // A square distorts the hand's proportions, but the sample points stretch with it, so what
        // is inside stays inside.
        const QPainterPath p = builder(QRectF(0, 0, 1000, 1000));
        QVERIFY(p.contains(inside * 1000));
        QVERIFY(!p.contains(hole * 1000));
    }

    void styleTable_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("hand");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<double>("lineWidthAt600");
        const int H = int(AnalogHand::Hours), M = int(AnalogHand::Minutes), S = int(AnalogHand::Seconds);
        const QRectF h7(0.48778, 0.48778, 0.02444, 0.325), s7(0.49333, 0.45556, 0.01333, 0.52);
        QTest::newRow("default hours") << 7 << H << true << h7 << true << 1.0;
        QTest::newRow("style 6 hours unstroked") << 6 << H << true << h7 << true << 0.0;
        // 600 / 160 gives 3.75.
        QTest::newRow("style 8 seconds") << 8 << S << true << QRectF(0.47333, 0.41556, 0.05333, 0.50889) << false << 3.75;
        QTest::newRow("style 10 seconds") << 10 << S << true << s7 << false << 1.2;
        QTest::newRow("style 9 seconds filled") << 9 << S << true << QRectF(0.49222, 0.43889, 0.01556, 0.53889) << true << 0.0;
        QTest::newRow("style 13 minutes") << 13 << M << true << QRectF(0.47321, 0.47321, 0.05357, 0.47545) << false << 600 / 140.0;
        // Only the drawn flag matters in this row; the test returns before it reads the frame,
        // fill or width.
        QTest::newRow("style 12 none") << 12 << S << false << QRectF() << false << 1.0;
        // 20 is the first number past the table and -3 lies below it; both must fall back to style
        // 7.
        QTest::newRow("stored 20 is 7") << 20 << H << true << h7 << true << 1.0;
        QTest::newRow("stored -3 is 7") << -3 << S << true << s7 << false << 1.0;
        QTest::newRow("style 15 hours") << 15 << H << true << QRectF(0.45951, 0.47111, 0.08098, 0.37333) << true << 1.0;
    }
    void styleTable()
    {
        QFETCH(int, style);
        QFETCH(int, hand);
        QFETCH(bool, drawn);
        QFETCH(QRectF, frame);
        QFETCH(bool, filled);
        QFETCH(double, lineWidthAt600);
        const AnalogHandLook look = analogHandLook(AnalogHand(hand), style);
        QCOMPARE(look.drawn, drawn);
        if (!drawn) {
            // An undrawn look must still accept a call to outline and return an empty path.
            QVERIFY(look.outline(600).isEmpty());
            return;
        }
        QCOMPARE(look.frame, frame);
        QCOMPARE(look.filled, filled);
        QVERIFY(qAbs(look.lineWidth(600) - lineWidthAt600) < 1e-9);
    }

    // Every row of every hand: a changed frame, builder, fill flag, line
    // width or cap anywhere in the table shows here.
    void everyStyleOfEveryHand_data()
    {
        QTest::addColumn<int>("hand");
        QTest::addColumn<int>("style");
        const char *names[3] = {"hours", "minutes", "seconds"};
        for (int hand = 0; hand < 3; ++hand)
            for (int style = 0; style < 20; ++style)
                QTest::addRow("%s %d", names[hand], style) << hand << style;
    }
    void everyStyleOfEveryHand()
    {
        QFETCH(int, hand);
        QFETCH(int, style);
        // The order must follow the numeric values of AnalogHand, because the same integer indexes
        // this array, kFilled and the row names and is cast to the enum.
        const StyleRow *rows[3] = {kHoursRows, kMinutesRows, kSecondsRows};
        const StyleRow &row = rows[hand][style];
        const AnalogHand h = AnalogHand(hand);
        const AnalogHandLook look = analogHandLook(h, style);
        QCOMPARE(look.drawn, style != 12);
        if (style == 12)
            return;
        QCOMPARE(look.frame, QRectF(row.x, row.y, row.w, row.h));
        // For seconds style 4 this requires a null builder.
        QVERIFY(look.builder == row.builder);
        QCOMPARE(look.filled, kFilled[hand].count(style) == 1);
        const double divisor = divisorOf(h, style);
        QCOMPARE(look.lineWidthDivisor, divisor);
        // The guard avoids dividing by zero: a divisor of 0 must give a width of 0.
        QVERIFY(qAbs(look.lineWidth(600) - (divisor > 0 ? 600 / divisor : 0)) < 1e-9);
        QCOMPARE(look.roundCap, h == AnalogHand::Minutes);
    }

    void plainSecondsLineOfStyle4()
    {
        // With a null builder, outline has to make the line from the frame alone.
        const QPainterPath p = analogHandLook(AnalogHand::Seconds, 4).outline(1000);
        QCOMPARE(p.elementCount(), 2);
        // The line starts at the frame's bottom, (0.568 + 0.25778) * 1000, and runs up to its top
        // at 568. The zero width keeps x at 500, and reversing the direction would fail.
        QCOMPARE(QPointF(p.elementAt(0).x, p.elementAt(0).y), QPointF(500, 825.78));
        QCOMPARE(QPointF(p.elementAt(1).x, p.elementAt(1).y), QPointF(500, 568));
    }
};

TEMPELO_TEST_MAIN(TestAnalogHandsKit)

} // namespace tst_AnalogHandsKit

#include "tst_AnalogHandsKit.moc"
