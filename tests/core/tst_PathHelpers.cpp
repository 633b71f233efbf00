/*
 * Checks two helpers for painter paths. flattenedLength() measures an outline as a chain of
 * straight pieces and is compared with lengths worked out by hand; makeCGPath() must hand back the
 * same elements with the nonzero fill rule. Straight outlines must match almost exactly, while
 * curves get a tolerance because they are approximated.
 */
#include "TestMain.h"

#include "core/PathHelpers.h"

#include <cmath>

namespace tst_PathHelpers {

class TestPathHelpers : public QObject
{
    Q_OBJECT
private slots:
    void flattenedLength_data()
    {
        QTest::addColumn<QPainterPath>("path");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("tolerance");

        QPainterPath square;
        square.moveTo(0, 0);
        square.lineTo(10, 0);
        square.lineTo(10, 10);
        square.lineTo(0, 10);
        square.lineTo(0, 0);
        QTest::newRow("square of four lines") << square << 40.0 << 0.0;

        QPainterPath closed;
        closed.moveTo(5, 5);
        closed.lineTo(15, 5);
        closed.lineTo(15, 15);
        closed.lineTo(5, 15);
        // Three sides of 10 are drawn; closing adds the fourth, from (5, 15) back to (5, 5), and
        // it has to be counted.
        closed.closeSubpath();
        QTest::newRow("square closed by its close") << closed << 40.0 << 0.0;

        // The 100-unit jump between the subpaths is not part of the outline.
        QPainterPath twoParts;
        // The first part is 5 long (sides 3 and 4) and the second 10, which makes 15.
        twoParts.moveTo(0, 0);
        twoParts.lineTo(3, 4);
        twoParts.moveTo(100, 100);
        twoParts.lineTo(100, 110);
        QTest::newRow("two subpaths") << twoParts << 15.0 << 0.0;

        QPainterPath farStart;
        farStart.moveTo(50, 50);
        // The line is 10 long (sides 6 and 8). Measuring from the origin by mistake would add
        // about 70.7.
        farStart.lineTo(56, 58);
        QTest::newRow("starts away from the origin") << farStart << 10.0 << 0.0;

        // Circle of radius 100 from four arcs: 2 * pi * 100.
        QPainterPath circle;
        circle.addEllipse(QPointF(200, 200), 100, 100);
        QTest::newRow("circle of curves") << circle << 2 * M_PI * 100 << 1.0;

        // A quarter arc in one cubic, with its straight return line.
        const double k = 0.5522847498 * 50;
        QPainterPath quarter;
        quarter.moveTo(50, 0);
        quarter.cubicTo(50, k, k, 50, 0, 50);
        quarter.lineTo(50, 0);
        // The quarter arc of radius 50 is about 78.54 and the straight return about 70.71,
        // together 149.25.
        QTest::newRow("curve then line") << quarter << M_PI * 25 + std::sqrt(2.0) * 50 << 0.2;

        QTest::newRow("empty") << QPainterPath() << 0.0 << 0.0;
    }

    void flattenedLength()
    {
        QFETCH(QPainterPath, path);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        // The leading :: is needed because the slot has the same name as the function under test
        // and hides it.
        const double length = ::flattenedLength(path);
        QVERIFY2(std::abs(length - expected) <= tolerance + 1e-9,
                 qPrintable(QStringLiteral("%1 vs %2").arg(length).arg(expected)));
    }

    void finerFlatnessComesCloser()
    {
        QPainterPath circle;
        circle.addEllipse(QPointF(0, 0), 1000, 1000);
        const double exact = 2 * M_PI * 1000;
        const double coarse = ::flattenedLength(circle, 5.0);
        const double fine = ::flattenedLength(circle, 0.01);
        // Chords cut inside the curve, so a coarser flatness gives a shorter length.
        QVERIFY(coarse < fine);
        // The circle is built from cubic curves that only approximate it, so the length may come
        // out slightly above the exact one.
        QVERIFY(fine <= exact + 1.0);
        QVERIFY(exact - fine < 0.05);
    }

    void makeCGPathKeepsOutlineAndFillsNonZero()
    {
        QPainterPath path;
        path.moveTo(0, 0);
        path.lineTo(10, 0);
        path.cubicTo(20, 0, 20, 10, 10, 10);
        path.closeSubpath();
        path.moveTo(30, 30);
        path.lineTo(40, 40);

        const QPainterPath shape = makeCGPath(path);
        // A new QPainterPath fills by the odd-even rule, so this value must have been set by
        // makeCGPath().
        QCOMPARE(shape.fillRule(), Qt::WindingFill);
        QCOMPARE(shape.elementCount(), path.elementCount());
        for (int i = 0; i < path.elementCount(); ++i) {
            // A cubic takes up three elements, so this loop compares its control points as well as
            // its end point.
            QCOMPARE(shape.elementAt(i).type, path.elementAt(i).type);
            QCOMPARE(QPointF(shape.elementAt(i)), QPointF(path.elementAt(i)));
        }
        QVERIFY(makeCGPath(QPainterPath()).isEmpty());
    }
};

TEMPELO_TEST_MAIN(TestPathHelpers)

} // namespace tst_PathHelpers

#include "tst_PathHelpers.moc"
