#include "TestMain.h"

#include "clocks/analog/AnalogHandStyles.h"
#include "clocks/analog/AnalogHandsKit.h"

using Builder = QPainterPath (*)(const QRectF &);
Q_DECLARE_METATYPE(Builder)

namespace {
QPointF lastPoint(const QPainterPath &p)
{
    const auto e = p.elementAt(p.elementCount() - 1);
    return {e.x, e.y};
}
bool samePath(const QPainterPath &a, const QPainterPath &b)
{
    if (a.elementCount() != b.elementCount())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const auto ea = a.elementAt(i), eb = b.elementAt(i);
        if (ea.type != eb.type || !qFuzzyCompare(1 + ea.x, 1 + eb.x) || !qFuzzyCompare(1 + ea.y, 1 + eb.y))
            return false;
    }
    return true;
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
        QTest::newRow("seconds1") << Builder(&AnalogHandsKit::secondsHandPath1) << QRectF(10, 20, 20, 200)
                                  << QPointF(30, 37.058) << QPointF(20, 20) << int(QPainterPath::LineToElement);
        QTest::newRow("seconds14") << Builder(&AnalogHandsKit::secondsHandPath14) << QRectF(10, 20, 20, 200)
                                   << QPointF(30, 39.556) << QPointF(20, 59.112) << int(QPainterPath::LineToElement);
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
        QCOMPARE(p.fillRule(), Qt::WindingFill);
    }

    void degenerateRectangles()
    {
        // A negative width is read as its standardized rectangle.
        QVERIFY(samePath(AnalogHandsKit::minutesHandPath7(QRectF(20, 0, -10, 100)),
                         AnalogHandsKit::minutesHandPath7(QRectF(10, 0, 10, 100))));
        const QPainterPath zero = AnalogHandsKit::hoursHandPath7(QRectF(5, 7, 0, 0));
        // Zero-length segments collapse; whatever remains sits on the origin.
        QVERIFY(zero.elementCount() >= 1);
        for (int i = 0; i < zero.elementCount(); ++i)
            QCOMPARE(QPointF(zero.elementAt(i).x, zero.elementAt(i).y), QPointF(5, 7));
        QVERIFY(samePath(AnalogHandsKit::secondsHandPath18(QRectF(1, 2, 30, 400)),
                         AnalogHandsKit::secondsHandPath7(QRectF(1, 2, 30, 400))));
    }

    // Windows and pivot holes wind against their outlines, so the non-zero
    // fill leaves them empty while the rails and hubs are filled.
    void windingLeavesHolesEmpty_data()
    {
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<QPointF>("inside");
        QTest::addColumn<QPointF>("hole");
        QTest::newRow("hours7 window") << Builder(&AnalogHandsKit::hoursHandPath7) << QPointF(0.1, 0.5) << QPointF(0.5, 0.5);
        QTest::newRow("hours7 pivot") << Builder(&AnalogHandsKit::hoursHandPath7) << QPointF(0.9, 0.0376) << QPointF(0.5, 0.0376);
        QTest::newRow("minutes7 window") << Builder(&AnalogHandsKit::minutesHandPath7) << QPointF(0.9, 0.5) << QPointF(0.5, 0.6);
        QTest::newRow("minutes6 pivot") << Builder(&AnalogHandsKit::minutesHandPath6) << QPointF(0.5, 0.5) << QPointF(0.5, 0.028);
        QTest::newRow("hours3 ring") << Builder(&AnalogHandsKit::hoursHandPath3) << QPointF(0.01, 0.32874) << QPointF(0.5, 0.32874);
    }
    void windingLeavesHolesEmpty()
    {
        QFETCH(Builder, builder);
        QFETCH(QPointF, inside);
        QFETCH(QPointF, hole);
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
        QTest::newRow("style 8 seconds") << 8 << S << true << QRectF(0.47333, 0.41556, 0.05333, 0.50889) << false << 3.75;
        QTest::newRow("style 10 seconds") << 10 << S << true << s7 << false << 1.2;
        QTest::newRow("style 9 seconds filled") << 9 << S << true << QRectF(0.49222, 0.43889, 0.01556, 0.53889) << true << 0.0;
        QTest::newRow("style 13 minutes") << 13 << M << true << QRectF(0.47321, 0.47321, 0.05357, 0.47545) << false << 600 / 140.0;
        QTest::newRow("style 12 none") << 12 << S << false << QRectF() << false << 1.0;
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
            QVERIFY(look.outline(600).isEmpty());
            return;
        }
        QCOMPARE(look.frame, frame);
        QCOMPARE(look.filled, filled);
        QVERIFY(qAbs(look.lineWidth(600) - lineWidthAt600) < 1e-9);
    }

    void plainSecondsLineOfStyle4()
    {
        const QPainterPath p = analogHandLook(AnalogHand::Seconds, 4).outline(1000);
        QCOMPARE(p.elementCount(), 2);
        QCOMPARE(QPointF(p.elementAt(0).x, p.elementAt(0).y), QPointF(500, 825.78));
        QCOMPARE(QPointF(p.elementAt(1).x, p.elementAt(1).y), QPointF(500, 568));
    }
};

TEMPELO_TEST_MAIN(TestAnalogHandsKit)
#include "tst_AnalogHandsKit.moc"
