#include "TestMain.h"

#include "preferences/sketch/SketchDrawing.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

namespace tst_SketchDrawing {

namespace {

const QColor kInk(255, 0, 0);
const QColor kGlow(0, 0, 255);

// A square over device pixels 40-80 of a 120 x 120 image, drawn through a
// painter scaled by `painterScale`, a canvas unit being `pointsPerUnit`
// sketch points.
QImage squareWithGlow(qreal painterScale, qreal pointsPerUnit, bool glowing)
{
    QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(painterScale, painterScale);
    const qreal side = 40 / painterScale;
    const qreal origin = 40 / painterScale;
    QPainterPath shape;
    shape.addRect(QRectF(origin, origin, side, side));
    SketchDrawing::fillWithGlow(p, shape, kInk, {kGlow, 5}, glowing, pointsPerUnit);
    return image;
}

// How far to the right of the square the glow still tints the middle row.
int glowReach(const QImage &image)
{
    int reach = 0;
    for (int x = 80; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, 60)) > 0)
            reach = x - 79;
    return reach;
}

} // namespace

class TestSketchDrawing : public QObject
{
    Q_OBJECT
private slots:
    void glowOnlyWhenGlowingAndRestoresThePainter()
    {
        const QImage plain = squareWithGlow(1, 1, false);
        QCOMPARE(glowReach(plain), 0);
        QCOMPARE(plain.pixelColor(60, 60), kInk);
        QVERIFY(glowReach(squareWithGlow(1, 1, true)) > 0);

        QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        const QTransform t(0.5, 0, 0, -0.5, 3, 18);
        p.setTransform(t);
        p.setBrush(Qt::green);
        p.setOpacity(0.5);
        QPainterPath shape;
        shape.addRect(QRectF(2, 2, 10, 10));
        SketchDrawing::fillWithGlow(p, shape, kInk, SketchDrawing::partGlow(kGlow), true, 2);
        QCOMPARE(p.transform(), t);
        QCOMPARE(p.brush().color(), QColor(Qt::green));
        QCOMPARE(p.opacity(), 0.5);
    }

    // The blur is in sketch points: artwork scaled up by its points per unit
    // glows as far as artwork drawn at one point a unit.
    void glowReachIsInSketchPoints()
    {
        const int atOne = glowReach(squareWithGlow(1, 1, true));
        QCOMPARE(glowReach(squareWithGlow(2, 2, true)), atOne);
        QVERIFY(glowReach(squareWithGlow(2, 1, true)) > atOne);
    }

    void glows()
    {
        QCOMPARE(SketchDrawing::partGlow(kGlow).color, kGlow);
        QCOMPARE(SketchDrawing::partGlow(kGlow).blurPoints, 5.0);
        const SketchDrawing::Glow wide = SketchDrawing::wideGlow(kGlow);
        QCOMPARE(wide.blurPoints, 6.0);
        QCOMPARE(wide.color.rgb(), kGlow.rgb());
        QVERIFY(qAbs(wide.color.alphaF() - 0.6f) < 0.01f);
    }

    void ringLeavesTheInnerDiscOut_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inside");
        QTest::newRow("in the band") << QPointF(50, 15) << true;
        QTest::newRow("band, left") << QPointF(15, 50) << true;
        QTest::newRow("inner disc") << QPointF(50, 50) << false;
        QTest::newRow("inside the inner edge") << QPointF(50, 31) << false;
        QTest::newRow("outside") << QPointF(50, 5) << false;
    }
    void ringLeavesTheInnerDiscOut()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, inside);
        const QPainterPath ring = SketchDrawing::ring(QPointF(50, 50), 20, 40);
        QCOMPARE(ring.fillRule(), Qt::WindingFill);
        QCOMPARE(ring.contains(point), inside);
    }

    // A square less a disc holding a smaller square: under non-zero winding
    // the hole stays open and the island in it stays filled.
    void windingHolesKeepHolesOpen()
    {
        QPainterPath outer;
        outer.addRect(QRectF(0, 0, 100, 100));
        const QPainterPath cut = outer.subtracted(SketchDrawing::circle(QPointF(50, 50), 30));
        QPainterPath withIsland = cut;
        withIsland.addRect(QRectF(45, 45, 10, 10));
        const QPainterPath region = SketchDrawing::withWindingHoles(withIsland);
        QCOMPARE(region.fillRule(), Qt::WindingFill);
        QVERIFY(region.contains(QPointF(5, 5)));
        QVERIFY(!region.contains(QPointF(50, 30)));
        QVERIFY(region.contains(QPointF(50, 50)));
        QVERIFY(!region.contains(QPointF(150, 50)));
    }

    // Two overlapping squares turned opposite ways cancel where they overlap
    // under non-zero winding, unless turned the same way first.
    void unionOfContoursAddsOverlaps()
    {
        QPainterPath contours;
        contours.setFillRule(Qt::WindingFill);
        contours.addPolygon(QPolygonF({{0, 0}, {20, 0}, {20, 20}, {0, 20}}));
        contours.closeSubpath();
        contours.addPolygon(QPolygonF({{10, 10}, {10, 30}, {30, 30}, {30, 10}}));
        contours.closeSubpath();
        QVERIFY(!contours.contains(QPointF(15, 15)));
        const QPainterPath joined = SketchDrawing::unionOfContours(contours);
        QVERIFY(joined.contains(QPointF(15, 15)));
        QVERIFY(joined.contains(QPointF(5, 5)));
        QVERIFY(joined.contains(QPointF(25, 25)));
        QVERIFY(!joined.contains(QPointF(25, 5)));
    }

    // An outline made to weigh glyphs down thickens them whichever way the
    // face winds its outlines: no hollow line along the inside of a stroke,
    // the counters still open. A segment 3 wide (x 0-3) round a counter
    // (x 3-9), as a digit's face draws it, outlined 1 wide.
    void weightedGlyphsStaySolid_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("filled");
        for (const bool reversed : {false, true}) {
            const char *way = reversed ? "wound the other way" : "wound one way";
            QTest::addRow("%s: the inner half of the outline", way) << reversed << QPointF(0.3, 15) << true;
            QTest::addRow("%s: mid stroke", way) << reversed << QPointF(1.5, 15) << true;
            QTest::addRow("%s: the outer half of the outline", way) << reversed << QPointF(-0.3, 15) << true;
            QTest::addRow("%s: the outline's inner half by the counter", way) << reversed << QPointF(9.3, 15) << true;
            QTest::addRow("%s: the outline reaching into the counter", way) << reversed << QPointF(8.7, 15) << true;
            QTest::addRow("%s: the counter", way) << reversed << QPointF(6, 15) << false;
            QTest::addRow("%s: past the outline", way) << reversed << QPointF(-1, 15) << false;
        }
    }
    void weightedGlyphsStaySolid()
    {
        QFETCH(bool, reversed);
        QFETCH(QPointF, point);
        QFETCH(bool, filled);
        QPainterPath glyph;
        glyph.addPolygon(QPolygonF({{0, 0}, {12, 0}, {12, 30}, {0, 30}}));
        glyph.closeSubpath();
        glyph.addPolygon(QPolygonF({{3, 3}, {3, 27}, {9, 27}, {9, 3}}));
        glyph.closeSubpath();
        glyph.setFillRule(Qt::WindingFill);
        if (reversed)
            glyph = glyph.toReversed();
        const QPainterPath weighted = SketchDrawing::weighted(glyph, 1);
        QCOMPARE(weighted.fillRule(), Qt::WindingFill);
        QCOMPARE(weighted.contains(point), filled);
    }

    void textFillsItsBoxUpright()
    {
        const QRectF box = SketchDrawing::boxFromEdges(10, 40, 20, 60);
        QCOMPARE(box, QRectF(10, 20, 30, 40));
        const QPainterPath text = SketchDrawing::textInBox(QStringLiteral("L"), box);
        const QRectF bounds = text.boundingRect();
        QVERIFY2(qAbs(bounds.left() - 10) < 0.01 && qAbs(bounds.right() - 40) < 0.01
                     && qAbs(bounds.top() - 20) < 0.01 && qAbs(bounds.bottom() - 60) < 0.01,
                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(bounds.left())
                                .arg(bounds.top())
                                .arg(bounds.right())
                                .arg(bounds.bottom())));
        // y runs up: the foot of the L lies along the bottom edge, its stem on the left.
        QVERIFY(text.contains(QPointF(38, 21)));
        QVERIFY(!text.contains(QPointF(38, 58)));
        QVERIFY(text.contains(QPointF(12, 58)));
        QVERIFY(SketchDrawing::textInBox(QString(), box).isEmpty());
    }

    // A text line keeps its font's size, sits upright on the y-up canvas,
    // left or centred across its box and centred on the height it measures,
    // one point higher.
    void textLineSitsInItsBox_data()
    {
        QTest::addColumn<int>("align");
        QTest::newRow("centred") << int(Qt::AlignHCenter);
        QTest::newRow("left") << int(Qt::AlignLeft);
    }
    void textLineSitsInItsBox()
    {
        QFETCH(int, align);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(20);
        const QRectF box(100, 50, 120, 30);
        const QPainterPath text = SketchDrawing::textLine(QStringLiteral("L"), box, font, Qt::Alignment(align));
        const QRectF bounds = text.boundingRect();
        const QFontMetricsF metrics(font);
        const QRectF glyph = metrics.tightBoundingRect(QStringLiteral("L"));
        QVERIFY2(qAbs(bounds.height() - glyph.height()) < 1,
                 qPrintable(QStringLiteral("%1 %2").arg(bounds.height()).arg(glyph.height())));
        const qreal lineBottom = box.top() + (box.height() - metrics.height()) / 2 + 1;
        // The baseline lies the descent above the line's bottom.
        QVERIFY2(qAbs(bounds.top() - (lineBottom + metrics.descent())) < 0.5, qPrintable(QString::number(bounds.top())));
        const qreal left = align == Qt::AlignLeft ? box.left() : box.center().x() - metrics.horizontalAdvance("L") / 2;
        QVERIFY(qAbs(bounds.left() - (left + glyph.left())) < 1);
        // y runs up: the foot of the L lies at its bottom, the stem on the left.
        QVERIFY(text.contains(QPointF(bounds.right() - 1, bounds.top() + 1)));
        QVERIFY(!text.contains(QPointF(bounds.right() - 1, bounds.bottom() - 1)));
        QVERIFY(text.contains(QPointF(bounds.left() + 1, bounds.bottom() - 1)));
    }

    // A line is centred across its box at its own size, upright, higher by
    // the lift; a line too wide for the box is set smaller to fit it.
    void centredTextSitsInItsBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("size");
        QTest::addColumn<qreal>("lift");
        QTest::addColumn<bool>("fitsAtItsSize");
        QTest::newRow("short line") << "FEB" << qreal(17) << qreal(0) << true;
        QTest::newRow("short line, lifted") << "FEB" << qreal(17) << qreal(6) << true;
        QTest::newRow("too wide") << "Next alarm: Today at 17:32" << qreal(40) << qreal(0) << false;
    }
    void centredTextSitsInItsBox()
    {
        QFETCH(QString, text);
        QFETCH(qreal, size);
        QFETCH(qreal, lift);
        QFETCH(bool, fitsAtItsSize);
        const QRectF box(30, 50, 150, 40);
        const QRectF plain = SketchDrawing::centredText(text, box, QStringLiteral("HelveticaNeue"), size).boundingRect();
        const QRectF bounds =
            SketchDrawing::centredText(text, box, QStringLiteral("HelveticaNeue"), size, lift).boundingRect();
        QVERIFY(!bounds.isEmpty());
        QVERIFY2(qAbs(bounds.center().x() - box.center().x()) < 2, qPrintable(QString::number(bounds.center().x())));
        QVERIFY(bounds.left() >= box.left() && bounds.right() <= box.right());
        QVERIFY(qAbs(bounds.top() - plain.top() - lift) < 0.01);
        // Its glyphs' height is that of the size asked for only when it fits.
        QCOMPARE(bounds.height() > 0.6 * size, fitsAtItsSize);
        // Upright: the letters' tops lie above the middle of the box.
        QVERIFY(plain.bottom() > box.center().y());
    }

    void bellFillsItsBox_data()
    {
        QTest::addColumn<QRectF>("box");
        QTest::newRow("analog") << QRectF(75.1, 180.3, 14.5, 14.5);
        QTest::newRow("twice as large, elsewhere") << QRectF(10, 20, 29, 29);
    }
    void bellFillsItsBox()
    {
        QFETCH(QRectF, box);
        const QPainterPath bell = SketchDrawing::bell(box);
        const QRectF bounds = bell.boundingRect();
        QVERIFY(qAbs(bounds.left() - box.left()) < 1e-9 && qAbs(bounds.right() - box.right()) < 1e-9);
        QVERIFY(qAbs(bounds.top() - box.top()) < 1e-9 && qAbs(bounds.bottom() - box.bottom()) < 1e-9);
        // The clapper hangs below the rim (y up), the knob sits on the dome.
        const qreal unit = box.width() / 14.5;
        QVERIFY(bell.contains(box.topLeft() + QPointF(7.25, 1.3) * unit));
        QVERIFY(bell.contains(box.topLeft() + QPointF(7.25, 13.4) * unit));
        QVERIFY(bell.contains(box.topLeft() + QPointF(7.25, 8) * unit));
        QVERIFY(!bell.contains(box.topLeft() + QPointF(1, 10) * unit));
    }
};

TEMPELO_TEST_MAIN(TestSketchDrawing)

} // namespace tst_SketchDrawing

#include "tst_SketchDrawing.moc"
