#include "FacePictures.h"
#include "TestMain.h"

#include "clocks/ClockFaces.h"
#include "clocks/face/AlarmsDrawKit.h"
#include "clocks/face/ClockBackground.h"
#include "clocks/face/ClockViewController.h"
#include "clocks/face/ClockWindow.h"
#include "clocks/face/FaceTime.h"
#include "clocks/face/FrameScheduler.h"
#include "clocks/fantasy/FantasyAlarmView.h"
#include "clocks/fantasy/FantasyBigHand.h"
#include "clocks/fantasy/FantasyDateRing.h"
#include "clocks/fantasy/FantasyDial.h"
#include "clocks/fantasy/FantasyMinutesClockFace.h"
#include "clocks/fantasy/FantasyRevolution.h"
#include "clocks/fantasy/FantasySecondsClockFace.h"
#include "clocks/fantasy/FantasyTicks.h"
#include "clocks/fantasy/FantasyTime.h"
#include "clocks/fantasy/FantasyVariant.h"
#include "core/ActiveAlarms.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "settings/FantasyPreferences.h"

#include <QPainter>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace tst_FantasyClockFace {

using M = FantasyMinutesPreferences;
using S = FantasySecondsPreferences;

namespace {
constexpr int kSide = 400;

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

QImage render(FantasyClockFace &face, std::int64_t ns)
{
    return tempelo_test::renderFace(face, ns);
}

// Red pixels on a short arc round `radius` at `clockwise` degrees from 12.
int redAt(const QImage &image, double clockwise, double radius)
{
    int n = 0;
    for (double d = -2; d <= 2; d += 0.5) {
        const double a = (clockwise + d) * M_PI / 180;
        const QPoint pt(qRound(kSide / 2.0 + radius * std::sin(a)), qRound(kSide / 2.0 - radius * std::cos(a)));
        const QRgb c = image.pixel(pt);
        n += qRed(c) > qGreen(c) + 80 && qRed(c) > qBlue(c) + 80;
    }
    return n;
}

// The dial's centre, clockwise degrees from 12 o'clock round the face's centre.
double bearing(const QRectF &r)
{
    const QPointF d = r.center() - QPointF(kSide / 2.0, kSide / 2.0);
    double a = std::atan2(d.x(), -d.y()) * 180 / M_PI;
    return a < 0 ? a + 360 : a;
}
} // namespace

class TestFantasyClockFace : public QObject
{
    Q_OBJECT
    FakeClock m_clock;

    void setTime(int h, int m, int s, int ns = 0)
    {
        m_clock.setWall(QDateTime(QDate(2025, 3, 5), QTime(h, m, s)), ns);
    }

private slots:
    void init()
    {
        for (LiveSettings *live : {&M::live(), &S::live()}) {
            live->resetToInitialState();
            live->loadFromDefaults();
            live->setIsLoaded(false);
        }
        setTime(10, 8, 15);
        Clock::setCurrent(&m_clock);
    }
    void cleanup() { Clock::setCurrent(nullptr); }

    // (H − 40) / 100 × size on the lowest screen, truncated, not capped.
    void windowSide_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("clockSize");
        QTest::addColumn<QList<int>>("heights");
        QTest::addColumn<QSize>("size");
        for (ClockType t : {ClockType::FantasyMinutes, ClockType::FantasySeconds}) {
            const QByteArray name = t == ClockType::FantasyMinutes ? "minutes " : "seconds ";
            QTest::newRow(name + "two screens") << int(t) << 50.0 << QList<int>{1080, 900} << QSize(430, 430);
            QTest::newRow(name + "truncated") << int(t) << 33.3 << QList<int>{1000} << QSize(319, 319);
            QTest::newRow(name + "above 100") << int(t) << 120.0 << QList<int>{900} << QSize(1032, 1032);
            QTest::newRow(name + "not a number") << int(t) << qQNaN() << QList<int>{900} << QSize();
        }
    }
    void windowSide()
    {
        QFETCH(int, type);
        QFETCH(double, clockSize);
        QFETCH(QList<int>, heights);
        QFETCH(QSize, size);
        QCOMPARE(ClockViewController::sizeFor(ClockType(type), clockSize, heights), size);
    }

    // A pinch clamps to 15..95 and writes the type's own setting.
    void pinch_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("magnification");
        QTest::addColumn<double>("to");
        QTest::newRow("minutes out to 95") << int(ClockType::FantasyMinutes) << 94.0 << 0.5 << 95.0;
        QTest::newRow("minutes in to 15") << int(ClockType::FantasyMinutes) << 16.0 << -0.5 << 15.0;
        QTest::newRow("seconds out to 95") << int(ClockType::FantasySeconds) << 90.0 << 0.2 << 95.0;
        QTest::newRow("seconds in") << int(ClockType::FantasySeconds) << 50.0 << -0.2 << 40.0;
    }
    void pinch()
    {
        QFETCH(int, type);
        QFETCH(double, from);
        QFETCH(double, magnification);
        QFETCH(double, to);
        const bool minutes = ClockType(type) == ClockType::FantasyMinutes;
        minutes ? M::setClockSize(from) : S::setClockSize(from);
        std::unique_ptr<ClockWindow> window(ClockFaces::makeWindow(ClockType(type)));
        QVERIFY(window);
        window->pinch(magnification);
        QCOMPARE(minutes ? M::clockSize() : S::clockSize(), to);
        QCOMPARE(window->size(), ClockViewController::sizeOnScreens(ClockType(type)));
    }

    // The large ring's hand: the minutes (slow) on Fantasy Minutes, the
    // seconds (−6x) on Fantasy Seconds.
    void largeHand_data()
    {
        QTest::addColumn<bool>("seconds");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        QTest::addColumn<double>("clockwise");
        QTest::newRow("minutes 10:08:15") << false << 8 << 15 << 49.6;
        QTest::newRow("minutes 10:30:40") << false << 30 << 40 << 184.1;
        QTest::newRow("seconds 10:08:15") << true << 8 << 15 << 90.0;
        QTest::newRow("seconds 10:08:40") << true << 8 << 40 << 240.0;
    }
    void largeHand()
    {
        QFETCH(bool, seconds);
        QFETCH(int, minute);
        QFETCH(int, second);
        QFETCH(double, clockwise);
        setTime(10, minute, second);
        auto face = makeFace(seconds);
        const QImage image = render(*face, face->time().now());
        QVERIFY(redAt(image, clockwise, 0.3 * kSide) >= 3);
        QCOMPARE(redAt(image, clockwise + 180, 0.3 * kSide), 0);
    }

    // The dials travel round the centre with the frame: Fantasy Minutes by
    // 0.1 degree a second (the hours dial straight below at minute 59 second
    // 59, above at minute 30), Fantasy Seconds by 6 degrees a second.
    void dialsOrbit_data()
    {
        QTest::addColumn<bool>("seconds");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        QTest::addColumn<double>("hoursBearing");
        QTest::addColumn<double>("movedIn15s");
        QTest::newRow("minutes 59:59, over the boundary step") << false << 59 << 59 << 182.19 << 1.5;
        QTest::newRow("minutes 30:00") << false << 30 << 0 << 2.29 << 1.5;
        QTest::newRow("seconds :00") << true << 8 << 0 << 182.19 << 90.0;
        QTest::newRow("seconds :15") << true << 8 << 15 << 272.19 << 90.0;
    }
    void dialsOrbit()
    {
        QFETCH(bool, seconds);
        QFETCH(int, minute);
        QFETCH(int, second);
        QFETCH(double, hoursBearing);
        QFETCH(double, movedIn15s);
        setTime(10, minute, second);
        auto face = makeFace(seconds);
        face->setActive(true);
        const std::int64_t now = face->time().now();
        FantasyDial &hours = face->dial(FantasyDial::Hours);
        QVERIFY2(qAbs(bearing(hours.dialRectAt(now)) - hoursBearing) < 0.05, qPrintable(QString::number(bearing(hours.dialRectAt(now)))));
        for (int k = 0; k < 3; ++k) {
            FantasyDial &d = face->dial(k);
            const double moved = std::fmod(bearing(d.dialRectAt(now + 15 * kSecond)) - bearing(d.dialRectAt(now)) + 360, 360);
            QVERIFY2(qAbs(moved - movedIn15s) < 0.06, qPrintable(QString::number(moved)));
            // The hand and the frame agree with the same time functions.
            QCOMPARE(d.orbitAngleAt(now), seconds ? -6.0 * second : face->bigHand().angleAt(now));
        }
    }

    // The scheduler wakes when a part has moved by a device pixel, not a
    // moment later, and never while hidden.
    void wakesByThePixel_data()
    {
        QTest::addColumn<bool>("seconds");
        QTest::addColumn<double>("handStep");
        QTest::newRow("minutes: 0.1 degree a second at the tip") << false << 1 / (0.1 * M_PI / 180 * 0.40197 * kSide);
        QTest::newRow("seconds: 6 degrees a second at the tip") << true << 1 / (6 * M_PI / 180 * 0.40197 * kSide);
    }
    void wakesByThePixel()
    {
        QFETCH(bool, seconds);
        QFETCH(double, handStep);
        auto face = makeFace(seconds);
        QCOMPARE(face->scheduler().nextWakeNs(), std::numeric_limits<std::int64_t>::max());
        face->setActive(true);
        const std::int64_t now = face->time().now();
        const double step = double(face->bigHand().nextChangeAfter(now) - now) / kSecond;
        QVERIFY2(qAbs(step - handStep) < 1e-6, qPrintable(QString::number(step)));
        QVERIFY(face->scheduler().nextWakeNs() <= face->revolution().endNs());
        // Through the last second the slow frame rests until the boundary.
        if (!seconds)
            QCOMPARE(face->bigHand().nextChangeAfter(now + 44 * kSecond + kSecond / 2), face->revolution().endNs());
        face->setActive(false);
        QVERIFY(!face->revolution().isRunning());
        QCOMPARE(face->scheduler().nextWakeNs(), std::numeric_limits<std::int64_t>::max());
    }

    // A frame comes each time the fastest point (the large hand's tip on
    // Fantasy Seconds, the seconds arc of the value dial on Fantasy Minutes)
    // has moved a device pixel, from whatever moment the face starts and at
    // whatever size it was given while shown. The other parts are drawn in
    // those frames, never later than they moved a pixel, rather than taking
    // turns; frames never come closer together than that pixel step.
    void partsShareFrames_data()
    {
        QTest::addColumn<bool>("seconds");
        QTest::addColumn<int>("startMs"); // past the second
        QTest::addColumn<int>("side");    // given while shown
        QTest::addColumn<double>("pace"); // ms for a pixel at the fastest point
        const double toRad = M_PI / 180;
        const auto handPace = [&](int side) { return 1000 / (6 * toRad * 0.40197 * side); };
        const double dialPace = 1000 / (0.1 * toRad * std::hypot(0.21, 0.18) * kSide + 6 * toRad * 0.12 * kSide);
        QTest::newRow("seconds, on the second") << true << 0 << kSide << handPace(kSide);
        QTest::newRow("seconds, 30 ms past") << true << 30 << kSide << handPace(kSide);
        QTest::newRow("seconds, 75 ms past") << true << 75 << kSide << handPace(kSide);
        QTest::newRow("seconds, grown to 520 while shown") << true << 30 << 520 << handPace(520);
        QTest::newRow("minutes, 30 ms past") << false << 30 << kSide << dialPace;
    }
    void partsShareFrames()
    {
        QFETCH(bool, seconds);
        QFETCH(int, startMs);
        QFETCH(int, side);
        QFETCH(double, pace);
        setTime(10, 8, 15, startMs * 1'000'000);
        auto face = makeFace(seconds);
        face->setActive(true);
        if (side != kSide) {
            face->show();
            face->resize(side, side);
        }
        FrameScheduler &scheduler = face->scheduler();
        const std::vector<FramePart *> parts{&face->bigHand(), &face->dial(FantasyDial::Hours), &face->dial(FantasyDial::Value),
                                             &face->dial(FantasyDial::WeekDays)};
        const std::int64_t start = face->time().now();
        const auto paceNs = std::int64_t(pace * 1e6);
        int frames = 0;
        std::int64_t last = start;
        for (std::int64_t at = scheduler.nextWakeNs(); at <= start + 2 * kSecond; at = scheduler.nextWakeNs()) {
            QVERIFY2(at - last >= paceNs - 1000, qPrintable(QString::number(double(at - last) / 1e6)));
            for (const FramePart *part : parts)
                QVERIFY2(at <= part->nextChangeAfter(part->drawnNs), "a part drawn after it moved a pixel");
            scheduler.wake(at);
            last = at;
            ++frames;
        }
        const int paced = int(2 * kSecond / paceNs);
        QVERIFY2(frames >= paced && frames <= paced + 1, qPrintable(QString::number(frames)));
        face->setActive(false);
    }

    // A dial copied from its cache is repainted once it reaches another
    // device pixel, shows another picture or was told to redraw; a dial
    // with a live seconds hand at every step.
    void dialRepaintsWhatChanged_data()
    {
        QTest::addColumn<bool>("seconds");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("msBefore"); // the dial was shown this long before
        QTest::addColumn<bool>("redraw");
        QTest::addColumn<bool>("repaints");
        QTest::newRow("still on its pixel") << true << int(FantasyDial::Hours) << 15 << 0 << false << false;
        QTest::newRow("a pixel on") << true << int(FantasyDial::Hours) << 15 << 200 << false << true;
        QTest::newRow("told to redraw") << true << int(FantasyDial::Hours) << 15 << 0 << true << true;
        QTest::newRow("a new minute's picture") << true << int(FantasyDial::Hours) << 0 << 0 << false << true;
        QTest::newRow("week days still") << true << int(FantasyDial::WeekDays) << 15 << 0 << false << false;
        QTest::newRow("live seconds hand") << false << int(FantasyDial::Value) << 15 << 0 << false << true;
    }
    void dialRepaintsWhatChanged()
    {
        QFETCH(bool, seconds);
        QFETCH(int, kind);
        QFETCH(int, second);
        QFETCH(int, msBefore);
        QFETCH(bool, redraw);
        QFETCH(bool, repaints);
        setTime(10, 8, second);
        auto face = makeFace(seconds);
        face->setActive(true);
        const std::int64_t now = face->time().now();
        // Shown a moment (or the given time) before now, a microsecond at least.
        const std::int64_t shown = now - std::max<std::int64_t>(1000, std::int64_t(msBefore) * 1'000'000);
        render(*face, shown);
        if (redraw)
            NotificationCenter::defaultCenter().post(QString(face->variant().hoursRedraw));
        QRectF rects[FramePart::kMaxRects];
        const int n = face->dial(kind).changedRects(shown, now, rects);
        QCOMPARE(n > 0, repaints);
        face->setActive(false);
    }

    // A redraw notification recolours a dial without restarting the minute.
    void redrawKeepsTheRevolution()
    {
        auto face = makeFace(false);
        face->setActive(true);
        const std::int64_t started = face->revolution().startNs();
        const QRectF r = face->dial(FantasyDial::Hours).dialRectAt(face->time().now());
        M::setHourHandColor(QColor(0, 0, 255));
        QCOMPARE(face->revolution().startNs(), started);
        const QImage image = render(*face, face->time().now());
        int blue = 0;
        for (int y = int(r.top()); y < int(r.bottom()); ++y)
            for (int x = int(r.left()); x < int(r.right()); ++x)
                blue += qBlue(image.pixel(x, y)) > 200 && qRed(image.pixel(x, y)) < 60;
        QVERIFY(blue > 20);
    }

    // The hour numbers take the chosen font when we have it; a name we do
    // not know draws them in the dial's own font, as nothing stored does.
    void hourNumbersFollowTheChosenFont_data()
    {
        QTest::addColumn<bool>("seconds");
        QTest::newRow("Fantasy Minutes") << false;
        QTest::newRow("Fantasy Seconds") << true;
    }
    void hourNumbersFollowTheChosenFont()
    {
        QFETCH(bool, seconds);
        const FantasyVariant &v = seconds ? FantasyVariant::seconds() : FantasyVariant::minutes();
        auto face = makeFace(seconds);
        face->setActive(true);
        const auto hoursDial = [&] {
            const QRect r = face->dial(FantasyDial::Hours).dialRectAt(face->time().now()).toAlignedRect();
            return render(*face, face->time().now()).copy(r);
        };
        const QImage own = hoursDial();
        v.live().setText(v.hourNumbersFont, QStringLiteral("Impact"));
        QVERIFY(hoursDial() != own);
        v.live().setText(v.hourNumbersFont, QStringLiteral("Sample 23"));
        QCOMPARE(hoursDial(), own);
        v.live().setText(v.hourNumbersFont, QStringLiteral("HelveticaNeue-Light"));
        QCOMPARE(hoursDial(), own);
    }

    // A closed face takes its revolution and observers with it: the
    // notifications it followed find nobody.
    void closedFaceLeavesNothing()
    {
        for (bool seconds : {false, true}) {
            auto face = makeFace(seconds);
            face->setActive(true);
            const FantasyVariant &v = face->variant();
            face.reset();
            for (QLatin1String name : {v.hoursRedraw, v.bigRingRedraw, v.valueDialRedraw, v.weekDaysRedraw, v.dateRedraw,
                                       v.ticksRedraw, v.alarmsRedraw})
                NotificationCenter::defaultCenter().post(QString(name));
        }
    }

    // Only bit 0 of the style counts; any count but 0 and 1 is the dense ring.
    void tickMarks_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("marks");
        QTest::newRow("12 lines") << 0 << 0 << 12;
        QTest::newRow("60 lines") << 0 << 1 << 60;
        QTest::newRow("dense lines") << 0 << 2 << 240;
        QTest::newRow("count 7 is dense") << 0 << 7 << 240;
        QTest::newRow("12 dots") << 1 << 0 << 12;
        QTest::newRow("style 3 is dots") << 3 << 1 << 60;
        QTest::newRow("dense dots") << 1 << 2 << 216;
    }
    void tickMarks()
    {
        QFETCH(int, style);
        QFETCH(int, count);
        QFETCH(int, marks);
        QCOMPARE(FantasyTicks::markCount(style, count), marks);
    }

    // The bell's box on a 400-point face, y down; a pointer moving inside
    // keeps one pending hover, leaving cancels it.
    void bellHover()
    {
        auto face = makeFace(false);
        const QRectF bell = face->alarm().bellAreaFor(QSizeF(kSide, kSide));
        QVERIFY(qAbs(bell.left() - 91) < 0.01 && qAbs(bell.top() - (kSide - 187.0 - 22)) < 0.01);
        QVERIFY(qAbs(bell.width() - 28) < 0.01 && qAbs(bell.height() - 22) < 0.01);
        face->alarm().pointerMoved(bell.center(), QSizeF(kSide, kSide));
        QVERIFY(face->alarm().hoverPending());
        face->alarm().pointerLeft();
        QVERIFY(!face->alarm().hoverPending());
    }

    // The bell is the kit's glyph, 14.5 units of the 400-unit design (18.9
    // px on a 520 px face), inside its larger hover area; the bend face draws
    // the same.
    void bellIsTheKitsGlyph_data()
    {
        QTest::addColumn<bool>("seconds");
        QTest::newRow("Fantasy Minutes") << false;
        QTest::newRow("Fantasy Seconds") << true;
    }
    void bellIsTheKitsGlyph()
    {
        QFETCH(bool, seconds);
        hasActiveAlarms = true;
        const auto reset = qScopeGuard([] { hasActiveAlarms = false; });
        auto face = makeFace(seconds);
        const FantasyVariant &v = face->variant();
        v.live().setFlag(v.alarmsShow, true);
        v.live().setColour(v.alarmsColor, Qt::red);
        constexpr int side = 520;
        const QImage image = tempelo_test::renderPart(face->alarm(), side);
        QRect drawn;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (qAlpha(image.pixel(x, y)) > 128)
                    drawn |= QRect(x, y, 1, 1);
        const QRectF box = AlarmsDrawKit::bellBox;
        const double scale = side / AlarmsDrawKit::canvasSize.width();
        const QRectF glyph = AlarmIndicator::fromUp(QRectF(box.topLeft() * scale, box.size() * scale), side);
        QVERIFY2(qAbs(glyph.height() - 18.85) < 0.05, qPrintable(QString::number(glyph.height())));
        const auto shown = [&] {
            return QStringLiteral("%1 x %2 at (%3, %4)").arg(drawn.width()).arg(drawn.height()).arg(drawn.x()).arg(drawn.y());
        };
        QVERIFY2(glyph.adjusted(-1, -1, 1, 1).contains(QRectF(drawn)), qPrintable(shown()));
        QVERIFY2(drawn.height() >= 0.85 * glyph.height(), qPrintable(shown()));
        QVERIFY(face->alarm().bellAreaFor(QSizeF(side, side)).contains(glyph));
    }

    // In picture mode, a picture whose file is missing leaves Fantasy
    // Minutes without a disc and without its border ring; Fantasy Seconds
    // keeps the ring.
    void missingPictureAndTheBorder_data()
    {
        QTest::addColumn<bool>("seconds");
        QTest::addColumn<bool>("ring");
        QTest::newRow("Fantasy Minutes: nothing") << false << false;
        QTest::newRow("Fantasy Seconds: the ring") << true << true;
    }
    void missingPictureAndTheBorder()
    {
        QFETCH(bool, seconds);
        QFETCH(bool, ring);
        auto face = makeFace(seconds);
        LiveSettings &live = face->variant().live();
        const auto id = [&](const char *key) { return live.indexOfKey(QString::fromLatin1(key)); };
        live.write(id("backgroundType"), 2);
        live.write(id("backgroundImagePath"), tempelo_test::homeDir() + QStringLiteral("/gone.png"));
        live.write(id("border"), 10.0);
        live.write(id("borderColor"), QColor(Qt::white));
        const QImage image = tempelo_test::renderPart(face->background(), kSide);
        int drawn = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                drawn += qAlpha(image.pixel(x, y)) > 0;
        QVERIFY2((drawn > 0) == ring, qPrintable(QString::number(drawn)));
        // The ring is all there is: the disc's middle stays clear.
        QCOMPARE(qAlpha(image.pixel(kSide / 2, kSide / 2)), 0);
    }

    // The date ring shows the calendar's day and month length.
    void dateRingFollowsTheCalendar()
    {
        m_clock.setWall(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 30)));
        auto face = makeFace(true);
        face->setActive(true);
        QCOMPARE(face->date().shownDate(), QDate(2024, 2, 29));
    }
};

TEMPELO_TEST_MAIN(TestFantasyClockFace)

} // namespace tst_FantasyClockFace

#include "tst_FantasyClockFace.moc"
