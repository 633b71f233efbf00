/*
 * Draws the yoga poses into images and checks the pixels, from the fitting arithmetic up to the
 * widget that picks a pose by number. The fitting rows fix where the 120 by 120 canvas lands; the
 * pose test then uses that same arithmetic to predict where each figure must be. The widget is
 * compared pixel for pixel with a picture made straight through drawPose, so its own checks rest
 * on the earlier ones.
 */
#include "TestMain.h"

#include "../ui/icons/IconImages.h"

#include "breaktime/YogaDrawKit.h"
#include "breaktime/YogaPoseFigure.h"

#include <array>
#include <limits>

namespace tst_YogaDrawKit {

using icon_images::paint;
using icon_images::paintedBounds;

namespace {

using Draw = void (*)(QPainter &, const QRectF &, int, const QColor &);
// The index is the zero-based pose number that poseExtents and drawPose also take, so the order
// matters: a swapped pair would be measured against the other's extents. The array is sized by
// poseCount; a pose counted but not listed would be a null pointer, called by the extents test.
constexpr std::array<Draw, YogaDrawKit::poseCount> methods{
    YogaDrawKit::drawYoga1WithFrame, YogaDrawKit::drawYoga2WithFrame, YogaDrawKit::drawYoga3WithFrame,
    YogaDrawKit::drawYoga4WithFrame, YogaDrawKit::drawYoga5WithFrame, YogaDrawKit::drawYoga6WithFrame,
    YogaDrawKit::drawYoga7WithFrame, YogaDrawKit::drawYoga8WithFrame};

QImage viewImage(YogaPoseFigure &view)
{
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background. With render's default flags the palette
    // colour would fill the image, and it could not equal poseImage, which has only the figure on
    // transparency.
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The reference picture for the view: the pose fitted (behaviour 0) into a frame that starts at
// the origin and has the view's size.
QImage poseImage(int pose, QSize size, const QColor &color)
{
    return paint(size, [&](QPainter &p) { YogaDrawKit::drawPose(p, pose, QRectF(QPointF(0, 0), size), 0, color); });
}

} // namespace

class TestYogaDrawKit : public QObject
{
    Q_OBJECT

private slots:
    void resizingRect_data()
    {
        QTest::addColumn<int>("behavior");
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<QRectF>("expected");
        // The canvas would need scale 2 to span the width and 1 to span the height. Fit takes the
        // smaller, giving 120 by 120 at x = (240 - 120) / 2 = 60; fill takes the larger, giving
        // 240 by 240 at y = (120 - 240) / 2 = -60.
        const QRectF wide(0, 0, 240, 120);
        QTest::newRow("fit, wide") << 0 << wide << QRectF(60, 0, 120, 120);
        QTest::newRow("fill, wide: overflows top and bottom") << 1 << wide << QRectF(0, -60, 240, 240);
        QTest::newRow("stretch, wide") << 2 << wide << wide;
        QTest::newRow("center, wide") << 3 << wide << QRectF(60, 0, 120, 120);
        QTest::newRow("fit, small and offset") << 0 << QRectF(10, 20, 60, 60) << QRectF(10, 20, 60, 60);
        // Center never scales: the target's middle is (40, 50), and half the canvas, 60, is taken
        // off both ways.
        QTest::newRow("center, small: overflows") << 3 << QRectF(10, 20, 60, 60) << QRectF(-20, -10, 120, 120);
        // An empty target gives the canvas itself back in each behaviour, instead of a figure
        // scaled to nothing.
        for (int b = 0; b < 4; ++b) {
            QTest::addRow("zero rect, behaviour %d", b) << b << QRectF() << QRectF(0, 0, 120, 120);
            QTest::addRow("canvas rect, behaviour %d", b) << b << QRectF(0, 0, 120, 120) << QRectF(0, 0, 120, 120);
        }
    }
    void resizingRect()
    {
        QFETCH(int, behavior);
        QFETCH(QRectF, target);
        QFETCH(QRectF, expected);
        QCOMPARE(YogaDrawKit::resizingRect(DrawingKitFit::behaviorFromRaw(behavior), QRectF(0, 0, 120, 120), target),
                 expected);
    }

    // Each method draws its own figure in one colour, right side up, inside
    // its extents of the fitted canvas and filling them on one axis; the
    // figure is a line drawing, not a solid silhouette.
    void posesStayWithinTheirExtents_data()
    {
        QTest::addColumn<int>("pose");
        for (int pose = 0; pose < YogaDrawKit::poseCount; ++pose)
            QTest::addRow("drawYoga%d", pose + 1) << pose;
    }
    void posesStayWithinTheirExtents()
    {
        QFETCH(int, pose);
        const QColor ink(30, 140, 90);
        // Fit into a wide frame: scale 2, the canvas at (140, 10, 240, 240).
        const QImage image = paint({520, 260}, [&](QPainter &p) {
            // The scale is the smaller of 480 / 120 = 4 and 240 / 120 = 2, and the spare width is
            // shared: 20 + (480 - 240) / 2 = 140.
            methods[size_t(pose)](p, QRectF(20, 10, 480, 240), 0, ink);
        });
        const QRectF e = YogaDrawKit::poseExtents(pose);
        // The extents count y upwards from the canvas's bottom, the image downwards, hence the
        // swap of top and bottom. Extents from y 10 to 100 come out at 10 + 2 * 20 = 50 down to 10
        // + 2 * 110 = 230.
        const QRectF expected(QPointF(140 + 2 * e.left(), 10 + 2 * (120 - e.bottom())),
                              QPointF(140 + 2 * e.right(), 10 + 2 * (120 - e.top())));
        const QRectF drawn = QRectF(paintedBounds(image, 40)).adjusted(0, 0, 1, 1);
        const QString where = QStringLiteral("drawn (%1, %2)-(%3, %4), extents (%5, %6)-(%7, %8)")
                                  .arg(drawn.left()).arg(drawn.top()).arg(drawn.right()).arg(drawn.bottom())
                                  .arg(expected.left()).arg(expected.top()).arg(expected.right())
                                  .arg(expected.bottom());
        QVERIFY2(expected.adjusted(-1.5, -1.5, 1.5, 1.5).contains(drawn), qPrintable(where));
        // The slack of 3 is the 1.5 pixels allowed above, once for each side. One filled axis is
        // enough to show that the figure has its full scale.
        const bool fillsWidth = drawn.width() >= expected.width() - 3;
        const bool fillsHeight = drawn.height() >= expected.height() - 3;
        QVERIFY2(fillsWidth || fillsHeight, qPrintable(where));

        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Faint edge pixels are left out of the colour check and of the count alike, so
                // the coverage below is of nearly solid ink.
                if (c.alpha() < 200)
                    continue;
                ++inked;
                QVERIFY2(qAbs(c.red() - ink.red()) <= 2 && qAbs(c.green() - ink.green()) <= 2
                             && qAbs(c.blue() - ink.blue()) <= 2,
                         qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            }
        const qreal coverage = inked / (expected.width() * expected.height());
        // Too little ink means missing limbs, too much a filled shape. In a box of 100 by 200
        // pixels, between 1600 and 9000 must be inked.
        QVERIFY2(coverage > 0.08 && coverage < 0.45, qPrintable(QString::number(coverage)));
    }

    // The painter comes back as it was given.
    void leavesThePainterUnchanged()
    {
        // Transform, clip and brush are all set to something other than a new painter's, so a
        // drawing that resets them instead of restoring them is noticed.
        paint({100, 100}, [](QPainter &p) {
            p.translate(3, 4);
            p.setClipRect(QRect(0, 0, 50, 60));
            p.setBrush(Qt::blue);
            const QTransform transform = p.transform();
            const QRegion clip = p.clipRegion();
            YogaDrawKit::drawYoga5WithFrame(p, QRectF(0, 0, 240, 120), 1, Qt::red);
            QCOMPARE(p.transform(), transform);
            // The clip is read in logical coordinates, so it would also differ if a transform were
            // left behind.
            QCOMPARE(p.clipRegion(), clip);
            QCOMPARE(p.brush().color(), QColor(Qt::blue));
        });
    }

    // The view draws pose iconType + 1, the first pose for anything outside
    // 0..7, fitted to its bounds.
    void viewChoosesThePose_data()
    {
        QTest::addColumn<qint64>("iconType");
        QTest::addColumn<int>("pose");
        QTest::addColumn<QSize>("size");
        QTest::newRow("7: the eighth pose, wide view") << qint64(7) << 7 << QSize(240, 120);
        QTest::newRow("3, tall view") << qint64(3) << 3 << QSize(90, 200);
        QTest::newRow("8: first pose, small view") << qint64(8) << 0 << QSize(60, 60);
        QTest::newRow("-1: first pose") << qint64(-1) << 0 << QSize(120, 120);
        QTest::newRow("largest: first pose") << std::numeric_limits<qint64>::max() << 0 << QSize(120, 120);
    }
    void viewChoosesThePose()
    {
        QFETCH(qint64, iconType);
        QFETCH(int, pose);
        QFETCH(QSize, size);
        YogaPoseFigure view;
        view.resize(size);
        view.setIconType(iconType);
        const QImage drawn = viewImage(view);
        QCOMPARE(drawn, poseImage(pose, size, YogaPoseFigure::defaultColor()));
        // Without this, a kit that drew the same figure for each number would pass the comparison
        // above.
        if (pose != 0)
            QVERIFY(drawn != poseImage(0, size, YogaPoseFigure::defaultColor()));
        // Uniform scale, centred: nothing outside the fitted square.
        const int side = std::min(size.width(), size.height());
        // A view of 240 by 120 gives a square of 120 at x 60; one of 90 by 200 gives a square of
        // 90 at y 55.
        const QRect square((size.width() - side) / 2, (size.height() - side) / 2, side, side);
        QVERIFY(square.contains(paintedBounds(drawn)));
    }

    // Light grey until told otherwise; both properties are reachable by name,
    // as a layout sets them.
    void colourAndPropertiesByName()
    {
        YogaPoseFigure view;
        view.resize(120, 120);
        QCOMPARE(view.iconType(), qint64(0));
        QCOMPARE(view.color(), QColor::fromRgbF(2.0f / 3, 2.0f / 3, 2.0f / 3));
        // setProperty returns true only for a declared property; an unknown name would be stored
        // as a dynamic one and return false.
        QVERIFY(view.setProperty("iconType", qint64(4)));
        QVERIFY(view.setProperty("color", QColor(Qt::magenta)));
        QCOMPARE(view.iconType(), qint64(4));
        QCOMPARE(viewImage(view), poseImage(4, {120, 120}, Qt::magenta));
    }
};

TEMPELO_TEST_MAIN(TestYogaDrawKit)

} // namespace tst_YogaDrawKit

#include "tst_YogaDrawKit.moc"
