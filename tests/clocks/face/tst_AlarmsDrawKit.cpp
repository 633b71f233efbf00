#include "TestMain.h"

#include "../../ui/icons/IconImages.h"

#include "clocks/face/AlarmsDrawKit.h"

namespace tst_AlarmsDrawKit {

using icon_images::paint;
using icon_images::paintedBounds;

namespace {
// Pixels per point of the test images, so the bell's box is measured to a
// quarter point.
constexpr qreal zoom = 4;
} // namespace

class TestAlarmsDrawKit : public QObject
{
    Q_OBJECT

private slots:
    // The bell's box in widget coordinates (y down) for frames and resizing
    // behaviours; the y-up design numbers are turned over the frame's height.
    void placesTheBellInTheFrame_data()
    {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<int>("resizing");
        QTest::addColumn<QRectF>("bell");
        const auto box = [](qreal left, qreal right, qreal bottomUp, qreal topUp, qreal height) {
            return QRectF(QPointF(left, height - topUp), QPointF(right, height - bottomUp));
        };
        QTest::newRow("fill, square half size") << QRectF(0, 0, 200, 200) << 1 << box(48.04, 55.30, 95.66, 102.91, 200);
        QTest::newRow("fill, wide: scale 1, centred vertically")
            << QRectF(0, 0, 400, 200) << 1 << box(96.08, 110.60, 91.32, 105.81, 200);
        QTest::newRow("fit, wide: scale 0.5, centred horizontally")
            << QRectF(0, 0, 400, 200) << 0 << box(148.04, 155.30, 95.66, 102.91, 200);
        QTest::newRow("stretch") << QRectF(0, 0, 800, 400) << 2 << box(192.16, 221.20, 191.32, 205.81, 400);
        QTest::newRow("centre, natural size") << QRectF(100, 100, 200, 200) << 3
                                              << box(96.08, 110.60, 191.32, 205.81, 400);
        QTest::newRow("zero frame: canvas as designed") << QRectF() << 1 << box(96.08, 110.60, 191.32, 205.81, 400);
        QTest::newRow("canvas frame: unchanged") << QRectF(0, 0, 400, 400) << 0
                                                 << box(96.08, 110.60, 191.32, 205.81, 400);
    }
    void placesTheBellInTheFrame()
    {
        QFETCH(QRectF, frame);
        QFETCH(int, resizing);
        QFETCH(QRectF, bell);
        const QImage image = paint(QSize(820, 420) * zoom, [&](QPainter &p) {
            p.scale(zoom, zoom);
            AlarmsDrawKit::drawAlarmWithFrame(p, frame, resizing, Qt::black);
        });
        const QRectF painted = paintedBounds(image, 64);
        const QRectF measured(painted.topLeft() / zoom, painted.size() / zoom);
        const qreal tolerance = 0.5;
        QVERIFY2(qAbs(measured.left() - bell.left()) <= tolerance, qPrintable(QString::number(measured.left())));
        QVERIFY2(qAbs(measured.right() - bell.right()) <= tolerance, qPrintable(QString::number(measured.right())));
        QVERIFY2(qAbs(measured.top() - bell.top()) <= tolerance, qPrintable(QString::number(measured.top())));
        QVERIFY2(qAbs(measured.bottom() - bell.bottom()) <= tolerance,
                 qPrintable(QString::number(measured.bottom())));
    }

    // The clapper and the inner details are cut out of the body, so the
    // bell is not a solid blot: with the winding rule the cut-outs stay open.
    void cutOutsStayOpen()
    {
        const QPainterPath bell = AlarmsDrawKit::bellPath();
        QCOMPARE(bell.fillRule(), Qt::WindingFill);
        const QRectF box = AlarmsDrawKit::bellBox;
        int inside = 0, total = 0;
        for (qreal x = box.left(); x <= box.right(); x += box.width() / 40)
            for (qreal y = box.top(); y <= box.bottom(); y += box.height() / 40, ++total)
                inside += bell.contains(QPointF(x, y)) ? 1 : 0;
        QVERIFY(inside > total / 4);
        QVERIFY(inside < total * 3 / 4);
    }

    // The painter comes back as it was given.
    void leavesThePainterUnchanged()
    {
        paint({100, 100}, [](QPainter &p) {
            p.translate(3, 4);
            const QTransform before = p.transform();
            AlarmsDrawKit::drawAlarmWithFrame(p, QRectF(0, 0, 100, 100), 1, Qt::red);
            QCOMPARE(p.transform(), before);
            QCOMPARE(p.brush().style(), Qt::NoBrush);
        });
    }
};

TEMPELO_TEST_MAIN(TestAlarmsDrawKit)

} // namespace tst_AlarmsDrawKit

#include "tst_AlarmsDrawKit.moc"
