/*
 * Draws parts of the analog clock sketch into images and checks the pixels against the outlines
 * AnalogSketchKit gives for the same parts. One table pairs each draw function with its outline
 * and its scale, and the ink, shadow and painter tests all take their rows from it. An image is
 * rendered with y pointing up and its pixels are then turned back into sketch coordinates, so both
 * conversions must agree on the 380 size and the flip. Other tests draw the background disc or
 * question the outlines directly.
 */
#include "TestMain.h"

#include "preferences/analog/AnalogSketchKit.h"

#include <QImage>
#include <QPainter>

#include <functional>

namespace tst_AnalogSketchKit {

namespace {

using Draw = std::function<void(QPainter &, bool isSelected)>;
using Area = std::function<QPainterPath()>;

// Pure red ink and pure blue shade share no colour channel, so blue in a rendered pixel can only
// come from the shade.
const QColor kInk(255, 0, 0);
const QColor kShade(0, 0, 255);

// A 380 x 380 image in sketch coordinates, y up; the artwork drawn at 380 / 300.
QImage render(const Draw &draw, bool artwork, bool isSelected)
{
    QImage image(380, 380, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps y to 380 - y, so sketch y 372 lands at image y 8. The scale below acts on the drawing's
    // coordinates first: artwork (150, 150) becomes sketch (190, 190).
    p.setTransform(QTransform(1, 0, 0, -1, 0, 380));
    if (artwork)
        p.scale(380.0 / 300, 380.0 / 300);
    draw(p, isSelected);
    p.end();
    return image;
}

// Undoes the flip in render for the centre of a pixel: pixel (0, 0) becomes (0.5, 379.5).
QPointF sketchPoint(int x, int y)
{
    return QPointF(x + 0.5, 380 - y - 0.5);
}

} // namespace

class TestAnalogSketchKit : public QObject
{
    Q_OBJECT

    static void addParts()
    {
        QTest::addColumn<Draw>("draw");
        QTest::addColumn<bool>("artwork");
        QTest::addColumn<Area>("area");
        using K = AnalogSketchKit;
        // The inner lambda holds fn by value, so the stored Draw still works after addParts has
        // returned. Colours are fixed here; painter and selection flag come from the test.
        auto row = [](const char *name, void (*fn)(QPainter &, const QColor &, const QColor &, bool), bool artwork,
                      QPainterPath (*area)()) {
            QTest::newRow(name) << Draw([fn](QPainter &p, bool s) { fn(p, kInk, kShade, s); }) << artwork
                                << Area(area);
        };
        row("border", &K::drawBorder, true, &K::getBorderArea);
        row("ticks", &K::drawTicks, true, &K::getTicksArea);
        row("date", &K::drawDate, true, &K::getDataArea);
        row("numbers", &K::drawNumbers, true, &K::getNumbersArea);
        row("hours", &K::drawHours, true, &K::getHoursArea);
        row("minutes", &K::drawMinutes, true, &K::getMinutesArea);
        row("seconds", &K::drawSeconds, true, &K::getSecondsArea);
        // The bell is drawn in sketch coordinates already, so it alone goes without the 380 / 300
        // scale.
        row("alarms", &K::drawAlarms, false, &K::getAlarmArea);
    }

private slots:
    void partInkLiesInItsOwnOutline_data() { addParts(); }
    void partInkLiesInItsOwnOutline()
    {
        QFETCH(Draw, draw);
        QFETCH(bool, artwork);
        QFETCH(Area, area);
        const QImage image = render(draw, artwork, false);
        const QPainterPath outline = area();
        // Only pixels more than half opaque count as ink, which leaves out the faint antialiased
        // rim along an edge.
        int ink = 0, inside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 128) {
                    ++ink;
                    inside += outline.contains(sketchPoint(x, y)) ? 1 : 0;
                }
        // Without this floor a drawing that paints nothing would pass the next check, as 0 >= 0
        // holds. The 95 percent is whole-number arithmetic: 201 ink pixels need 190 inside.
        QVERIFY(ink > 20);
        // The centre dots spill a little past the hands' outlines.
        QVERIFY2(inside >= ink * 95 / 100, qPrintable(QStringLiteral("%1 of %2 inside").arg(inside).arg(ink)));
    }

    void selectionCastsShadowBeyondTheInk_data() { addParts(); }
    void selectionCastsShadowBeyondTheInk()
    {
        QFETCH(Draw, draw);
        QFETCH(bool, artwork);
        const QImage plain = render(draw, artwork, false);
        const QImage selected = render(draw, artwork, true);
        int plainCover = 0, selectedCover = 0, shadePixels = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                plainCover += qAlpha(plain.pixel(x, y)) > 0 ? 1 : 0;
                const QRgb s = selected.pixel(x, y);
                selectedCover += qAlpha(s) > 0 ? 1 : 0;
                // Counts only pixels that are fully transparent without selection and bluish with
                // it, so shade lying under the ink adds nothing.
                shadePixels += (qAlpha(plain.pixel(x, y)) == 0 && qBlue(s) > 0) ? 1 : 0;
            }
        QVERIFY(selectedCover > plainCover);
        QVERIFY(shadePixels > 0);
    }

    void backgroundDrawsOnlyWhenActiveOrSelected()
    {
        auto background = [](bool active, bool selected) {
            return render([=](QPainter &p, bool) { AnalogSketchKit::drawBackground(p, kInk, kShade, active, selected); },
                          true, false);
        };
        const QImage none = background(false, false);
        QImage empty(none.size(), none.format());
        empty.fill(Qt::transparent);
        QCOMPARE(none, empty);

        // Hovered only: the disc without shadow; the disc reaches about 180 from the centre.
        const QImage active = background(true, false);
        QCOMPARE(active.pixelColor(190, 190), kInk);
        // Row 4 has its centre at sketch y 375.5, which is 185.5 above the middle and so past the
        // disc. Alpha found there comes from the shadow.
        QCOMPARE(qAlpha(active.pixel(190, 4)), 0);
        const QImage selected = background(false, true);
        QCOMPARE(selected.pixelColor(190, 190), kInk);
        QVERIFY(qAlpha(selected.pixel(190, 4)) > 0);
    }

    void drawingsRestoreThePainter_data() { addParts(); }
    void drawingsRestoreThePainter()
    {
        QFETCH(Draw, draw);
        for (bool selected : {false, true}) {
            QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
            QPainter p(&image);
            // None of the values set here is a painter default, so a draw function that resets the
            // painter instead of restoring it fails. The pixels are not read, so the image stays
            // unfilled.
            const QTransform t(0.5, 0, 0, -0.5, 3, 40);
            p.setTransform(t);
            p.setBrush(Qt::green);
            p.setPen(QPen(Qt::yellow, 3));
            p.setOpacity(0.5);
            draw(p, selected);
            QCOMPARE(p.transform(), t);
            QCOMPARE(p.pen(), QPen(Qt::yellow, 3));
            QCOMPARE(p.opacity(), 0.5);
            const bool bellWithoutShadow = QByteArray(QTest::currentDataTag()) == "alarms" && !selected;
            // The bell without a shadow leaves its colour as the brush.
            QCOMPARE(p.brush().color(), bellWithoutShadow ? kInk : QColor(Qt::green));
        }
    }

    void ringsDoNotTouch_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::newRow("top") << QPointF(190, 365);
        QTest::newRow("left") << QPointF(15.5, 190);
    }
    void ringsDoNotTouch()
    {
        QFETCH(QPointF, point);
        QVERIFY(!AnalogSketchKit::getBorderArea().contains(point));
        QVERIFY(!AnalogSketchKit::getTicksArea().contains(point));
        // Inner discs are left out of the rings.
        QVERIFY(!AnalogSketchKit::getBorderArea().contains(QPointF(190, 190)));
        QVERIFY(!AnalogSketchKit::getTicksArea().contains(QPointF(190, 190)));
    }

    void stripBesideWeekdayBelongsToNeitherDateNorBackground()
    {
        for (qreal x = 252; x < 318; x += 6)
            for (qreal y = 201; y < 218; y += 4) {
                QVERIFY(!AnalogSketchKit::getDataArea().contains(QPointF(x, y)));
                QVERIFY(!AnalogSketchKit::getBackgroundArea().contains(QPointF(x, y)));
            }
    }

    void secondsHandEndsInsideTicksRing()
    {
        // This point lies in both outlines, so the outlines alone cannot say which part is hit;
        // the hit order has to.
        const QPointF end(23, 233.5);
        QVERIFY(AnalogSketchKit::getSecondsArea().contains(end));
        QVERIFY(AnalogSketchKit::getTicksArea().contains(end));
    }

    void outlinesAreRebuiltEqual()
    {
        QCOMPARE(AnalogSketchKit::getBackgroundArea(), AnalogSketchKit::getBackgroundArea());
        QCOMPARE(AnalogSketchKit::getSecondsArea(), AnalogSketchKit::getSecondsArea());
        // Under the winding rule an inner loop cuts a hole only if it runs against the outer one,
        // so changing the rule could change the area.
        QCOMPARE(AnalogSketchKit::getBackgroundArea().fillRule(), Qt::WindingFill);
    }
};

TEMPELO_TEST_MAIN(TestAnalogSketchKit)

} // namespace tst_AnalogSketchKit

#include "tst_AnalogSketchKit.moc"
