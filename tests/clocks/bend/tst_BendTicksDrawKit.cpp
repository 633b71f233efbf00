/*
 * Checks the bend clock's dial, both as figures from the draw kit and as pixels from the view. The
 * kit works on a 370 x 370 canvas with y upwards and its centre at (185, 185), while images have y
 * downwards, so points are scaled and flipped before they are probed. The drawing test writes the
 * settings first, then renders a view into a transparent image and reads the alpha where the kit
 * places marks and numbers. A last test counts how often the view renders its pixmap anew.
 */
#include "TestMain.h"

#include "clocks/bend/BendTicksDrawKit.h"
#include "clocks/bend/BendTicksView.h"
#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"
#include "settings/BendClockPreferences.h"

#include <QPainter>

#include <cmath>

namespace tst_BendTicksDrawKit {

using B = BendClockPreferences;
using Kit = BendTicksDrawKit;

namespace {
// The dial drawn by the view into a square of `side`.
QImage render(int side)
{
    // Each call builds a new view, so the picture follows the settings as they stand at that
    // moment. The image starts transparent, which makes any alpha in it paint from the dial.
    BendTicksView view(nullptr);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    view.draw(p, QSizeF(side, side));
    return image;
}

// Canvas point (y up) in a square image of `side`.
QPoint toImage(const QPointF &canvas, int side)
{
    // On a side of 740 the scale is 2, so canvas (185, 351), near the top, becomes (370, 740 -
    // 702) = (370, 38).
    const double s = side / 370.0;
    return QPointF(canvas.x() * s, side - canvas.y() * s).toPoint();
}

// The strongest alpha in the square reaching `radius` pixels each way, so a probe can allow for a
// point rounded to the neighbouring pixel. Places outside the image are skipped, and a square
// wholly outside gives 0.
int alphaNear(const QImage &image, const QPoint &p, int radius = 0)
{
    int best = 0;
    for (int y = p.y() - radius; y <= p.y() + radius; ++y)
        for (int x = p.x() - radius; x <= p.x() + radius; ++x)
            if (image.rect().contains(x, y))
                best = std::max(best, qAlpha(image.pixel(x, y)));
    return best;
}

int opaquePixels(const QImage &image, const QRect &box)
{
    // Alpha of 100 or less is left out, so faint antialiased edges do not count. The bounds test
    // comes first because && then keeps pixel() from reading outside the image.
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) > 100;
    return n;
}
} // namespace

class TestBendTicksDrawKit : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Puts the live settings back before each test and row, since the drawing rows change
        // style, ticks and numbers.
        B::live().resetToInitialState();
        B::loadFromDefaults();
        B::setIsLoaded(false);
    }

    void fit_data()
    {
        QTest::addColumn<int>("behavior");
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<QRectF>("result");
        QTest::newRow("fit, wide") << 0 << QRectF(0, 0, 740, 370) << QRectF(185, 0, 370, 370);
        // Fill takes the larger scale, 740 / 370 = 2, and centres the result: 740 high on a target
        // of 370 starts at (370 - 740) / 2 = -185. Fit takes the smaller scale, 1, and centres
        // across instead.
        QTest::newRow("fill, wide") << 1 << QRectF(0, 0, 740, 370) << QRectF(0, -185, 740, 740);
        QTest::newRow("stretch") << 2 << QRectF(10, 10, 740, 185) << QRectF(10, 10, 740, 185);
        // No scaling, just centring: (400 - 370) / 2 = 15 on each side.
        QTest::newRow("centre") << 3 << QRectF(0, 0, 400, 400) << QRectF(15, 15, 370, 370);
        QTest::newRow("half") << 0 << QRectF(0, 0, 185, 185) << QRectF(0, 0, 185, 185);
        QTest::newRow("same as the canvas") << 1 << QRectF(0, 0, 370, 370) << QRectF(0, 0, 370, 370);
        // An empty target gives the canvas itself, so no scale is derived from a zero size.
        QTest::newRow("zero target") << 0 << QRectF() << QRectF(0, 0, 370, 370);
    }
    void fit()
    {
        QFETCH(int, behavior);
        QFETCH(QRectF, target);
        QFETCH(QRectF, result);
        QCOMPARE(Kit::fit(behavior, Kit::canvas, target), result);
    }

    // 48 marks, the hour places left free; the marks at 84 and 6 degrees
    // and the dot at 84 degrees where the design has them.
    void markGeometry()
    {
        const std::vector<int> angles = Kit::markAngles();
        // A mark each 6 degrees makes 60, less the 12 at multiples of 30.
        QCOMPARE(int(angles.size()), 48);
        for (int a : angles)
            QVERIFY(a % 6 == 0 && a % 30 != 0);
        const QLineF l84 = Kit::tickLine(84);
        // Angles run anticlockwise from three o'clock, so 84 is the first mark after twelve. The
        // line runs inwards, from radius 173 to 159: 185 + 173 * cos 84 = 203.08. The dot sits at
        // 166, the middle of the tick. The mark at 6 degrees mirrors this one, with x and y
        // swapped.
        QVERIFY(QLineF(l84.p1(), QPointF(203.08, 357.05)).length() < 0.01);
        QVERIFY(QLineF(l84.p2(), QPointF(201.62, 343.13)).length() < 0.01);
        QCOMPARE(qRound(l84.length()), 14);
        const QLineF l6 = Kit::tickLine(6);
        QVERIFY(QLineF(l6.p1(), QPointF(357.05, 203.08)).length() < 0.01);
        QVERIFY(QLineF(l6.p2(), QPointF(343.13, 201.62)).length() < 0.01);
        QVERIFY(QLineF(Kit::dotCentre(84), QPointF(202.35, 350.09)).length() < 0.01);
    }

    void numbersTable()
    {
        QStringList texts;
        for (const Kit::Number &n : Kit::numbers())
            texts << QString::fromLatin1(n.text);
        QCOMPARE(texts, QStringList({"60", "05", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55"}));
        // Each box is centred near the circle of radius 166 at its hour.
        for (int i = 0; i < 12; ++i) {
            // A number's origin is the lower left corner of its box, as y points up. Number i
            // stands at 90 - 30 * i degrees, so i = 3, "15", is expected at angle 0, at (351,
            // 185).
            const QPointF c = Kit::numbers()[size_t(i)].origin + QPointF(Kit::numberWidth / 2, Kit::numberHeight / 2);
            const double angle = (90 - 30 * i) * M_PI / 180;
            const QPointF expected(185 + 166 * std::cos(angle), 185 + 166 * std::sin(angle));
            QVERIFY2(QLineF(c, expected).length() < 1.5, qPrintable(QString::number(i)));
        }
    }

    // What the settings ask for is drawn where the kit says, at any scale.
    void drawing_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("ticks");
        QTest::addColumn<bool>("numbers");
        QTest::newRow("ticks and numbers") << 370 << 0 << true << true;
        QTest::newRow("dots") << 370 << 1 << true << true;
        QTest::newRow("any other style is ticks") << 370 << 2 << true << false;
        QTest::newRow("numbers only") << 370 << 0 << false << true;
        QTest::newRow("neither") << 370 << 1 << false << false;
        QTest::newRow("half scale dots") << 185 << 1 << true << true;
        QTest::newRow("double scale ticks") << 740 << 0 << true << true;
    }
    void drawing()
    {
        QFETCH(int, side);
        QFETCH(int, style);
        QFETCH(bool, ticks);
        QFETCH(bool, numbers);
        B::setTicksStyle(style);
        B::setTicksIsEnabled(ticks);
        B::setNumbersShow(numbers);
        const QImage image = render(side);
        const bool dots = style == 1;
        // On a mark's middle; between the tick's end and the dot's edge.
        const QPoint middle = toImage(Kit::dotCentre(84), side);
        // Radius 171 lies on the tick, which ends at 173, but clear of the dot around 166, so this
        // point tells the two styles apart. The middle point is covered by both. At half scale the
        // gap is too narrow for a probe with a pixel's margin, so smaller sides skip it.
        const QPoint tickOnly = toImage(QPointF(185 + 171 * std::cos(84 * M_PI / 180), 185 + 171 * std::sin(84 * M_PI / 180)), side);
        QCOMPARE(alphaNear(image, middle) > 100, ticks);
        if (side >= 370)
            QCOMPARE(alphaNear(image, tickOnly, 1) > 100, ticks && !dots);
        // No mark at an hour place.
        QCOMPARE(alphaNear(image, toImage(QPointF(185 + 166, 185), side)) > 0 && !numbers, false);
        // Six o'clock has no mark, so paint here can come only from the number 30.
        QCOMPARE(alphaNear(image, toImage(QPointF(185, 185 - 166), side), 1) > 0, numbers);
        // The numbers stay inside their boxes.
        int inBoxes = 0;
        for (const Kit::Number &n : Kit::numbers()) {
            // In the canvas the top left corner is the origin plus the height; the flip turns it
            // into the smaller image y that QRect needs.
            const QPoint tl = toImage(n.origin + QPointF(0, Kit::numberHeight), side);
            const QPoint br = toImage(n.origin + QPointF(Kit::numberWidth, 0), side);
            inBoxes += opaquePixels(image, QRect(tl, br));
        }
        // With numbers off the sum must be 0, so this also requires the marks next to the boxes to
        // stay out of them.
        QCOMPARE(inBoxes > 0, numbers);
        if (!ticks && !numbers)
            QCOMPARE(opaquePixels(image, image.rect()), 0);
    }

    // Drawn once, again only on its notification.
    void redrawsOnItsNotification()
    {
        BendTicksView view(nullptr);
        view.pixmap(100, 1);
        view.pixmap(100, 1);
        // The second call with the same size and scale must reuse the first pixmap.
        QCOMPARE(view.renderCount(), 1);
        NotificationCenter::defaultCenter().post(QString(notificationBendTicks9874));
        view.pixmap(100, 1);
        QCOMPARE(view.renderCount(), 2);
        NotificationCenter::defaultCenter().post(QString(notificationRedrawBendDate38276));
        view.pixmap(100, 1);
        // The date's notification concerns another part of the clock, so the count stays at 2.
        QCOMPARE(view.renderCount(), 2);
    }
};

TEMPELO_TEST_MAIN(TestBendTicksDrawKit)

} // namespace tst_BendTicksDrawKit

#include "tst_BendTicksDrawKit.moc"
