/*
 * Checks how a 120 x 120 design canvas is fitted into a target rectangle, first as plain rectangle
 * arithmetic and then through the pixels of one drawn icon. The arithmetic tests call
 * DrawingKitFit directly and set its two fitting functions apart by what they do with a zero
 * target. The drawing tests paint the break-time icon with and without its shadow, to see where it
 * lands, which way up it is, and how far the shadow spreads.
 */
#include "TestMain.h"

#include "IconImages.h"

#include "ui/DrawingKitFit.h"
#include "ui/icons/MenuIconsKit.h"

namespace tst_MenuIconsKit {

using icon_images::paint;
using icon_images::paintedBounds;
using Behavior = MenuIconsKit::ResizingBehavior;

class TestMenuIconsKit : public QObject
{
    Q_OBJECT

private slots:
    void resizingRect_data()
    {
        QTest::addColumn<QRectF>("target");
        // Raw behaviour numbers, converted by behaviorFromRaw in the test: 0 fits, 1 fills, 2
        // stretches and 3 centres.
        QTest::addColumn<int>("behavior");
        QTest::addColumn<QRectF>("expected");
        const QRectF wide(0, 0, 240, 120);
        QTest::newRow("fit 240x120: scale 1, centred") << wide << 0 << QRectF(60, 0, 120, 120);
        // The larger ratio wins, 240 / 120 = 2, giving a 240 square whose excess height is shared:
        // y is (120 - 240) / 2 = -60.
        QTest::newRow("fill 240x120: scale 2") << wide << 1 << QRectF(0, -60, 240, 240);
        QTest::newRow("stretch 30x20: 0.25 by 1/6") << QRectF(0, 0, 30, 20) << 2 << QRectF(0, 0, 30, 20);
        QTest::newRow("centre 240x120: unscaled") << wide << 3 << QRectF(60, 0, 120, 120);
        // The target's centre is (110, 70), and half the canvas is 60, so the result starts at
        // (50, 10), above the target's own top.
        QTest::newRow("centre keeps the target's origin") << QRectF(10, 20, 200, 100) << 3
                                                          << QRectF(50, 10, 120, 120);
        QTest::newRow("zero rect: natural size, fit") << QRectF(0, 0, 0, 0) << 0 << QRectF(0, 0, 120, 120);
        QTest::newRow("zero rect: natural size, stretch") << QRectF(0, 0, 0, 0) << 2 << QRectF(0, 0, 120, 120);
        QTest::newRow("canvas rect: natural size, fill") << QRectF(0, 0, 120, 120) << 1 << QRectF(0, 0, 120, 120);
        // Negative width and height describe the same area as the wide target, so the result must
        // equal that of the first row.
        QTest::newRow("flipped target measures its size") << QRectF(240, 120, -240, -120) << 0
                                                          << QRectF(60, 0, 120, 120);
    }
    void resizingRect()
    {
        QFETCH(QRectF, target);
        QFETCH(int, behavior);
        QFETCH(QRectF, expected);
        QCOMPARE(DrawingKitFit::resizingRect(QSizeF(120, 120), target, DrawingKitFit::behaviorFromRaw(behavior)),
                 expected);
    }

    // The shared fitting of the other kits is unchanged: a zero target there
    // still draws nothing.
    void otherKitsKeepTheirFitting()
    {
        QCOMPARE(DrawingKitFit::fittedRect(QSizeF(120, 120), QRectF(0, 0, 0, 0), Behavior::AspectFit),
                 QRectF(0, 0, 0, 0));
    }

    // Design canvas y up: the dot (48-59 across, 88-99 up) lands near the top.
    void zeroFrameDrawsAtNaturalSizeAtTheOrigin()
    {
        const QImage image = paint({200, 200}, [](QPainter &p) {
            MenuIconsKit::drawBreakTime(p, QRectF(), Behavior::Stretch, Qt::black, Qt::black, false);
        });
        const QRect bounds = paintedBounds(image);
        QVERIFY(QRect(0, 0, 120, 120).contains(bounds));
        QVERIFY(bounds.width() > 70 && bounds.height() > 70);
        // Design y 93 is row 27 from the top, inside the dot. The next line probes row 93, where
        // the dot would be if the canvas were not flipped.
        QCOMPARE(qAlpha(image.pixel(53, 120 - 93)), 255);
        QCOMPARE(qAlpha(image.pixel(53, 93)), 0);
    }

    // How far the shadow reaches past the glyph, in device pixels, follows
    // the smaller scale: 8 x 1 at natural size, 8 x 1/6 in a 30 x 20 stretch.
    void shadowScalesWithTheFittedCanvas_data()
    {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<int>("minReach");
        QTest::addColumn<int>("maxReach");
        QTest::newRow("natural size") << QRectF(0, 0, 120, 120) << 6 << 14;
        // The smaller scale is 20 / 120, so a blur of 8 shrinks to about 1.3 pixels; the half-size
        // row below expects about 4.
        QTest::newRow("stretch 30x20") << QRectF(0, 0, 30, 20) << 0 << 3;
        QTest::newRow("fit 60x60: half") << QRectF(0, 0, 60, 60) << 3 << 7;
    }
    void shadowScalesWithTheFittedCanvas()
    {
        QFETCH(QRectF, frame);
        QFETCH(int, minReach);
        QFETCH(int, maxReach);
        // The two pictures differ only in the shadow flag, so any growth of the painted bounds
        // comes from the shadow.
        const auto draw = [&](bool shadow) {
            return paint({200, 200}, [&](QPainter &p) {
                // Keeps the upper side of the shadow inside the image: the largest reach allowed
                // is 14 and the offset is 30.
                p.translate(30, 30);
                MenuIconsKit::drawBreakTime(p, frame, Behavior::Stretch, Qt::black, Qt::black, shadow);
            });
        };
        const QRect glyph = paintedBounds(draw(false));
        // Alpha of 2 or less is ignored, so the faintest tail of the blur does not count as reach.
        const QRect shadowed = paintedBounds(draw(true), 2);
        QVERIFY(shadowed.contains(glyph));
        // Measured at the top edge only: a glyph starting at row 40 with shadow from row 32 has a
        // reach of 8.
        const int reach = glyph.top() - shadowed.top();
        QVERIFY2(reach >= minReach && reach <= maxReach, qPrintable(QString::number(reach)));
    }
};

TEMPELO_TEST_MAIN(TestMenuIconsKit)

} // namespace tst_MenuIconsKit

#include "tst_MenuIconsKit.moc"
