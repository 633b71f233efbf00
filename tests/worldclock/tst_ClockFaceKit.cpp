#include "TestMain.h"

#include "../ui/icons/IconImages.h"

#include "worldclock/ClockFaceKit.h"

#include <functional>

namespace tst_ClockFaceKit {

using icon_images::paint;
using icon_images::paintedBounds;

namespace {

using Draw = std::function<void(QPainter &)>;

// A y-up canvas of `side` units drawn 1:1 into a square image.
QImage paintCanvas(int side, const Draw &draw)
{
    return paint(QSize(side, side), [&](QPainter &p) {
        p.translate(0, side);
        p.scale(1, -1);
        draw(p);
    });
}

// Canvas point (y up) to image pixel.
QPoint pixelOf(QPointF canvas, int side)
{
    return QPoint(int(canvas.x()), int(side - canvas.y()));
}

bool isRed(QRgb c)
{
    return qAlpha(c) > 200 && qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}

bool isDark(QRgb c)
{
    return qAlpha(c) > 200 && qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60;
}

// Bounds of the pixels close to `color` inside `area`.
QRect boundsOfColor(const QImage &image, const QRect &area, const std::function<bool(QRgb)> &match)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (match(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TestClockFaceKit : public QObject
{
    Q_OBJECT

private slots:
    // Where the hands point and how the canvas lies in the frame. Points are
    // in image pixels (y down): one on the minute hand 110 units out, one on
    // the hour hand 95 units out, and the spot a wrong turn would paint.
    void mechanismPointsTheHands_data()
    {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<int>("resizing");
        QTest::addColumn<qreal>("minuteAngle");
        QTest::addColumn<qreal>("hourAngle");
        QTest::addColumn<QPoint>("onMinute");
        QTest::addColumn<QPoint>("onHour");
        QTest::addColumn<QPoint>("empty");
        QTest::newRow("both up, canvas frame") << QRectF(0, 0, 300, 300) << 2 << 0.0 << 0.0 << QPoint(150, 40)
                                               << QPoint(150, 55) << QPoint(150, 260);
        QTest::newRow("zero frame draws unscaled") << QRectF() << 0 << 0.0 << 0.0 << QPoint(150, 40)
                                                   << QPoint(150, 55) << QPoint(150, 260);
        QTest::newRow("minute -90 is three o'clock") << QRectF(0, 0, 300, 300) << 2 << -90.0 << 0.0
                                                     << QPoint(260, 150) << QPoint(150, 55) << QPoint(40, 150);
        QTest::newRow("3:30 clockwise") << QRectF(0, 0, 300, 300) << 2 << -180.0 << -105.0 << QPoint(150, 260)
                                        << QPoint(150 + 92, 150 + 25) << QPoint(150 - 92, 150 + 25);
        QTest::newRow("fit into a wide frame: centred") << QRectF(0, 0, 600, 300) << 0 << -90.0 << 0.0
                                                        << QPoint(410, 150) << QPoint(300, 55) << QPoint(150, 40);
        QTest::newRow("stretch halves the width") << QRectF(0, 0, 150, 300) << 2 << -90.0 << 0.0
                                                  << QPoint(130, 150) << QPoint(75, 55) << QPoint(20, 150);
    }
    void mechanismPointsTheHands()
    {
        QFETCH(QRectF, frame);
        QFETCH(int, resizing);
        QFETCH(qreal, minuteAngle);
        QFETCH(qreal, hourAngle);
        QFETCH(QPoint, onMinute);
        QFETCH(QPoint, onHour);
        QFETCH(QPoint, empty);
        const QImage image = paint(QSize(600, 300), [&](QPainter &p) {
            ClockFaceKit::drawWCMechanismWithFrame(p, frame, resizing, Qt::black, minuteAngle, hourAngle);
        });
        QVERIFY(qAlpha(image.pixel(onMinute)) > 200);
        QVERIFY(qAlpha(image.pixel(onHour)) > 200);
        QCOMPARE(qAlpha(image.pixel(empty)), 0);
    }

    // The hands' own extents: the hour hand is 8 wide from 15 to 107 out,
    // the minute hand 6 wide from 15 to 123 out (canvas units, y up).
    void handOutlines()
    {
        const QRectF hour = ClockFaceKit::hourHandPath(0).boundingRect();
        QCOMPARE(hour, QRectF(146, 165, 8, 92));
        const QRectF minute = ClockFaceKit::minuteHandPath(-90).boundingRect();
        QVERIFY(qAbs(minute.left() - 165) < 1e-9 && qAbs(minute.right() - 273) < 1e-9);
        QVERIFY(qAbs(minute.top() - 147) < 1e-9 && qAbs(minute.bottom() - 153) < 1e-9);
    }

    // Fit into 480 x 240 draws the dial at its own size, centred across; the
    // canvas frame and the zero frame draw it as designed.
    void dialFitsTheFrame_data()
    {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<int>("resizing");
        QTest::addColumn<int>("shift");
        QTest::newRow("fit into a wide frame") << QRectF(0, 0, 480, 240) << 0 << 120;
        QTest::newRow("canvas frame") << QRectF(0, 0, 240, 240) << 2 << 0;
        QTest::newRow("zero frame") << QRectF() << 1 << 0;
    }
    void dialFitsTheFrame()
    {
        QFETCH(QRectF, frame);
        QFETCH(int, resizing);
        QFETCH(int, shift);
        const QImage image = paint(QSize(480, 240), [&](QPainter &p) {
            ClockFaceKit::drawDarkInterfaceWithFrame(p, frame, QStringLiteral("Oslo"), resizing);
        });
        // Opaque pixels only: the rim's soft shadow spreads a little further.
        const QRect bounds = paintedBounds(image, 250);
        // The rim: 210 across plus its 11-unit stroke, about (119.5, 119.5).
        QVERIFY2(qAbs(bounds.left() - (9 + shift)) <= 1, qPrintable(QString::number(bounds.left())));
        QVERIFY2(qAbs(bounds.right() - (229 + shift)) <= 1, qPrintable(QString::number(bounds.right())));
        QVERIFY2(qAbs(bounds.top() - 9) <= 1, qPrintable(QString::number(bounds.top())));
        QVERIFY2(qAbs(bounds.bottom() - 229) <= 1, qPrintable(QString::number(bounds.bottom())));
    }

    // Dark dial and white dial: their own dial, numeral and name colours.
    void dialColours()
    {
        const QImage dark = paint(QSize(240, 240), [](QPainter &p) {
            ClockFaceKit::drawDarkInterfaceWithFrame(p, QRectF(0, 0, 240, 240), QStringLiteral("Oslo"), 2);
        });
        const QImage white = paint(QSize(240, 240), [](QPainter &p) {
            ClockFaceKit::drawWhiteInterfaceWithFrame(p, QRectF(0, 0, 240, 240), QStringLiteral("Oslo"), 2);
        });
        // Dial centres, and a point on the ring (85 units out, on the left).
        QVERIFY(isDark(dark.pixel(120, 120)));
        QCOMPARE(white.pixel(121, 240 - 123), qRgb(255, 255, 255));
        QCOMPARE(dark.pixel(120 - 85, 120), QColor::fromRgbF(0.126f, 0.13f, 0.126f).rgb());
        QCOMPARE(white.pixel(121 - 85, 240 - 123), QColor::fromRgbF(2 / 3.0f, 2 / 3.0f, 2 / 3.0f).rgb());
        // "12" above the centre: white on the dark dial, black on the white one.
        const QRect twelveDark(110, 240 - 215, 19, 22);
        QVERIFY(!boundsOfColor(dark, twelveDark, [](QRgb c) { return qGray(c) > 200; }).isEmpty());
        const QRect twelveWhite(111, 240 - 218, 19, 22);
        QVERIFY(!boundsOfColor(white, twelveWhite, [](QRgb c) { return qGray(c) < 60; }).isEmpty());
    }

    // The city name is fitted to its box: a short name stands taller than a
    // long one, and neither leaves the box's height.
    void cityNameFollowsItsLength()
    {
        const QRect nameBox(40, 240 - 98, 160, 20);
        // The middle of the box only: numerals 4 and 8 and their dots reach
        // into its ends.
        const QRect middle(70, nameBox.top() - 3, 100, nameBox.height() + 6);
        const auto nameBounds = [&](const QString &name) {
            const QImage image = paint(QSize(240, 240), [&](QPainter &p) {
                ClockFaceKit::drawDarkInterfaceWithFrame(p, QRectF(0, 0, 240, 240), name, 2);
            });
            return boundsOfColor(image, middle, [](QRgb c) { return qGray(c) > 150; });
        };
        const QRect shortName = nameBounds(QStringLiteral("Lima"));
        const QRect longName = nameBounds(QStringLiteral("Santa Cruz de la Sierra, Bolivia"));
        QVERIFY(!shortName.isEmpty() && !longName.isEmpty());
        QVERIFY2(shortName.height() > longName.height(),
                 qPrintable(QStringLiteral("%1 vs %2").arg(shortName.height()).arg(longName.height())));
        for (const QRect &r : {shortName, longName})
            QVERIFY(r.top() >= nameBox.top() && r.bottom() <= nameBox.bottom());
    }

    // Plain face: fill inside, rim, and twelve short ticks on the hour ring.
    void plainFace()
    {
        const QImage image = paintCanvas(300, [](QPainter &p) {
            ClockFaceKit::drawWCPlainFace(p, Qt::red, Qt::black, Qt::blue, QString());
        });
        QVERIFY(isRed(image.pixel(150, 150)));
        QVERIFY(isDark(image.pixel(pixelOf(QPointF(150, 18), 300))));
        QVERIFY(isDark(image.pixel(pixelOf(QPointF(18, 150), 300))));
        int ticks = 0;
        bool inTick = false;
        for (int i = 0; i < 3600; ++i) {
            const qreal a = i / 10.0 * M_PI / 180;
            const QPointF at(150.5 + 114.5 * std::cos(a), 150.5 + 114.5 * std::sin(a));
            const bool dark = isDark(image.pixel(pixelOf(at, 300)));
            ticks += dark && !inTick ? 1 : 0;
            inTick = dark;
        }
        QCOMPARE(ticks, 12);
    }

    // AM/PM text lies in its band above the centre, centred across.
    void amPmTextInItsBand()
    {
        const QImage image = paintCanvas(240, [](QPainter &p) {
            ClockFaceKit::drawWCAmPmText(p, QStringLiteral("PM"), Qt::black);
        });
        const QRect bounds = paintedBounds(image, 80);
        QVERIFY(!bounds.isEmpty());
        QVERIFY(QRect(0, 240 - 181, 240, 21).contains(bounds));
        QVERIFY2(qAbs(bounds.center().x() - 120) <= 2, qPrintable(QString::number(bounds.center().x())));
    }

    // The sun in motion: far down it is hidden and only the horizon shows;
    // raised by 23 it stands whole above the horizon.
    void sunAtHorizon_data()
    {
        QTest::addColumn<qreal>("offset");
        QTest::addColumn<bool>("sunShows");
        QTest::newRow("below") << -154.0 << false;
        QTest::newRow("risen") << 23.0 << true;
    }
    void sunAtHorizon()
    {
        QFETCH(qreal, offset);
        QFETCH(bool, sunShows);
        const QImage image = paintCanvas(200, [&](QPainter &p) {
            ClockFaceKit::drawWCSunAtHorizon(p, Qt::red, offset);
        });
        // The horizon at y 20 (canvas), nothing red below it.
        QVERIFY(isRed(image.pixel(pixelOf(QPointF(100, 20), 200))));
        QVERIFY(boundsOfColor(image, QRect(0, 200 - 15, 200, 15), isRed).isEmpty());
        const QRect above = boundsOfColor(image, QRect(0, 0, 200, 200 - 24), isRed);
        QCOMPARE(!above.isEmpty(), sunShows);
        if (sunShows) // the whole disc and its top ray
            QVERIFY2(above.top() < 200 - 170, qPrintable(QString::number(above.top())));
    }

    // Which side of each moon is lit (red) and which is dark.
    void moonPhases_data()
    {
        QTest::addColumn<int>("glyph");
        QTest::addColumn<bool>("farRightLit");
        QTest::addColumn<bool>("centreLit");
        QTest::addColumn<bool>("farLeftLit");
        QTest::newRow("new") << 0 << false << false << false;
        QTest::newRow("waxing crescent") << 1 << true << false << false;
        QTest::newRow("first quarter") << 2 << true << true << false;
        QTest::newRow("waxing gibbous") << 3 << true << true << false;
        QTest::newRow("full") << 4 << true << true << true;
        QTest::newRow("waning gibbous") << 5 << false << true << true;
        QTest::newRow("last quarter") << 6 << false << false << true;
        QTest::newRow("waning crescent") << 7 << false << false << true;
    }
    void moonPhases()
    {
        QFETCH(int, glyph);
        QFETCH(bool, farRightLit);
        QFETCH(bool, centreLit);
        QFETCH(bool, farLeftLit);
        const QColor lit = Qt::red;
        const std::function<void(QPainter &)> draws[] = {
            [](QPainter &p) { ClockFaceKit::drawWCMoonNew(p); },
            [&](QPainter &p) { ClockFaceKit::drawWCMoonWaxingCrescent(p, lit); },
            [&](QPainter &p) { ClockFaceKit::drawWCMoonFirstQuarter(p, lit); },
            [&](QPainter &p) { ClockFaceKit::drawWCMoonWaxingGibbous(p, lit); },
            [&](QPainter &p) { ClockFaceKit::drawWCMoonFull(p, lit); },
            [&](QPainter &p) { ClockFaceKit::drawWCMoonWaningGibbous(p, lit); },
            [&](QPainter &p) { ClockFaceKit::drawWCMoonLastQuarter(p, lit); },
            [&](QPainter &p) { ClockFaceKit::drawWCMoonWaningCrescent(p, lit); },
        };
        const QImage image = paintCanvas(200, draws[glyph]);
        const auto check = [&](QPointF at, bool expectLit) {
            const QRgb c = image.pixel(pixelOf(at, 200));
            return expectLit ? isRed(c) : isDark(c);
        };
        // "Centre" a little right of the middle, off the quarter moons' edge.
        QVERIFY(check(QPointF(170, 100), farRightLit));
        QVERIFY(check(QPointF(104, 100), centreLit));
        QVERIFY(check(QPointF(30, 100), farLeftLit));
        // The white outline, 5 wide about radius 82 (outside the full moon's
        // thin black edge).
        QCOMPARE(image.pixel(pixelOf(QPointF(100, 184), 200)), qRgb(255, 255, 255));
    }

    // Every operation gives the painter back as it found it.
    void leavesThePainterUnchanged()
    {
        paint({300, 300}, [](QPainter &p) {
            p.translate(3, 4);
            p.setClipRect(QRect(0, 0, 200, 200));
            const QTransform before = p.transform();
            const QRegion clip = p.clipRegion();
            ClockFaceKit::drawWCMechanismWithFrame(p, QRectF(0, 0, 100, 100), 2, Qt::black, 10, 20);
            ClockFaceKit::drawDarkInterfaceWithFrame(p, QRectF(0, 0, 100, 100), QStringLiteral("A"), 0);
            ClockFaceKit::drawWhiteInterfaceWithFrame(p, QRectF(0, 0, 100, 100), QStringLiteral("A"), 1);
            ClockFaceKit::drawWCPlainFace(p, Qt::white, Qt::black, Qt::black, QStringLiteral("A"));
            ClockFaceKit::drawWCAmPmText(p, QStringLiteral("AM"), Qt::black);
            ClockFaceKit::drawWCSun(p, Qt::black);
            ClockFaceKit::drawWCSunrise(p, Qt::black);
            ClockFaceKit::drawWCSunAtHorizon(p, Qt::black, 0);
            ClockFaceKit::drawWCMoonFull(p, Qt::white);
            QCOMPARE(p.transform(), before);
            QCOMPARE(p.clipRegion(), clip);
        });
    }
};

TEMPELO_TEST_MAIN(TestClockFaceKit)

} // namespace tst_ClockFaceKit

#include "tst_ClockFaceKit.moc"
