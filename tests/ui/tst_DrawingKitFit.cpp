/*
 * Checks how a drawing canvas is placed in a target rectangle, first as the fitted rectangle for
 * each resizing behaviour and then as the transform that carries canvas points into it. Both tests
 * are driven by data rows, and they share the same 120 by 120 canvas and wide target, so the
 * transform's corners can be checked against the first fitting row.
 */
#include "TestMain.h"

#include "ui/DrawingKitFit.h"

namespace tst_DrawingKitFit {

using DrawingKitFit::ResizingBehavior;

class TestDrawingKitFit : public QObject
{
    Q_OBJECT

private slots:
    void fittedRect_data()
    {
        QTest::addColumn<QSizeF>("canvas");
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<int>("raw");
        QTest::addColumn<QRectF>("expected");
        const QSizeF square(120, 120);
        // Its centre is (110, 70), the point around which the fit, fill and centre rows below are
        // placed.
        const QRectF wide(10, 20, 200, 100);
        // Fit takes the smaller of 200/120 and 100/120, giving 100 by 100 with its left edge at
        // 110 - 50 = 60.
        QTest::newRow("fit wide: frame height, centred across") << square << wide << 0 << QRectF(60, 20, 100, 100);
        // Fill takes the larger scale, 200/120, giving 200 by 200, so the top edge lies at 70 -
        // 100 = -30, above the target.
        QTest::newRow("fill wide: frame width, overflows") << square << wide << 1 << QRectF(10, -30, 200, 200);
        QTest::newRow("stretch wide") << square << wide << 2 << wide;
        QTest::newRow("centre wide: unscaled") << square << wide << 3 << QRectF(50, 10, 120, 120);
        QTest::newRow("fit tall") << QSizeF(32, 70) << QRectF(0, 0, 64, 70) << 0 << QRectF(16, 0, 32, 70);
        QTest::newRow("centre larger than target") << QSizeF(200, 200) << QRectF(0, 0, 100, 100) << 3
                                                   << QRectF(-50, -50, 200, 200);
        QTest::newRow("out of range behaves as fit") << square << wide << 7 << QRectF(60, 20, 100, 100);
        QTest::newRow("negative behaves as fit") << square << wide << -1 << QRectF(60, 20, 100, 100);
        // The result collapses to zero size at the target's centre; a canvas without width offers
        // no scale to divide by.
        QTest::newRow("empty canvas draws nothing") << QSizeF(0, 10) << wide << 0 << QRectF(110, 70, 0, 0);
    }
    void fittedRect()
    {
        QFETCH(QSizeF, canvas);
        QFETCH(QRectF, target);
        QFETCH(int, raw);
        QFETCH(QRectF, expected);
        // The raw number passes through behaviorFromRaw() first, so the rows with 7 and -1 test
        // that conversion too.
        QCOMPARE(DrawingKitFit::fittedRect(canvas, target, DrawingKitFit::behaviorFromRaw(raw)), expected);
    }

    // Design canvases have y up: the canvas origin lands at the fitted
    // rectangle's bottom-left corner; flipped kits keep it at the top-left.
    void transformMapsCanvasCorners_data()
    {
        QTest::addColumn<bool>("yUp");
        QTest::addColumn<QPointF>("origin");
        QTest::addColumn<QPointF>("farCorner");
        // The fitted rectangle is (60, 20, 100, 100). With y up the origin goes to its bottom
        // edge, 20 + 100 = 120, and the far corner to the top, 20; flipped, the two swap.
        QTest::newRow("y up") << true << QPointF(60, 120) << QPointF(160, 20);
        QTest::newRow("flipped") << false << QPointF(60, 20) << QPointF(160, 120);
    }
    void transformMapsCanvasCorners()
    {
        QFETCH(bool, yUp);
        QFETCH(QPointF, origin);
        QFETCH(QPointF, farCorner);
        const QTransform t = DrawingKitFit::canvasTransform(QSizeF(120, 120), QRectF(10, 20, 200, 100),
                                                            ResizingBehavior::AspectFit, yUp);
        QCOMPARE(t.map(QPointF(0, 0)), origin);
        QCOMPARE(t.map(QPointF(120, 120)), farCorner);
    }
};

TEMPELO_TEST_MAIN(TestDrawingKitFit)

} // namespace tst_DrawingKitFit

#include "tst_DrawingKitFit.moc"
