#include "TestMain.h"

#include "clocks/fantasy/FantasyKit.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace tst_FantasyKit {

namespace {

// Pixels per design unit, so that a number's strokes are solid.
constexpr int zoom = 4;
constexpr double centre = 225.0 * zoom;

// The day-of-month ring drawn in red on a clear 450-unit square.
QImage ring(const QColor &colour, int day, int dayCount)
{
    QImage image(450 * zoom, 450 * zoom, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(zoom, zoom);
    FantasyKit::drawCircleDateRing(p, colour, day, dayCount);
    return image;
}

// What the red numbers lay between two angles measured from straight down,
// clockwise as seen (towards the left first): the strongest red (the
// numbers' own alpha where a stroke is solid; the shadow is black) and
// the angles the red spans.
struct Ink
{
    int strongest = 0;
    double from = 360, to = -360;
    double span() const { return to > from ? to - from : 0; }
};

Ink inkBetween(const QImage &image, double fromDegrees, double toDegrees)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int red = qRed(image.pixel(x, y));
            if (red == 0)
                continue;
            const double dx = x + 0.5 - centre, dy = y + 0.5 - centre;
            const double angle = std::atan2(-dx, dy) * 180 / M_PI;
            if (angle < fromDegrees || angle >= toDegrees)
                continue;
            ink.strongest = std::max(ink.strongest, red);
            if (red > 60) {
                ink.from = std::min(ink.from, angle);
                ink.to = std::max(ink.to, angle);
            }
        }
    }
    return ink;
}

} // namespace

class TestFantasyKit : public QObject
{
    Q_OBJECT

private slots:
    // Today's number sits at the bottom in the full colour; the numbers run
    // clockwise, so tomorrow's lies left of it and yesterday's right, told
    // apart by their width (one digit or two); every other number is drawn
    // with its alpha set to a half, not multiplied by the colour's.
    void dateRingAsDrawn_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("dayCount");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<bool>("tomorrowWider");
        QTest::newRow("1 January: 2 left, 31 right") << 1 << 31 << 1.0 << false;
        QTest::newRow("9 March: 10 left, 8 right") << 9 << 31 << 1.0 << true;
        QTest::newRow("29 February, leap: 1 left, 28 right") << 29 << 29 << 1.0 << false;
        QTest::newRow("a colour of alpha 0.6") << 9 << 30 << 0.6 << true;
    }
    void dateRingAsDrawn()
    {
        QFETCH(int, day);
        QFETCH(int, dayCount);
        QFETCH(double, alpha);
        QFETCH(bool, tomorrowWider);
        QColor colour(Qt::red);
        colour.setAlphaF(float(alpha));
        const QImage image = ring(colour, day, dayCount);
        const double step = 360.0 / dayCount;

        const Ink today = inkBetween(image, -step / 2, step / 2);
        QVERIFY2(std::abs(today.strongest - 255 * alpha) <= 3, qPrintable(QString::number(today.strongest)));
        // Around the bottom, turned 0.2 degrees on.
        QVERIFY2(std::abs((today.from + today.to) / 2 - 0.2) < step / 6,
                 qPrintable(QStringLiteral("%1 to %2").arg(today.from).arg(today.to)));

        for (const Ink &rest : {inkBetween(image, step / 2, 181), inkBetween(image, -181, -step / 2)})
            QVERIFY2(std::abs(rest.strongest - 128) <= 3, qPrintable(QString::number(rest.strongest)));

        const Ink tomorrow = inkBetween(image, step / 2, 3 * step / 2);
        const Ink yesterday = inkBetween(image, -3 * step / 2, -step / 2);
        const QString spans = QStringLiteral("left of today %1 degrees, right of it %2")
                                  .arg(tomorrow.span())
                                  .arg(yesterday.span());
        QVERIFY2(tomorrow.span() > 0 && yesterday.span() > 0, qPrintable(spans));
        if (tomorrowWider)
            QVERIFY2(tomorrow.span() > 1.5 * yesterday.span(), qPrintable(spans));
        else
            QVERIFY2(yesterday.span() > 1.5 * tomorrow.span(), qPrintable(spans));
    }

    // A month of no days draws nothing and leaves the painter as it was.
    void noDaysDrawNothing()
    {
        QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        const QTransform before = p.transform();
        FantasyKit::drawCircleDateRing(p, Qt::red, 1, 0);
        QCOMPARE(p.transform(), before);
        p.end();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
    }
};

TEMPELO_TEST_MAIN(TestFantasyKit)

} // namespace tst_FantasyKit

#include "tst_FantasyKit.moc"
