/*
 * Draws each of nine menu glyphs through a table of function pointers into a transparent image and
 * judges the result by pixel alpha alone. Data rows carry an index into that table, so one test
 * body serves every glyph. Design points are given with y up on a 50 x 50 canvas and converted to
 * image pixels with y down before they are probed. Further checks measure where a fitted glyph
 * lands, whether its separate parts reach full strength at menu size, and whether the caller's
 * transform survives the call.
 */
#include "TestMain.h"

#include "IconImages.h"

#include "ui/icons/MenuIconsDrawKit.h"

#include <array>
#include <vector>

namespace tst_MenuIconsDrawKit {

using icon_images::alphaAt;
using icon_images::paint;
using icon_images::paintedBounds;
using Behavior = MenuIconsDrawKit::ResizingBehavior;
using Draw = void (*)(QPainter &, const QRectF &, Behavior, const QColor &);

namespace {

// The position in this array is the glyph number in the data rows below, and the names listed for
// the menu-size test follow the same order. Moving an entry without changing both would probe one
// glyph with another's points or label a failure with the wrong name.
constexpr std::array<Draw, 9> glyphs{
    &MenuIconsDrawKit::drawPreferencesIcon, &MenuIconsDrawKit::drawCenterClockIcon,
    &MenuIconsDrawKit::drawCarouselIcon,    &MenuIconsDrawKit::drawArrangeLayersIcon,
    &MenuIconsDrawKit::drawExitIcon,        &MenuIconsDrawKit::drawPowerIcon,
    &MenuIconsDrawKit::drawLockedIcon,      &MenuIconsDrawKit::drawUnlockedIcon,
    &MenuIconsDrawKit::drawStarIcon,
};

constexpr int scale = 4;

// A design point (y up) in a 200 x 200 image holding the 50 x 50 canvas.
QPoint pixel(QPointF design)
{
    // Subtracting from 50 turns y up into y down, and the casts drop the fraction: design (8.3,
    // 15) gives x 33.2 and y 140, so pixel (33, 140).
    return QPoint(int(design.x() * scale), int((50 - design.y()) * scale));
}

} // namespace

// Qt Test runs a slot once for each row of the function with the same name plus _data. The last
// slot has no such partner and loops over the glyphs itself, so its first failing glyph ends the
// loop.
class TestMenuIconsDrawKit : public QObject
{
    Q_OBJECT

private slots:
    // Holes and openings let the background show; the band round them is
    // solid, and so is a shackle leg where it overlaps the body (painted
    // twice, which an even-odd fill would clear). Points are design
    // coordinates.
    void holesStayUnpainted_data()
    {
        QTest::addColumn<int>("glyph");
        QTest::addColumn<QList<QPointF>>("solid");
        QTest::addColumn<QList<QPointF>>("empty");
        QTest::newRow("gear: centre hole, gaps between teeth")
            << 0 << QList<QPointF>{{25, 12}, {25, 44}, {40.6, 34}} << QList<QPointF>{{25, 25}, {34.5, 41.5}, {42, 25}};
        QTest::newRow("centre clock: brackets and disc, open between them")
            << 1 << QList<QPointF>{{25, 25}, {8.3, 15}, {15, 8.3}, {41.7, 35}}
            << QList<QPointF>{{15, 15}, {25, 41.7}, {25, 15}};
        QTest::newRow("carousel: panels with gaps")
            << 2 << QList<QPointF>{{25, 25}, {8, 25}, {42, 25}} << QList<QPointF>{{13.5, 25}, {36.5, 25}, {8, 40}};
        QTest::newRow("arrange layers: gap between the layers")
            << 3 << QList<QPointF>{{25, 31}, {25, 8.5}, {8, 21.5}} << QList<QPointF>{{25, 14}, {25, 48}};
        // The two empty points on x 8.3 lie just below and above the arrow at y 25, while (8.3,
        // 40) on the same wall is solid. Together they pin the opening to the arrow's height.
        QTest::newRow("exit: left wall open beside the arrow")
            << 4 << QList<QPointF>{{8.3, 40}, {41.7, 25}, {15, 25}, {30, 25}}
            << QList<QPointF>{{8.3, 20.5}, {8.3, 29.5}, {30, 38}, {20, 12}};
        QTest::newRow("power: open ring, hollow under the bar")
            << 5 << QList<QPointF>{{25, 8.3}, {25, 35}, {8.3, 25}} << QList<QPointF>{{19, 38.5}, {31, 38.5}, {25, 18}};
        QTest::newRow("locked: hole round the keyhole, space under the shackle")
            << 6 << QList<QPointF>{{10, 20}, {25, 18.67}, {16.4, 37}, {33.6, 37}, {16.4, 31.5}}
            << QList<QPointF>{{15, 12}, {35, 26}, {25, 37}};
        // The point (16.5, 35.4) must be empty while (33.5, 35.4) at the same height is solid,
        // which tells this glyph from the locked one, whose legs are both solid at y 37.
        QTest::newRow("unlocked: left leg stops above the body")
            << 7 << QList<QPointF>{{10, 20}, {25, 18.75}, {33.5, 35.4}, {16.5, 40}, {33.5, 31.5}}
            << QList<QPointF>{{15, 12}, {16.5, 35.4}, {25, 37}};
        QTest::newRow("star: hollow inside") << 8 << QList<QPointF>{{25, 42}, {9, 30}} << QList<QPointF>{{25, 26}};
    }
    void holesStayUnpainted()
    {
        QFETCH(int, glyph);
        QFETCH(QList<QPointF>, solid);
        QFETCH(QList<QPointF>, empty);
        // The frame covers the whole square image, so the fit is a plain scale of 4 with no
        // offset, which is what pixel() assumes.
        const QImage image = paint({50 * scale, 50 * scale}, [&](QPainter &p) {
            glyphs[size_t(glyph)](p, QRectF(0, 0, 50 * scale, 50 * scale), Behavior::AspectFit, Qt::black);
        });
        // Full alpha is demanded here and zero below, with no tolerance for antialiasing, so a new
        // probe point has to lie clear of an edge by more than the partly covered pixels.
        for (const QPointF &at : solid)
            QVERIFY2(alphaAt(image, pixel(at)) == 255,
                     qPrintable(QStringLiteral("not painted at %1,%2").arg(at.x()).arg(at.y())));
        for (const QPointF &at : empty)
            QVERIFY2(alphaAt(image, pixel(at)) == 0,
                     qPrintable(QStringLiteral("painted at %1,%2").arg(at.x()).arg(at.y())));
    }

    // The carousel's panels span x 4.17-45.83, y 10.42-41.67 of the canvas,
    // so where they land shows the fitted scale and the y flip.
    void frameAndBehaviourPlaceTheGlyph_data()
    {
        QTest::addColumn<QRectF>("frame");
        // The behaviour travels as an int and is cast back to the enum at the draw call.
        QTest::addColumn<int>("behavior");
        QTest::addColumn<QRectF>("expected");
        // Left is 4.17 x 0.4 = 1.67 and top is (50 - 41.67) x 0.32 = 2.67; the size is 41.67 x 0.4
        // by 31.25 x 0.32.
        QTest::newRow("stretch 20x16: scales 0.4 and 0.32")
            << QRectF(0, 0, 20, 16) << int(Behavior::Stretch) << QRectF(1.67, 2.67, 16.67, 10);
        // Both axes take the smaller scale, 0.32, and the spare width of 4 is halved: left is 2 +
        // 4.17 x 0.32 = 3.33.
        QTest::newRow("fit 20x16: 16x16 square from x 2")
            << QRectF(0, 0, 20, 16) << int(Behavior::AspectFit) << QRectF(3.33, 2.67, 13.33, 10);
        QTest::newRow("zero frame: natural size at the origin")
            << QRectF(0, 0, 0, 0) << int(Behavior::AspectFill) << QRectF(4.17, 8.33, 41.67, 31.25);
        QTest::newRow("canvas frame: natural size, any behaviour")
            << QRectF(0, 0, 50, 50) << int(Behavior::Center) << QRectF(4.17, 8.33, 41.67, 31.25);
        // The 50 x 50 canvas is offset by (100 - 50) / 2 = 25 and (60 - 50) / 2 = 5, so left is
        // 29.17 and top 13.33.
        QTest::newRow("centre in 100x60: unscaled, centred")
            << QRectF(0, 0, 100, 60) << int(Behavior::Center) << QRectF(29.17, 13.33, 41.67, 31.25);
    }
    void frameAndBehaviourPlaceTheGlyph()
    {
        QFETCH(QRectF, frame);
        QFETCH(int, behavior);
        QFETCH(QRectF, expected);
        const QImage image = paint({100, 100}, [&](QPainter &p) {
            MenuIconsDrawKit::drawCarouselIcon(p, frame, Behavior(behavior), Qt::black);
        });
        // Pixels at least half covered: the edges land within a pixel.
        const QRect bounds = paintedBounds(image, 127);
        QVERIFY(std::abs(bounds.left() - expected.left()) <= 1);
        QVERIFY(std::abs(bounds.top() - expected.top()) <= 1);
        // QRect::right() names the last pixel column, while QRectF::right() is left plus width,
        // hence the added 1. A last column of 17 means an edge at 18, set against 1.67 + 16.67 =
        // 18.34.
        QVERIFY(std::abs(bounds.right() + 1 - expected.right()) <= 1);
        QVERIFY(std::abs(bounds.bottom() + 1 - expected.bottom()) <= 1);
    }

    // The menu draws the glyphs 16 px square. Every separate part of each
    // (the arrange icon's upper layer, the star's thin outline) lights at
    // least one pixel wholly, at 1x as at 2x: a stroke smeared over two
    // pixels at part strength never shows its colour.
    void everyPartReachesItsColourAtMenuSize_data()
    {
        QTest::addColumn<int>("glyph");
        QTest::addColumn<qreal>("ratio");
        const char *names[] = {"gear", "centre clock", "carousel", "arrange layers", "exit",
                               "power", "locked", "unlocked", "star"};
        for (int glyph = 0; glyph < int(glyphs.size()); ++glyph)
            for (const qreal ratio : {1.0, 2.0})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2x").arg(QLatin1String(names[glyph])).arg(ratio)))
                    << glyph << ratio;
    }
    void everyPartReachesItsColourAtMenuSize()
    {
        QFETCH(int, glyph);
        QFETCH(qreal, ratio);
        const int side = int(16 * ratio);
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        // With the ratio set before the painter opens, the 16 x 16 frame below is in logical units
        // and fills all 32 x 32 pixels at 2x.
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            // The inner scope destroys the painter, which ends painting on the image before its
            // pixels are read.
            QPainter p(&image);
            glyphs[size_t(glyph)](p, QRectF(0, 0, 16, 16), Behavior::AspectFit, Qt::black);
        }
        // Parts: pixels a reader tells from the ground, joined to their
        // neighbours; each part's strongest pixel.
        std::vector<int> part(size_t(side * side), -1);
        // Indexed by part id, so the current size is also the next free id.
        QList<int> strongest;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // Pixels already given to a part are skipped, and so are those with alpha 24 or
                // less, which would otherwise join parts through a faint fringe.
                if (part[size_t(y * side + x)] >= 0 || alphaAt(image, {x, y}) <= 24)
                    continue;
                const int id = int(strongest.size());
                strongest << 0;
                QList<QPoint> stack{{x, y}};
                // A pixel is labelled when it is pushed, not when it is popped, so it enters the
                // stack once even if several neighbours reach it.
                part[size_t(y * side + x)] = id;
                while (!stack.isEmpty()) {
                    const QPoint at = stack.takeLast();
                    strongest[id] = std::max(strongest[id], alphaAt(image, at));
                    // Diagonal neighbours count as joined. The zero step is harmless because the
                    // pixel itself already has a label.
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const QPoint n = at + QPoint(dx, dy);
                            // The bounds test has to come first: at x -1 the index would point
                            // into the row above, or before the start of the vector in row 0.
                            if (!image.rect().contains(n) || part[size_t(n.y() * side + n.x())] >= 0
                                || alphaAt(image, n) <= 24)
                                continue;
                            part[size_t(n.y() * side + n.x())] = id;
                            stack << n;
                        }
                }
            }
        // A blank image has no parts, and the loop below would then pass without checking
        // anything.
        QVERIFY(!strongest.isEmpty());
        for (int id = 0; id < strongest.size(); ++id)
            QVERIFY2(strongest[id] >= 250, qPrintable(QStringLiteral("part %1 of %2 reaches alpha %3 at most")
                                                          .arg(id + 1)
                                                          .arg(strongest.size())
                                                          .arg(strongest[id])));
    }

    // Nothing falls outside the canvas, and the painter comes back as given.
    void glyphsStayInTheCanvasAndLeaveThePainterAlone()
    {
        for (size_t i = 0; i < glyphs.size(); ++i) {
            QTransform after;
            const QImage image = paint({80, 80}, [&](QPainter &p) {
                // The offset leaves 10 clear pixels left and above and 20 right and below, so
                // paint that strays off the canvas shows up instead of being cut by the image
                // edge.
                p.translate(10, 10);
                glyphs[i](p, QRectF(0, 0, 50, 50), Behavior::AspectFit, Qt::black);
                // Read inside the callback, since the painter is gone once paint() returns.
                after = p.transform();
            });
            QVERIFY(!paintedBounds(image).isEmpty());
            // The bounds use threshold 0, so even the faintest antialiased pixel outside the
            // canvas fails.
            QVERIFY2(QRect(10, 10, 50, 50).contains(paintedBounds(image)), qPrintable(QString::number(i)));
            QCOMPARE(after, QTransform::fromTranslate(10, 10));
        }
    }
};

TEMPELO_TEST_MAIN(TestMenuIconsDrawKit)

} // namespace tst_MenuIconsDrawKit

#include "tst_MenuIconsDrawKit.moc"
