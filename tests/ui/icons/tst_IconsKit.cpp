#include "TestMain.h"

#include "IconImages.h"

#include "ui/icons/IconsKit.h"

#include <array>

namespace tst_IconsKit {

using icon_images::paint;
using icon_images::paintedBounds;
using Draw = void (*)(QPainter &, const QColor &, const QColor &, bool);

namespace {

constexpr std::array<Draw, 5> icons{&IconsKit::drawCustomize, &IconsKit::drawAlarm, &IconsKit::drawWorldclock,
                                    &IconsKit::drawWorldclock1, &IconsKit::drawSettings};

void addIconRows()
{
    QTest::addColumn<int>("icon");
    const char *names[] = {"customize", "alarm", "worldclock", "worldclock1", "settings"};
    for (int i = 0; i < int(icons.size()); ++i)
        QTest::newRow(names[i]) << i;
}

// The icon drawn white with an opaque black shadow, at `origin` and `scale`
// as a caller sets them up.
QImage render(int icon, bool shadow, QPointF origin = {40, 40}, qreal scale = 1)
{
    return paint({200, 200}, [&](QPainter &p) {
        p.translate(origin);
        p.scale(scale, scale);
        icons[size_t(icon)](p, Qt::white, Qt::black, shadow);
    });
}

} // namespace

class TestIconsKit : public QObject
{
    Q_OBJECT

private slots:
    void lineWidthIsOne()
    {
        QCOMPARE(IconsKit::lineWidth(), 1.0);
    }

    // Without a transform the icon fills part of the 71 x 71 box at the
    // origin, upright: the y-up design is flipped inside the kit.
    void drawsInTheCanvasBoxAtTheOrigin_data()
    {
        addIconRows();
    }
    void drawsInTheCanvasBoxAtTheOrigin()
    {
        QFETCH(int, icon);
        QTransform after;
        const QImage image = paint({150, 150}, [&](QPainter &p) {
            icons[size_t(icon)](p, Qt::white, Qt::black, false);
            after = p.transform();
        });
        const QRect bounds = paintedBounds(image);
        QVERIFY(bounds.width() > 30 && bounds.height() > 30);
        QVERIFY(QRect(0, 0, 71, 71).contains(bounds));
        QCOMPARE(after, QTransform());
    }

    // The design's upper parts land at the top: the settings gear's top tooth
    // reaches y 56.98 of 71 (14 from the top), its bottom one y 14.04.
    void designIsFlippedUpright()
    {
        const QRect gear = paintedBounds(render(4, false, {0, 0}), 127);
        QVERIFY2(std::abs(gear.top() - 14) <= 1, qPrintable(QString::number(gear.top())));
        QVERIFY2(std::abs(gear.bottom() + 1 - 57) <= 1, qPrintable(QString::number(gear.bottom())));
    }

    // hasShadow false paints nothing beyond the glyph; true spreads a soft
    // shadow around it and leaves the glyph's own pixels in its colour.
    void shadowOnlyWhenAsked_data()
    {
        addIconRows();
    }
    void shadowOnlyWhenAsked()
    {
        QFETCH(int, icon);
        const QImage plain = render(icon, false);
        const QImage shadowed = render(icon, true);
        const QRect glyph = paintedBounds(plain);
        const QRect spread = paintedBounds(shadowed, 2);
        QVERIFY(spread.contains(glyph));
        QVERIFY(glyph.top() - spread.top() >= 4);
        QVERIFY(spread.bottom() - glyph.bottom() >= 4);
        // Just above the glyph's topmost pixel lies shadow, in the shadow's
        // colour.
        int top = glyph.left();
        while (qAlpha(plain.pixel(top, glyph.top())) == 0)
            ++top;
        const QRgb above = shadowed.pixel(top, glyph.top() - 2);
        QVERIFY(qAlpha(above) > 0);
        QCOMPARE(qRed(above), 0);
    }

    // The world clock lets every stroke cast its own shadow, so later strokes
    // darken earlier ones where they meet; the other icons cast one shadow for
    // the whole glyph, underneath it, and their solid pixels keep the colour.
    void worldClockStrokesShadowEachOther_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("darkened");
        QTest::newRow("customize") << 0 << false;
        QTest::newRow("alarm") << 1 << false;
        QTest::newRow("worldclock") << 2 << true;
        QTest::newRow("worldclock1") << 3 << false;
        QTest::newRow("settings") << 4 << false;
    }
    void worldClockStrokesShadowEachOther()
    {
        QFETCH(int, icon);
        QFETCH(bool, darkened);
        const QImage plain = render(icon, false, {20, 20}, 2);
        const QImage shadowed = render(icon, true, {20, 20}, 2);
        int darker = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (qAlpha(plain.pixel(x, y)) == 255 && qRed(shadowed.pixel(x, y)) < 250)
                    ++darker;
        QCOMPARE(darker > 0, darkened);
    }

    // The shadow keeps its blur in device pixels however the caller scales
    // the canvas: twice the size does not spread it twice as far (a thicker
    // stroke does cast a somewhat denser shadow).
    void shadowIsNotScaledWithTheCanvas_data()
    {
        addIconRows();
    }
    void shadowIsNotScaledWithTheCanvas()
    {
        QFETCH(int, icon);
        const auto reach = [&](qreal scale) {
            const QRect glyph = paintedBounds(render(icon, false, {20, 20}, scale));
            const QRect spread = paintedBounds(render(icon, true, {20, 20}, scale), 2);
            return glyph.top() - spread.top();
        };
        const int natural = reach(1), doubled = reach(2);
        QVERIFY2(natural >= 4 && doubled < natural * 1.5,
                 qPrintable(QStringLiteral("%1 %2").arg(natural).arg(doubled)));
    }
};

TEMPELO_TEST_MAIN(TestIconsKit)

} // namespace tst_IconsKit

#include "tst_IconsKit.moc"
