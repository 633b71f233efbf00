#include "TestMain.h"

#include "alarms/ringing/RingBellAnimation.h"

#include <QImage>
#include <QPainter>

namespace tst_RingBellAnimation {

namespace {

QImage frameAt(RingBellAnimation &bell, double seconds)
{
    QImage image(bell.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    bell.paintFrame(p, seconds);
    return image;
}

bool blueAt(const QImage &image, QPoint at)
{
    const QColor c = image.pixelColor(at);
    return c.alpha() > 20 && c.blue() > 200 && c.red() < 120;
}

} // namespace

class TestRingBellAnimation : public QObject
{
    Q_OBJECT

private slots:
    // Frames are fractions of the parent's bounds, y up.
    void layerFramesOfAHundredSquareView_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QRectF>("frame");
        QTest::newRow("replicator") << "replicator" << QRectF(0, 0, 100, 100.116);
        QTest::newRow("bell group") << "bellGroup" << QRectF(38.902, 32.717, 22.196, 34.682);
        QTest::newRow("bell body above the clapper") << "bellTop" << QRectF(0, 5.771, 22.196, 28.911);
        QTest::newRow("wave") << "wavePath" << QRectF(36.314, 28.673, 27.372, 42.769);
    }
    void layerFramesOfAHundredSquareView()
    {
        QFETCH(QString, identifier);
        QFETCH(QRectF, frame);
        RingBellAnimation bell;
        bell.resize(100, 100);
        const QRectF got = bell.layerFrame(identifier);
        QVERIFY2(std::abs(got.x() - frame.x()) < 0.01 && std::abs(got.y() - frame.y()) < 0.01
                     && std::abs(got.width() - frame.width()) < 0.01
                     && std::abs(got.height() - frame.height()) < 0.01,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
        // Resizing lays everything out again at once.
        bell.resize(200, 200);
        QCOMPARE(bell.layerFrame(identifier).width(), got.width() * 2);
    }

    // Each copy grows from 1 to 3 over 1.5 s, fading in over the first 9.31 %
    // and out over the last 11.9 %; copies start 0.5 s apart.
    void ringCopies_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("copy");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("opacity");
        QTest::newRow("first at start") << 0.0 << 0 << 1.0 << 0.0;
        QTest::newRow("first half way") << 0.75 << 0 << 2.0 << 1.0;
        QTest::newRow("first fading") << 1.5 * 0.9405 << 0 << 1 + 2 * 0.9405 << 0.5;
        QTest::newRow("first repeats") << 1.5 + 0.75 << 0 << 2.0 << 1.0;
        QTest::newRow("second not yet") << 0.4 << 1 << 1.0 << 0.0;
        QTest::newRow("second half way") << 1.25 << 1 << 2.0 << 1.0;
        QTest::newRow("third fading in") << 1.0 + 1.5 * 0.0931 / 2 << 2 << 1 + 0.0931 << 0.5;
    }
    void ringCopies()
    {
        QFETCH(double, seconds);
        QFETCH(int, copy);
        QFETCH(double, scale);
        QFETCH(double, opacity);
        const RingBellAnimation::Ring ring = RingBellAnimation::ringAt(seconds, copy);
        QVERIFY(std::abs(ring.scale - scale) < 1e-6);
        QVERIFY2(std::abs(ring.opacity - opacity) < 1e-6, qPrintable(QString::number(ring.opacity)));
    }

    // Before the rings start only the bell shows; the rings show only in the
    // left and right wedges, never above the bell.
    void ringsShowInTheWedgesOnly()
    {
        RingBellAnimation bell;
        bell.resize(200, 200);
        const QPoint leftOfBell(45, 100);
        const QPoint aboveBell(100, 30);
        QVERIFY(!blueAt(frameAt(bell, -1), leftOfBell));
        // The first ring at 1.5 x: 41 px wide, its left edge near x 59.
        bool sawLeft = false;
        bool sawAbove = false;
        for (double t = 0.3; t < 1.5; t += 0.05) {
            const QImage image = frameAt(bell, t);
            for (int x = 20; x < 80; ++x)
                sawLeft = sawLeft || blueAt(image, QPoint(x, leftOfBell.y()));
            for (int y = 0; y < 50; ++y)
                sawAbove = sawAbove || blueAt(image, QPoint(aboveBell.x(), y));
        }
        QVERIFY(sawLeft);
        QVERIFY(!sawAbove);
        // The bell is white at 79 %: its clapper sits 65 to 73 above the
        // bottom of the view.
        const QColor body = frameAt(bell, -1).pixelColor(100, 200 - 69);
        QVERIFY2(body.alpha() > 150 && body.red() > 240, qPrintable(body.name(QColor::HexArgb)));
    }

    // Frames are painted only while the view is shown and ringing; a second
    // start restarts the same rings.
    void ticksOnlyWhileShownAndRinging()
    {
        QWidget window;
        auto *bell = new RingBellAnimation(&window);
        QVERIFY(!bell->isTicking());
        bell->addRingAnimation();
        QVERIFY(!bell->isTicking());
        window.show();
        QVERIFY(bell->isTicking());
        bell->addRingAnimation();
        QVERIFY(bell->isTicking());
        window.hide();
        QVERIFY(!bell->isTicking());
        window.show();
        QVERIFY(bell->isTicking());
    }
};

TEMPELO_TEST_MAIN(TestRingBellAnimation)

} // namespace tst_RingBellAnimation

#include "tst_RingBellAnimation.moc"
