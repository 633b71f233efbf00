#include "TestMain.h"

#include "../../ui/icons/IconImages.h"

#include "alarms/pictures/AlarmIconKit.h"

#include <QtMath>

namespace tst_AlarmIconKit {

using icon_images::alphaAt;
using icon_images::paint;
using icon_images::paintedBounds;

namespace {
constexpr qreal zoom = 4;
const QPointF pivot(53, 53);

// The point `radius` from the pivot in the direction `degrees` clockwise
// from twelve, in device pixels of a zoomed picture (y down).
QPoint along(qreal degrees, qreal radius)
{
    const qreal a = qDegreesToRadians(degrees);
    const QPointF at = pivot + QPointF(std::sin(a), -std::cos(a)) * radius;
    return (at * zoom).toPoint();
}

QImage handsOnly(int hour, int minute)
{
    return paint(QSize(106, 106) * zoom, [&](QPainter &p) {
        p.scale(zoom, zoom);
        AlarmIconKit::drawAlarmIcon(p, Qt::transparent, Qt::red, minute, hour);
    });
}
} // namespace

class TestAlarmIconKit : public QObject
{
    Q_OBJECT

private slots:
    // Hour hand 28 points long, minute hand 38, both clockwise from twelve;
    // the hour hand takes no share of the minutes, and afternoon hours point
    // as the hour less twelve.
    void handsShowTheTime_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<qreal>("hourAngle");
        QTest::addColumn<qreal>("minuteAngle");
        QTest::newRow("07:30") << 7 << 30 << 210.0 << 180.0;
        QTest::newRow("19:00 points to seven") << 19 << 0 << 210.0 << 0.0;
        QTest::newRow("15:20") << 15 << 20 << 90.0 << 120.0;
        QTest::newRow("00:15") << 0 << 15 << 0.0 << 90.0;
        QTest::newRow("12:05") << 12 << 5 << 0.0 << 30.0;
    }
    void handsShowTheTime()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(qreal, hourAngle);
        QFETCH(qreal, minuteAngle);
        const QImage image = handsOnly(hour, minute);
        QVERIFY(alphaAt(image, along(hourAngle, 22)) > 200);
        QVERIFY(alphaAt(image, along(minuteAngle, 35)) > 200);
        // Only the minute hand reaches that far, and nothing points back.
        QCOMPARE(alphaAt(image, along(hourAngle, 33)), 0);
        QCOMPARE(alphaAt(image, along(hourAngle + 180, 15)), 0);
        QCOMPARE(alphaAt(image, along(minuteAngle + 180, 15)), 0);
    }

    // The outline stays out of the dial the hands sweep, and the whole
    // picture keeps inside its 106-point box.
    void outlineLeavesTheDialClear()
    {
        const QImage body = paint(QSize(106, 106) * zoom, [](QPainter &p) {
            p.scale(zoom, zoom);
            AlarmIconKit::drawAlarmIcon(p, Qt::black, Qt::transparent, 0, 0);
        });
        for (int degrees = 0; degrees < 360; degrees += 15)
            QCOMPARE(alphaAt(body, along(degrees, 36)), 0);
        const QRect painted = paintedBounds(body);
        QVERIFY(painted.left() >= 2 * zoom && painted.right() <= 104 * zoom);
        QVERIFY(painted.top() >= 2 * zoom && painted.bottom() <= 100 * zoom);
        // The feet stand at the bottom, the bells reach the top.
        QVERIFY(painted.bottom() >= 98 * zoom);
        QVERIFY(painted.top() <= 4 * zoom);
    }

    void imageIsTheCanvasSize()
    {
        const QImage image = AlarmIconKit::alarmIconImage(Qt::white, Qt::red, 7, 30, 2);
        QCOMPARE(image.size(), QSize(212, 212));
        QCOMPARE(image.deviceIndependentSize(), QSizeF(106, 106));
    }
};

TEMPELO_TEST_MAIN(TestAlarmIconKit)

} // namespace tst_AlarmIconKit

#include "tst_AlarmIconKit.moc"
