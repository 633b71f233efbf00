#include "TestMain.h"

#include "clocks/hybrid/ProgressView.h"

#include <QPainter>

#include <cmath>
#include <functional>
#include <limits>

namespace tst_ProgressView {

namespace {

constexpr int kSide = 200;
constexpr std::int64_t kMs = 1'000'000;

const QColor kTrack(170, 170, 170);
const QColor kIndicator(0, 0, 255);
const QColor kAlert(255, 0, 0);
const QColor kCaption(0, 255, 0);
const QColor kNumber(255, 255, 255);

// A gauge with colours that tell its parts apart, on a clock the test turns.
struct Gauge
{
    std::int64_t now = 1'000 * kMs;
    ProgressView view;

    Gauge()
    {
        view.setClock([this] { return now; });
        view.setBaseBackgroundColor(kTrack);
        view.setIndicatorColor(kIndicator);
        view.setAlertColor(kAlert);
        view.setInfoStringColor(kCaption);
        view.setDefaultValueColor(kNumber);
        view.setInfoString(QStringLiteral("RAM"));
    }

    // The gauge once its arc has come to rest.
    QImage settled(double value)
    {
        view.setDoubleValue(value);
        now += ProgressView::kValueAnimationNs;
        QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        view.paint(p, QRectF(0, 0, kSide, kSide));
        return image;
    }
};

// The middle of the ring at an angle in degrees, counter-clockwise from
// three o'clock, as the artwork counts them.
QPoint onRing(double degrees)
{
    const double centre = kSide * (0.05996 + 0.88011 / 2);
    const double radius = kSide * 0.88011 / 2;
    const double a = degrees * M_PI / 180.0;
    return QPoint(int(std::lround(centre + radius * std::cos(a))), int(std::lround(centre - radius * std::sin(a))));
}

bool near(const QColor &a, const QColor &b, int tolerance = 8)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

QByteArray describe(const QColor &c)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha()).toUtf8();
}

// Columns of `area` holding a pixel of `colour`: the left and right one.
QPair<int, int> columnsOf(const QImage &image, const QRect &area, const QColor &colour, int tolerance = 40)
{
    int left = -1;
    int right = -1;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (near(image.pixelColor(x, y), colour, tolerance)) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
    return {left, right};
}

void saveForViewing(const QImage &image, const QString &name)
{
    const QString dir = qEnvironmentVariable("TEMPELO_SAVE_RENDERS");
    if (dir.isEmpty())
        return;
    // On a dark desk, as the clock mostly sits.
    QImage shown(image.size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(QColor(30, 30, 40));
    QPainter(&shown).drawImage(0, 0, image);
    shown.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class TestProgressView : public QObject
{
    Q_OBJECT

private slots:
    // Whatever comes in, the number is a whole 0-100 and the arc between
    // empty and full; nothing that is not a number reaches either.
    void valuesMapToNumberAndArc_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("number");
        QTest::addColumn<double>("fraction");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("below zero") << -5.0 << 0 << 0.0;
        QTest::newRow("zero shows zero") << 0.0 << 0 << 0.0;
        QTest::newRow("fraction truncated") << 45.7 << 45 << 0.457;
        QTest::newRow("half") << 50.0 << 50 << 0.5;
        QTest::newRow("full") << 100.0 << 100 << 1.0;
        QTest::newRow("above full") << 130.0 << 100 << 1.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0 << 0.0;
        QTest::newRow("infinite") << inf << 100 << 1.0;
        QTest::newRow("minus infinite") << -inf << 0 << 0.0;
    }
    void valuesMapToNumberAndArc()
    {
        QFETCH(double, value);
        QFETCH(int, number);
        QFETCH(double, fraction);
        Gauge g;
        g.view.setDoubleValue(value);
        QCOMPARE(g.view.integerValue(), number);
        QVERIFY(!std::isnan(g.view.doubleValue()));
        QVERIFY(qFuzzyCompare(1.0 + g.view.shownFractionAt(g.now + ProgressView::kValueAnimationNs), 1.0 + fraction));
    }

    // The alert colour needs a value strictly above the threshold.
    void alertOnlyAboveTheThreshold_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<bool>("alert");
        QTest::newRow("full at the hybrid threshold") << 100.0 << 100.0 << false;
        QTest::newRow("past the hybrid threshold") << 130.0 << 100.0 << true;
        QTest::newRow("full at the default threshold") << 100.0 << 70.0 << true;
        QTest::newRow("at the default threshold") << 70.0 << 70.0 << false;
        QTest::newRow("just past it") << 70.5 << 70.0 << true;
        QTest::newRow("not a number counts as 0") << std::numeric_limits<double>::quiet_NaN() << -1.0 << true;
    }
    void alertOnlyAboveTheThreshold()
    {
        QFETCH(double, value);
        QFETCH(double, threshold);
        QFETCH(bool, alert);
        Gauge g;
        g.view.setAlertValue(threshold);
        g.view.setDoubleValue(value);
        QCOMPARE(g.view.showsAlert(), alert);
    }

    // A new gauge is full and in alert (100 over 70) until it gets a value;
    // the first value grows from empty, and each next one slides on from the
    // previous one's end, even when that slide was not over.
    void theArcSlidesFromThePreviousTarget()
    {
        Gauge g;
        QCOMPARE(g.view.doubleValue(), 100.0);
        QCOMPARE(g.view.shownFractionAt(g.now), 1.0);
        QVERIFY(g.view.showsAlert());

        const std::int64_t half = ProgressView::kValueAnimationNs / 2;
        g.view.setDoubleValue(80);
        QCOMPARE(g.view.shownFractionAt(g.now), 0.0);
        QCOMPARE(g.view.shownFractionAt(g.now + half), 0.4);
        QCOMPARE(g.view.shownFractionAt(g.now + 10 * half), 0.8);

        g.now += 50 * kMs;
        g.view.setDoubleValue(20);
        QCOMPARE(g.view.shownFractionAt(g.now), 0.8);
        QCOMPARE(g.view.shownFractionAt(g.now + half), 0.5);
        QCOMPARE(g.view.shownFractionAt(g.now + 2 * half), 0.2);
    }

    // Probes of a 200 x 200 gauge: the arc from lower left over the top to
    // lower right in the indicator or alert colour, the track elsewhere and
    // in the gap at the bottom, the inner circle in the arc's colour, the
    // caption in the gap.
    void paintsRingArcAndCaption_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QColor>("lowerLeft");  // 200 degrees, just after the arc's start
        QTest::addColumn<QColor>("top");        // 90 degrees, half of the arc
        QTest::addColumn<QColor>("right");      // 0 degrees, 85 % of the arc
        QTest::addColumn<QColor>("innerCircle");
        QTest::newRow("0") << 0.0 << kTrack << kTrack << kTrack << kIndicator;
        QTest::newRow("42") << 42.0 << kIndicator << kTrack << kTrack << kIndicator;
        QTest::newRow("97 alert") << 97.0 << kAlert << kAlert << kAlert << kAlert;
    }
    void paintsRingArcAndCaption()
    {
        QFETCH(double, value);
        QFETCH(QColor, lowerLeft);
        QFETCH(QColor, top);
        QFETCH(QColor, right);
        QFETCH(QColor, innerCircle);
        Gauge g;
        const QImage image = g.settled(value);
        saveForViewing(image, QStringLiteral("gauge-%1").arg(value));

        const struct
        {
            double degrees;
            QColor expected;
        } probes[] = {{200, lowerLeft}, {90, top}, {0, right}, {270, kTrack}, {240, kTrack}};
        for (const auto &probe : probes) {
            const QColor seen = image.pixelColor(onRing(probe.degrees));
            QVERIFY2(near(seen, probe.expected), describe(seen) + " at " + QByteArray::number(probe.degrees));
        }

        // The inner circle, 1 pixel wide, crosses the row through the centre
        // just inside the ring's inner edge.
        const QPair<int, int> inner = columnsOf(image, QRect(20, 99, 9, 3), innerCircle, 130);
        QVERIFY2(inner.first >= 0, "no inner circle");

        const QPair<int, int> caption = columnsOf(image, QRect(50, 134, 100, 30), kCaption);
        QVERIFY2(caption.first > 60 && caption.second < 140, "caption not centred in the gap");
        QVERIFY(qAbs((caption.first + caption.second) - kSide) <= 6);
    }

    // Zero reads as "0", a short number, and far narrower than "100".
    void theNumberOfZeroIsZero()
    {
        Gauge g;
        const QRect middle(30, 40, 140, 90);
        const QPair<int, int> zero = columnsOf(g.settled(0), middle, kNumber);
        const QPair<int, int> negative = columnsOf(g.settled(-5), middle, kNumber);
        const QPair<int, int> full = columnsOf(g.settled(100), middle, kNumber);
        QVERIFY(zero.first >= 0 && full.first >= 0);
        QCOMPARE(negative, zero);
        QVERIFY(zero.second - zero.first < (full.second - full.first) * 2 / 3);
        // Number and percent sign are centred together.
        QVERIFY(qAbs((full.first + full.second) - kSide) <= 8);
    }

    // The view shows exactly what a face composing its own frame would draw.
    void theViewPaintsWhatPaintDraws()
    {
        Gauge g;
        const QImage drawn = g.settled(42).convertToFormat(QImage::Format_ARGB32);
        g.view.resize(kSide, kSide);
        const QImage grabbed = g.view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        saveForViewing(grabbed, QStringLiteral("gauge-view-42"));
        QCOMPARE(grabbed.size(), drawn.size());
        QCOMPARE(grabbed, drawn);
    }

    // A face keeps the track in its layer and draws the rest over it, the
    // strokes cut into strips of rows: the gauge comes out as one paint draws
    // it, over a background too.
    void trackAndRestDrawTheWholeGauge_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("stripRows");
        QTest::newRow("empty, whole") << 0.0 << kSide;
        QTest::newRow("part, strips of 16") << 42.0 << 16;
        QTest::newRow("full, strips of 7") << 100.0 << 7;
        QTest::newRow("alert, strips of 16") << 150.0 << 16;
    }
    void trackAndRestDrawTheWholeGauge()
    {
        QFETCH(double, value);
        QFETCH(int, stripRows);
        Gauge g;
        g.view.setAlertValue(70);
        g.view.setDoubleValue(value);
        g.now += ProgressView::kValueAnimationNs;
        const QRectF rect(3.5, 2, kSide - 8, kSide - 8);
        QImage whole(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
        whole.fill(QColor(20, 40, 60, 200));
        QImage split = whole;
        // Twice: the first paint of a number fills the glyph cache, and a
        // glyph drawn from it comes out a shade apart from its first drawing.
        for (int i = 0; i < 2; ++i) {
            whole = split;
            QPainter p(&whole);
            g.view.paint(p, rect);
        }
        QPainter p(&split);
        g.view.paintTrack(p, rect);
        g.view.paintOverTrack(p, rect, g.view.shownFractionAt(g.now), [&](const std::function<void()> &strokes) {
            for (int top = 0; top < kSide; top += stripRows) {
                p.setClipRect(QRect(0, top, kSide, stripRows));
                strokes();
            }
            p.setClipping(false);
        });
        p.end();
        QVERIFY(split == whole);
    }

    // The chain copies the reading at once and then on a 1.1 s one-shot that
    // each copy re-arms; hidden, it rests, and showing fetches at once.
    void followsAReadingOnItsOwnChain()
    {
        Gauge g;
        double reading = 12;
        g.view.follow([&reading] { return reading; });
        QCOMPARE(g.view.doubleValue(), 12.0);
        const QTimer &timer = g.view.refreshTimer();
        QVERIFY(timer.isActive());
        QVERIFY(timer.isSingleShot());
        QCOMPARE(timer.interval(), 1100);

        reading = 34;
        QVERIFY(QMetaObject::invokeMethod(const_cast<QTimer *>(&timer), "timeout"));
        QCOMPARE(g.view.doubleValue(), 34.0);
        QVERIFY(timer.isActive());

        g.view.resize(60, 60);
        g.view.show();
        g.view.hide();
        QVERIFY(!timer.isActive());
        QVERIFY(!g.view.isPaintingSlide());
        reading = 56;
        g.view.refresh();
        QVERIFY(!timer.isActive());
        reading = 78;
        g.view.show();
        QCOMPARE(g.view.doubleValue(), 78.0);
        QVERIFY(timer.isActive());
        QVERIFY(g.view.isPaintingSlide());

        g.view.stopFollowing();
        QVERIFY(!timer.isActive());
        reading = 90;
        g.view.refresh();
        QCOMPARE(g.view.doubleValue(), 78.0);
        g.view.hide();
    }
};

TEMPELO_TEST_MAIN(TestProgressView)

} // namespace tst_ProgressView

#include "tst_ProgressView.moc"
