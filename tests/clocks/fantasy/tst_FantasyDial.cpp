#include "TestMain.h"

#include "clocks/face/FaceTime.h"
#include "clocks/fantasy/FantasyClockFace.h"
#include "clocks/fantasy/FantasyDial.h"
#include "clocks/fantasy/FantasyMinutesClockFace.h"
#include "clocks/fantasy/FantasySecondsClockFace.h"
#include "clocks/fantasy/FantasyVariant.h"
#include "platform/Clock.h"
#include "settings/LiveSettings.h"

#include <QPainter>

#include <cmath>
#include <memory>

namespace tst_FantasyDial {

namespace {
// Large enough that a week-day band (3 % of a dial a quarter of the face
// across) is several pixels wide, so its inside and its outline part.
constexpr int kSide = 1000;

// Each part of a dial in a colour of its own, told apart by its strongest channel.
const QColor kArc(255, 0, 0);
const QColor kTicks(255, 0, 0);
const QColor kNumbers(0, 0, 255);
const QColor kCircles(0, 200, 0);
const QColor kHand(255, 255, 255);

bool reddish(QRgb c)
{
    return qAlpha(c) > 60 && qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60;
}
bool bluish(QRgb c)
{
    return qAlpha(c) > 60 && qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 60;
}
bool greenish(QRgb c)
{
    return qAlpha(c) > 60 && qGreen(c) > qRed(c) + 60 && qGreen(c) > qBlue(c) + 60;
}

std::unique_ptr<FantasyClockFace> makeFace(bool seconds)
{
    std::unique_ptr<FantasyClockFace> face;
    if (seconds)
        face = std::make_unique<FantasySecondsClockFace>();
    else
        face = std::make_unique<FantasyMinutesClockFace>();
    face->resize(kSide, kSide);
    return face;
}

// One dial alone, as it stands at `ns`, on a transparent picture of the face.
QImage renderDial(FantasyDial &dial, std::int64_t ns)
{
    dial.layout(kSide, 1.0);
    dial.drawnNs = ns;
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    dial.paint(p, QRectF(0, 0, kSide, kSide));
    return image;
}

// A point of the dial at `radius` (a fraction of its width) and `clockwise`
// degrees from 12 o'clock; the dial's contents stay upright as it orbits.
QPointF polar(const QRectF &dial, double radius, double clockwise)
{
    const double a = clockwise * M_PI / 180, r = radius * dial.width();
    return dial.center() + QPointF(r * std::sin(a), -r * std::cos(a));
}

// Pixels passing `test` on the dial's radius at `clockwise`, from `inner` to
// `outer`, and within `spread` degrees to either side: the marks' artwork
// puts some of them three degrees off their round bearings.
int alongRadius(const QImage &image, const QRectF &dial, double clockwise, double inner, double outer, bool (*test)(QRgb),
                double spread = 4)
{
    int n = 0;
    for (double r = inner; r <= outer; r += 0.5 / dial.width())
        for (double off = -spread; off <= spread; off += 0.5) {
            const QPointF at = polar(dial, r, clockwise + off);
            n += test(image.pixel(at.toPoint()));
        }
    return n;
}

// Pixels passing `test` in a square of `half` (fraction of the dial's width)
// round a point of the dial.
int around(const QImage &image, const QRectF &dial, double radius, double clockwise, double half, bool (*test)(QRgb))
{
    const QPointF c = polar(dial, radius, clockwise);
    const double h = half * dial.width();
    int n = 0;
    for (int y = qFloor(c.y() - h); y <= qCeil(c.y() + h); ++y)
        for (int x = qFloor(c.x() - h); x <= qCeil(c.x() + h); ++x)
            n += test(image.pixel(x, y));
    return n;
}
} // namespace

// What the small dials of the fantasy faces draw: the value dial's progress
// arc and face, the week-day marks.
class TestFantasyDial : public QObject
{
    Q_OBJECT
    FakeClock m_clock;

    void setTime(int h, int m, int s, int ms = 0)
    {
        // A Wednesday.
        m_clock.setWall(QDateTime(QDate(2025, 3, 5), QTime(h, m, s)), std::int64_t(ms) * 1'000'000);
    }

    static void colourDials(const FantasyVariant &v, bool arc)
    {
        LiveSettings &live = v.live();
        live.write(v.dialAnimationState, arc);
        live.write(v.dialAnimationColor, kArc);
        live.write(v.dialTicksColor, kTicks);
        live.write(v.dialNumbersColor, kNumbers);
        live.write(v.dialCircleColor, kCircles);
        live.write(v.dialHandColor, kHand);
        live.write(v.dialImageState, false);
        live.write(v.weekTicksColor, kTicks);
        live.write(v.weekCirclesColor, kCircles);
        live.write(v.weekHandColor, kHand);
        live.write(v.weekImageState, false);
    }

private slots:
    void init()
    {
        for (const FantasyVariant *v : {&FantasyVariant::minutes(), &FantasyVariant::seconds()}) {
            v->live().resetToInitialState();
            v->live().loadFromDefaults();
            v->live().setIsLoaded(false);
        }
        Clock::setCurrent(&m_clock);
    }
    void cleanup() { Clock::setCurrent(nullptr); }

    // The value dial's arc runs along the inner side of its rim from 12
    // o'clock clockwise to where the minute (Fantasy Minutes: seconds) or
    // the hour (Fantasy Seconds: minutes) has come, and nowhere beyond.
    void arcGrowsClockwiseFromTwelve_data()
    {
        QTest::addColumn<bool>("seconds");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        QTest::addColumn<QList<double>>("covered");
        QTest::addColumn<QList<double>>("bare");
        // Bearings clear of the dial's ticks (odd thirties), numbers (even
        // sixties) and hand.
        QTest::newRow("minutes, a quarter minute") << false << 8 << 15 << QList<double>{45} << QList<double>{135, 225, 315};
        QTest::newRow("minutes, three quarters") << false << 8 << 45 << QList<double>{45, 135, 225} << QList<double>{315};
        QTest::newRow("seconds, a quarter hour") << true << 15 << 0 << QList<double>{45} << QList<double>{135, 225, 315};
        QTest::newRow("seconds, three quarters") << true << 45 << 0 << QList<double>{45, 135, 225} << QList<double>{315};
    }
    void arcGrowsClockwiseFromTwelve()
    {
        QFETCH(bool, seconds);
        QFETCH(int, minute);
        QFETCH(int, second);
        QFETCH(QList<double>, covered);
        QFETCH(QList<double>, bare);
        setTime(10, minute, second);
        auto face = makeFace(seconds);
        colourDials(face->variant(), true);
        FantasyDial &dial = face->dial(FantasyDial::Value);
        const std::int64_t now = face->time().now();

        const QImage image = renderDial(dial, now);

        // The stroke is the face's width / 19 on the rim, clipped to the
        // dial: an inner band of 0.11 of the dial's width.
        const QRectF r = dial.dialRectAt(now);
        for (double b : covered)
            QVERIFY2(alongRadius(image, r, b, 0.4, 0.48, reddish) > 20, qPrintable(QStringLiteral("no arc at %1").arg(b)));
        for (double b : bare)
            QVERIFY2(alongRadius(image, r, b, 0.4, 0.48, reddish) == 0, qPrintable(QStringLiteral("arc at %1").arg(b)));
        // Switched off, no arc at all.
        colourDials(face->variant(), false);
        dial.invalidate();
        const QImage off = renderDial(dial, now);
        for (double b : covered)
            QCOMPARE(alongRadius(off, r, b, 0.4, 0.48, reddish), 0);
    }

    // The value dial's face: an inner circle, ticks at the odd five-minute
    // places (30, 90 … 330 degrees) and the numbers 1 to 6 at the tens, "6"
    // at 12 o'clock; each in its own colour, none where another belongs.
    void valueDialFace_data()
    {
        QTest::addColumn<bool>("seconds");
        QTest::newRow("minutes' seconds dial") << false;
        QTest::newRow("seconds' minutes dial") << true;
    }
    void valueDialFace()
    {
        QFETCH(bool, seconds);
        // The hand at about 45 degrees, between a tick and a number.
        setTime(10, 7, 7, 500);
        auto face = makeFace(seconds);
        colourDials(face->variant(), false);
        FantasyDial &dial = face->dial(FantasyDial::Value);
        const std::int64_t now = face->time().now();

        const QImage image = renderDial(dial, now);

        const QRectF r = dial.dialRectAt(now);
        for (int k = 0; k < 6; ++k) {
            const double tick = 30 + 60 * k, number = 60 + 60 * k;
            QVERIFY2(alongRadius(image, r, tick, 0.42, 0.47, reddish) >= 3, qPrintable(QStringLiteral("no tick at %1").arg(tick)));
            QVERIFY2(around(image, r, 0.445, tick, 0.035, bluish) == 0, qPrintable(QStringLiteral("a number at %1").arg(tick)));
            QVERIFY2(around(image, r, 0.44, number, 0.03, bluish) >= 5, qPrintable(QStringLiteral("no number at %1").arg(number)));
            QVERIFY2(around(image, r, 0.44, number, 0.03, reddish) == 0, qPrintable(QStringLiteral("a tick at %1").arg(number)));
            // The inner circle, radius 0.39, between the marks.
            QVERIFY2(alongRadius(image, r, 15 + 60 * k, 0.375, 0.405, greenish) >= 1,
                     qPrintable(QStringLiteral("no circle at %1").arg(15 + 60 * k)));
        }
    }

    // Monday to Friday are solid bands of the ring, Saturday and Sunday only
    // outlined; the gaps between them stay empty.
    void weekDayMarks_data()
    {
        QTest::addColumn<bool>("seconds");
        QTest::newRow("minutes") << false;
        QTest::newRow("seconds") << true;
    }
    void weekDayMarks()
    {
        QFETCH(bool, seconds);
        setTime(10, 8, 15);
        auto face = makeFace(seconds);
        colourDials(face->variant(), false);
        FantasyDial &dial = face->dial(FantasyDial::WeekDays);
        const std::int64_t now = face->time().now();

        const QImage image = renderDial(dial, now);

        const QRectF r = dial.dialRectAt(now);
        // Middle of each band, Monday first; the band lies between 0.4285
        // and 0.46 of the dial's width from its centre.
        const double middles[7] = {19.25, 70.7, 122.25, 173.7, 224.95, 276.4, 327.75};
        const char *names[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
        const double centre = 0.44425, half = 0.0315 / 2;
        for (int d = 0; d < 7; ++d) {
            const QPointF mid = polar(r, centre, middles[d]);
            const bool filled = d < 5;
            QVERIFY2(reddish(image.pixel(mid.toPoint())) == filled,
                     qPrintable(QStringLiteral("%1's band %2").arg(names[d], filled ? "empty" : "filled")));
            // Both kinds show their edge.
            QVERIFY2(alongRadius(image, r, middles[d], centre - half - 0.01, centre - half + 0.01, reddish) > 0,
                     qPrintable(QStringLiteral("%1 has no inner edge").arg(names[d])));
            QVERIFY2(alongRadius(image, r, middles[d], centre + half - 0.01, centre + half + 0.01, reddish) > 0,
                     qPrintable(QStringLiteral("%1 has no outer edge").arg(names[d])));
            // The gap after the band, about 9 degrees wide.
            const double gap = middles[d] + 25.7;
            QVERIFY2(alongRadius(image, r, gap, centre - half, centre + half, reddish, 2) == 0,
                     qPrintable(QStringLiteral("the gap after %1 is drawn").arg(names[d])));
        }
    }
};

TEMPELO_TEST_MAIN(TestFantasyDial)

} // namespace tst_FantasyDial

#include "tst_FantasyDial.moc"
