#include "TestMain.h"

#include "breaktime/BreakTimeBackgroundView.h"
#include "breaktime/BreakTimeGradient.h"
#include "breaktime/BreakTimeGradientsController.h"
#include "breaktime/BreakTimeOptions.h"
#include "platform/UserDefaults.h"
#include "ui/controls/views/Carousel.h"

#include <QLabel>

#include <QImage>

#include <limits>
#include <set>

namespace tst_BreakTimeGradient {

namespace {

// The view painted into an image, corner pixels included.
QImage painted(BreakTimeBackgroundView &view)
{
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    view.render(&image);
    return image;
}

QColor lowerLeft(const QImage &image)
{
    return image.pixelColor(0, image.height() - 1);
}

QColor upperRight(const QImage &image)
{
    return image.pixelColor(image.width() - 1, 0);
}

bool near(const QColor &a, const QColor &b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance && a.alpha() == 255;
}

QColor rgb(double r, double g, double b)
{
    return QColor::fromRgbF(float(r), float(g), float(b));
}

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QString describe(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

} // namespace

class TestBreakTimeGradient : public QObject
{
    Q_OBJECT

private slots:
    // Names and colours exactly as stored, misspellings included.
    void tableRows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("start");
        QTest::addColumn<QColor>("end");
        QTest::newRow("0") << 0 << "Pacific dream" << rgb(0.306, 0.831, 0.698) << rgb(0.106, 0.435, 0.678);
        QTest::newRow("3") << 3 << "Deep purple" << rgb(0.318, 0.176, 0.659) << rgb(0.404, 0.227, 0.718);
        QTest::newRow("5") << 5 << "Frost" << rgb(0, 0.306, 0.573) << rgb(0, 0.016, 0.157);
        QTest::newRow("11") << 11 << "Grepfruit Sunset" << rgb(0.565, 0.306, 0.58) << rgb(0.914, 0.392, 0.263);
        QTest::newRow("18") << 18 << "Influeza" << rgb(0.282, 0, 0.282) << rgb(0.753, 0.282, 0.282);
        QTest::newRow("20") << 20 << "Mantle" << rgb(0.318, 0.29, 0.616) << rgb(0.141, 0.776, 0.863);
        QTest::newRow("26") << 26 << "Aubergine" << rgb(0.38, 0.016, 0.373) << rgb(0.667, 0.027, 0.42);
    }
    void tableRows()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QColor, start);
        QFETCH(QColor, end);
        QVERIFY(BreakTimeGradient::fromRawValue(index) == std::optional<int>(index));
        QCOMPARE(BreakTimeGradient::gradientName(index), name);
        QCOMPARE(BreakTimeGradient::startColor(index), start);
        QCOMPARE(BreakTimeGradient::endColor(index), end);
        QCOMPARE(BreakTimeGradient::startColor(index).alphaF(), 1.0f);

        // One shared gradient per index, carrying the same two colours.
        const QLinearGradient &shared = BreakTimeGradient::gradientForIndex(index);
        QCOMPARE(&BreakTimeGradient::gradientForIndex(index), &shared);
        QCOMPARE(shared.stops().size(), 2);
        QCOMPARE(shared.stops().first().second, start);
        QCOMPARE(shared.stops().last().second, end);

        // Painted: start at the lower-left corner, end at the upper-right one.
        BreakTimeBackgroundView view;
        view.resize(200, 120);
        view.setGradientIndex(index);
        const QImage image = painted(view);
        QVERIFY2(near(lowerLeft(image), start), qPrintable(describe(lowerLeft(image))));
        QVERIFY2(near(upperRight(image), end), qPrintable(describe(upperRight(image))));
    }

    // Any index outside the table paints "Deep purple" and has no name.
    void outOfRangePaintsDeepPurple_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        QTest::newRow("27") << 27;
        QTest::newRow("100") << 100;
        QTest::newRow("1000") << 1000;
        QTest::newRow("lowest int") << std::numeric_limits<int>::min();
    }
    void outOfRangePaintsDeepPurple()
    {
        QFETCH(int, index);
        QVERIFY(!BreakTimeGradient::fromRawValue(index).has_value());
        QCOMPARE(BreakTimeGradient::gradientName(index), QStringLiteral("Not recognized"));
        QCOMPARE(&BreakTimeGradient::gradientForIndex(index), &BreakTimeGradient::gradientForIndex(3));
        BreakTimeBackgroundView view;
        view.resize(90, 90);
        view.setGradientIndex(index);
        const QImage image = painted(view);
        QVERIFY2(near(lowerLeft(image), rgb(0.318, 0.176, 0.659)), qPrintable(describe(lowerLeft(image))));
        QVERIFY2(near(upperRight(image), rgb(0.404, 0.227, 0.718)), qPrintable(describe(upperRight(image))));
    }

    // The bands run at right angles to a true 45 degree axis, also in a wide
    // view: the upper-left corner is a quarter of the way along, the
    // lower-right three quarters (a gradient stretched corner to corner would
    // put both half-way). Every pixel is painted, opaque.
    void bandsRunAtFortyFiveDegrees()
    {
        BreakTimeBackgroundView view;
        view.resize(301, 101);
        view.setGradientIndex(8);
        const QImage image = painted(view);
        const QColor start = BreakTimeGradient::startColor(8), end = BreakTimeGradient::endColor(8);
        QVERIFY2(near(image.pixelColor(0, 0), mix(start, end, 0.25)), qPrintable(describe(image.pixelColor(0, 0))));
        QVERIFY2(near(image.pixelColor(300, 100), mix(start, end, 0.75)),
                 qPrintable(describe(image.pixelColor(300, 100))));
        QVERIFY(near(image.pixelColor(150, 50), mix(start, end, 0.5)));
        for (int y = 0; y < image.height(); y += 10)
            for (int x = 0; x < image.width(); x += 10)
                QCOMPARE(image.pixelColor(x, y).alpha(), 255);
    }

    // With random on, the stored index is not read; each time random is
    // turned on (once a break) a gradient is drawn by lot: all 27 turn up,
    // and nothing else does.
    void randomPicksEveryGradient()
    {
        BreakTimeBackgroundView view;
        view.resize(40, 40);
        view.setGradientIndex(-1);
        std::set<int> seen;
        for (int draw = 0; draw < 3000 && seen.size() < size_t(BreakTimeGradient::count); ++draw) {
            view.setUseRandomGradient(true);
            const QImage image = painted(view);
            int match = -1;
            for (int i = 0; i < BreakTimeGradient::count; ++i)
                if (near(lowerLeft(image), BreakTimeGradient::startColor(i))
                    && near(upperRight(image), BreakTimeGradient::endColor(i)))
                    match = i;
            QVERIFY2(match >= 0, qPrintable(describe(lowerLeft(image))));
            seen.insert(match);
        }
        QCOMPARE(seen.size(), size_t(BreakTimeGradient::count));
    }

    // The random pick holds between turns: every later paint, of the whole
    // view or of a part of it (as under the changing countdown), shows the
    // same gradient.
    void randomPickHoldsUntilTurnedOnAgain()
    {
        BreakTimeBackgroundView view;
        view.resize(60, 60);
        view.setUseRandomGradient(true);
        const QImage first = painted(view);
        const QRect part(20, 20, 20, 20);
        // A clipped paint may round a gradient's steps a shade apart; another
        // gradient is far off.
        const auto alike = [](const QImage &a, const QImage &b) {
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    if (!near(a.pixelColor(x, y), b.pixelColor(x, y)))
                        return false;
            return true;
        };
        for (int draw = 0; draw < 40; ++draw) {
            QVERIFY(alike(painted(view), first));
            QImage partly = first;
            view.render(&partly, part.topLeft(), QRegion(part));
            QVERIFY(alike(partly, first));
        }
    }

    // A swatch of the picker is a 100 x 100 rounded square: transparent
    // beyond the rounded corners, darkest towards the upper right for
    // "Frost".
    void swatchIsARoundedSquare()
    {
        QWidget parent;
        BreakTimeBackgroundView *swatch = BreakTimeGradientsController::makeSwatch(5, &parent);
        QCOMPARE(swatch->size(), QSize(100, 100));
        QCOMPARE(swatch->gradientIndex(), 5);
        QCOMPARE(swatch->useRandomGradient(), false);
        const QImage image = swatch->grab().toImage();
        for (const QPoint corner : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 99), QPoint(99, 99)})
            QVERIFY2(image.pixelColor(corner).alpha() == 0, qPrintable(describe(image.pixelColor(corner))));
        QCOMPARE(image.pixelColor(50, 0).alpha(), 255);
        QCOMPARE(image.pixelColor(0, 50).alpha(), 255);
        QVERIFY(image.pixelColor(88, 12).lightness() < image.pixelColor(12, 88).lightness());
    }

    // The picker holds the 27 swatches; turning it stores the front index
    // in the option and under its key and names it; showing it turns to the
    // stored index without animation.
    void pickerStoresAndShowsTheChoice()
    {
        BreakTimeOptions::currentBackground = 7;
        BreakTimeGradientsController picker;
        Carousel *ring = picker.carousel();
        QCOMPARE(ring->numberOfItems(), 27);
        QCOMPARE(ring->itemWidth(), 100.0);
        QCOMPARE(ring->visibleItems(), 13);
        QVERIFY(ring->isWrapEnabled());
        QCOMPARE(picker.currentSelectionTextField()->text(), QStringLiteral("Pacific dream"));

        picker.show();
        QCOMPARE(ring->currentItemIndex(), 7);
        QCOMPARE(picker.currentSelectionTextField()->text(), QStringLiteral("Inbox"));

        ring->scrollToItemAtIndex(20, true);
        QCOMPARE(BreakTimeOptions::currentBackground, 20);
        QCOMPARE(UserDefaults::standard().integerForKey(QStringLiteral("BTAppearenceCurrentBackground")), qint64(20));
        QCOMPARE(picker.currentSelectionTextField()->text(), QStringLiteral("Mantle"));

        // Shown again after the option changed elsewhere.
        picker.hide();
        BreakTimeOptions::currentBackground = 26;
        picker.show();
        QCOMPARE(ring->currentItemIndex(), 26);
        QCOMPARE(picker.currentSelectionTextField()->text(), QStringLiteral("Aubergine"));
        BreakTimeOptions::currentBackground = 0;
    }

    // A new view: index 0, random off.
    void defaults()
    {
        BreakTimeBackgroundView view;
        QCOMPARE(view.gradientIndex(), 0);
        QCOMPARE(view.useRandomGradient(), false);
        QCOMPARE(view.property("gradientIndex").toInt(), 0);
    }
};

TEMPELO_TEST_MAIN(TestBreakTimeGradient)

} // namespace tst_BreakTimeGradient

#include "tst_BreakTimeGradient.moc"
