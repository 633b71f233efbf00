/*
 * Tests the bend clock face and what surrounds it: window size, pinch, frame planning, partial
 * repaints, the date, the bell and the drawn picture. A fake clock stands in for the time, so a
 * test moves time by advancing that clock and then calls the scheduler's wake() or a timer's
 * handler itself. Settings and the active-alarms flag are global, so init() puts them back to a
 * known state before each test. Pictures are judged either by counting pixels of a colour near a
 * point or by comparing whole images.
 */
#include "FacePictures.h"
#include "ProgramProcess.h"
#include "TestMain.h"

#include "clocks/ClockFaces.h"
#include "clocks/bend/BendAlarmView.h"
#include "clocks/bend/BendClockFace.h"
#include "clocks/bend/BendDateView.h"
#include "clocks/bend/BendHands.h"
#include "clocks/face/AlarmsDrawKit.h"
#include "clocks/face/ClockViewController.h"
#include "clocks/face/ClockWindow.h"
#include "clocks/face/FaceTime.h"
#include "clocks/face/FrameScheduler.h"
#include "core/ActiveAlarms.h"
#include "core/ClockNotifications.h"
#include "core/Globals.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "settings/AnalogClockPreferences.h"
#include "settings/BendClockPreferences.h"

#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace tst_BendClockFace {

using B = BendClockPreferences;

namespace {
constexpr int kSide = 400;

QImage render(BendClockFace &face)
{
    return tempelo_test::renderFace(face);
}

// Pixels in a small square around `c` that pass `test`.
int around(const QImage &image, const QPointF &c, int radius, bool (*test)(QRgb))
{
    int n = 0;
    // The square has 2 * radius + 1 pixels a side, so radius 2 looks at 25 of them. contains()
    // comes first, so pixel() is not asked for a point outside the image.
    for (int y = int(c.y()) - radius; y <= int(c.y()) + radius; ++y)
        for (int x = int(c.x()) - radius; x <= int(c.x()) + radius; ++x)
            n += image.rect().contains(x, y) && test(image.pixel(x, y));
    return n;
}

// Demands a clear lead of one channel over both others, so white, grey and black do not count as
// red, however bright they are.
bool reddish(QRgb c) { return qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60; }
bool whitish(QRgb c) { return qRed(c) > 150 && qGreen(c) > 150 && qBlue(c) > 150; }
bool greenish(QRgb c) { return qGreen(c) > qRed(c) + 60 && qGreen(c) > qBlue(c) + 60; }
bool clear(QRgb c) { return qAlpha(c) == 0; }
// The alpha test matters: a fully clear pixel also has zero in its colour channels and would
// otherwise pass as black.
bool blackish(QRgb c) { return qAlpha(c) > 200 && qRed(c) < 30 && qGreen(c) < 30 && qBlue(c) < 30; }

// Counts the paints a widget gets from the event loop.
class PaintCounter : public QObject
{
public:
    // The counter only listens in on the widget and does not own it. Qt drops the filter by itself
    // when the counter is destroyed first.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    operator int() const { return m_paints; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Returning false hands the event on, so the widget still paints as usual while it is
        // counted.
        m_paints += event->type() == QEvent::Paint;
        return false;
    }

private:
    int m_paints = 0;
};
} // namespace

class TestBendClockFace : public QObject
{
    Q_OBJECT
    FakeClock m_clock;

private slots:
    // Qt Test calls this before each test and before each data row, so a row cannot see what the
    // row before it changed.
    void init()
    {
        // Loaded now, not by the first write, which would post every group;
        // never saved, so no test sees another's settings.
        B::live().resetToInitialState();
        B::loadFromDefaults();
        B::setIsLoaded(false);
        // drawsEveryPart() relies on this reading; tests that need another moment set the clock
        // again before they make their face.
        m_clock.setWall(QDateTime(QDate(2025, 3, 5), QTime(10, 10, 30, 500)));
        Clock::setCurrent(&m_clock);
        hasActiveAlarms = false;
    }
    void cleanup()
    {
        // The global pointer must not outlive m_clock, which is a member of this object.
        Clock::setCurrent(nullptr);
        hasActiveAlarms = false;
    }

    void windowSize_data()
    {
        QTest::addColumn<double>("clockSize");
        QTest::addColumn<QList<int>>("heights");
        QTest::addColumn<QSize>("size");
        // The side is the given percentage of the screen height less 40: 900 * 0.5 - 40 = 410.
        // With several screens the lowest height counts, so the next row has 768 * 0.5 - 40 = 344.
        QTest::newRow("default on 900") << 50.0 << QList<int>{900} << QSize(410, 410);
        QTest::newRow("smallest screen") << 50.0 << QList<int>{1080, 768} << QSize(344, 344);
        QTest::newRow("above 100 counts as 100") << 120.0 << QList<int>{900} << QSize(860, 860);
        QTest::newRow("not a number") << qQNaN() << QList<int>{900} << QSize();
        QTest::newRow("infinite") << qInf() << QList<int>{900} << QSize();
        QTest::newRow("no screen") << 50.0 << QList<int>{} << QSize();
    }
    void windowSize()
    {
        QFETCH(double, clockSize);
        QFETCH(QList<int>, heights);
        QFETCH(QSize, size);
        const QSize got = ClockViewController::sizeFor(ClockType::Bend, clockSize, heights);
        // The rows that expect no size accept whatever QSize calls empty, not one particular
        // value.
        if (size.isEmpty())
            QVERIFY(got.isEmpty());
        else
            QCOMPARE(got, size);
    }

    // A size that is no number leaves the window as it stands.
    void nonFiniteSizeKeepsTheWindow()
    {
        QWidget window;
        window.setGeometry(100, 100, 300, 300);
        ClockViewController controller(&window, ClockType::Bend);
        controller.viewWillAppear();
        // This goes through the general write(), as the controller listens between
        // viewWillAppear() and viewWillDisappear().
        B::live().write(B::ClockSize, qQNaN());
        QCOMPARE(window.geometry(), QRect(100, 100, 300, 300));
        // A usable size afterwards must resize the window. That shows the controller was
        // listening, and that the check above did not pass merely because nothing was connected.
        B::setClockSize(50);
        QCOMPARE(window.size(), ClockViewController::sizeOnScreens(ClockType::Bend));
        QVERIFY(!window.size().isEmpty());
        controller.viewWillDisappear();
    }

    void pinchBounds_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("m");
        QTest::addColumn<double>("result");
        // The size is scaled by 1 + m and then held at the bound: 94 * 1.1 = 103.4 stops at 95,
        // and in the third row 16 * 0.5 = 8 stops at 15.
        QTest::newRow("out from 94 stops at 95") << 94.0 << 0.1 << 95.0;
        QTest::newRow("out from 95 stays") << 95.0 << 0.1 << 95.0;
        QTest::newRow("in from 16 stops at 15") << 16.0 << -0.5 << 15.0;
        QTest::newRow("in from 50") << 50.0 << -0.2 << 40.0;
        // Stored elsewhere; the live setting holds them clamped.
        QTest::newRow("120 does not grow") << 120.0 << 0.1 << 120.0;
        // A size beyond a bound is not pulled to it first: 120 * 0.5 = 60, where starting from 95
        // would give 47.5. Moving further out, as in the rows either side, changes nothing.
        QTest::newRow("120 shrinks from itself") << 120.0 << -0.5 << 60.0;
        QTest::newRow("below 15 does not shrink") << 10.0 << -0.1 << 10.0;
    }
    // The bend window's pinch writes the bend size alone and resizes the
    // window from it.
    void pinchBounds()
    {
        QFETCH(double, size);
        QFETCH(double, m);
        QFETCH(double, result);
        bool changed = false;
        QCOMPARE(ClockWindow::pinchedSize(size, m, &changed), result);
        // For these rows the pure calculation is all there is to check; the window part below
        // needs a size that the setting can hold.
        if (size < minimumClockSize || size > maximumClockSize)
            return;
        // The window comes back as a raw pointer that the caller owns, so it is wrapped at once
        // and freed on an early return too.
        std::unique_ptr<ClockWindow> window(ClockFaces::makeWindow(ClockType::Bend));
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("bendWindow"));
        // Remembered so that the end of the test can show that a pinch on this window leaves the
        // analog clock's size alone.
        const double analogSize = AnalogClockPreferences::clockSize();
        B::setClockSize(size);
        // A hover waiting on the bell ends with any pinch, a change or not.
        auto *face = qobject_cast<BendClockFace *>(window->face());
        QVERIFY(face);
        const QSizeF faceSize(face->side(), face->side());
        face->alarm().pointerMoved(face->alarm().bellAreaFor(faceSize).center(), faceSize);
        // The hover has to be pending before the pinch, or the check after it would prove nothing.
        QVERIFY(face->alarm().hoverPending());
        window->pinch(m);
        QVERIFY(!face->alarm().hoverPending());
        QCOMPARE(B::clockSize(), result);
        QCOMPARE(AnalogClockPreferences::clockSize(), analogSize);
        QCOMPARE(window->size(), ClockViewController::sizeOnScreens(ClockType::Bend));
    }

    // The seconds wake at most 25 times a second and repaint a strip of the
    // face; hidden, nothing is planned.
    void framesFollowTheSeconds()
    {
        BendClockFace face;
        face.resize(410, 410);
        face.setActive(true);
        const std::int64_t now = face.time().now();
        const std::int64_t next = face.scheduler().nextWakeNs();
        // 40 ms is the frame length at 25 frames a second, so the next wake may come no sooner
        // than that.
        QVERIFY(next - now >= 40'000'000 && next - now <= 60'000'000);
        int wakes = 0;
        // Each round moves the clock exactly to the planned wake and lets the scheduler plan the
        // next one. Steps of 40 ms give 24 wakes within the second and steps of 60 ms give 16,
        // both inside the bounds below.
        for (std::int64_t t = now; t < now + kSecond; t = face.scheduler().nextWakeNs(), ++wakes) {
            m_clock.advance(std::chrono::nanoseconds(face.scheduler().nextWakeNs() - face.time().now()));
            face.scheduler().wake(face.time().now());
        }
        QVERIFY2(wakes >= 15 && wakes <= 25, qPrintable(QString::number(wakes)));

        B::setSecondsShow(false);
        // Posted by hand, because no event loop runs between the change of the setting and the
        // check.
        NotificationCenter::defaultCenter().post(QString(notificationBendHands));
        QVERIFY(face.scheduler().nextWakeNs() - face.time().now() > kSecond);

        face.setActive(false);
        QCOMPARE(face.scheduler().nextWakeNs(), kNever);
        QVERIFY(!face.date().isRunning());
        QVERIFY(!face.date().hourTimerActive());
        // Showing the seconds again while the face is inactive must not bring the planning back to
        // life.
        B::setSecondsShow(true);
        NotificationCenter::defaultCenter().post(QString(notificationBendHands));
        QCOMPARE(face.scheduler().nextWakeNs(), kNever);
    }

    // Repainting only what the hands name as changed, frame after frame,
    // gives the same picture as painting the whole face: no trail is left.
    void partialRepaintsLeaveNoTrail()
    {
        // The first 39 steps of 40 ms lead to 10:59:58.86, and the first long gap of 1.3 s then
        // lands at 11:00:00.16, so the full hour is crossed in one jump.
        m_clock.setWall(QDateTime(QDate(2025, 3, 5), QTime(10, 59, 57, 300)));
        // Wide strokes cover more of the face, so a strip worked out too narrow leaves pixels
        // behind that the comparison can find.
        B::setHoursAndMinutesWidth(150);
        B::setSecondsWidth(150);
        BendClockFace face;
        face.resize(410, 410);
        face.setActive(true);
        QImage screen = render(face);
        // Both hand parts are followed, each with its own time of last drawing, because the strip
        // to repaint depends on how far that part moved since then.
        BendHandPart *parts[] = {&face.hand(BendHandPart::Stroke::HoursAndMinutes),
                                 &face.hand(BendHandPart::Stroke::Seconds)};
        for (BendHandPart *part : parts)
            part->drawnNs = face.time().now();
        QRectF rects[FramePart::kMaxRects];
        for (int step = 0; step < 160; ++step) {
            // Frames, then a few longer gaps across the full hour.
            m_clock.advance(std::chrono::milliseconds(step % 40 == 39 ? 1'300 : 40));
            const std::int64_t now = face.time().now();
            QRegion changed;
            for (BendHandPart *part : parts) {
                // Asks for what differs between the last drawn moment and now. The part fills the
                // array and returns how many entries count; the rest is left from earlier rounds
                // and must not be read.
                const int n = part->changedRects(part->drawnNs, now, rects);
                // toAlignedRect() rounds outwards, so pixels that an edge covers only in part are
                // repainted as well.
                for (int i = 0; i < n; ++i)
                    changed += rects[i].toAlignedRect();
                part->drawnNs = now;
            }
            const QImage truth = render(face);
            QPainter p(&screen);
            // Source mode replaces pixels, clear ones included. Normal blending would keep an old
            // hand showing wherever the new picture is transparent.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            for (const QRect &r : changed)
                p.drawImage(r, truth, r);
            p.end();
            // If the strips spanned the whole face, the copy would be a full repaint and the
            // comparison would be true by itself.
            QVERIFY2(changed.boundingRect().width() * changed.boundingRect().height() < 410 * 410,
                     qPrintable(QString::number(step)));
            // A trail stays on the screen until a later strip happens to cover it, so comparing
            // the whole picture at intervals is enough to see one build up.
            if (step % 20 == 19 || step == 159)
                QVERIFY2(screen == truth, qPrintable(QString::number(step)));
        }
        face.setActive(false);
    }

    // Each of the six hand settings shows on the face at its next frame, in
    // every order: a curve shown again while the other is hidden (nothing
    // moves then, so no frame of the hands comes by itself), one hidden
    // while the other already is, a colour or width changed while the other
    // curve is hidden. The face on the screen is compared with a face made
    // afresh with the settings it should show.
    void handSettingsShowAtTheNextFrame_data()
    {
        QTest::addColumn<bool>("hoursBefore");
        QTest::addColumn<bool>("secondsBefore");
        QTest::addColumn<int>("setting");
        QTest::addColumn<QVariant>("value");
        // The values travel as QVariant because one column has to carry flags, colours and widths;
        // the test picks the matching setter from the kind of the setting.
        const QVariant on = true, off = false, green = QColor(Qt::green), wide = 150.0;
        QTest::newRow("seconds shown, both were hidden") << false << false << int(B::SecondsShow) << on;
        QTest::newRow("hours shown, both were hidden") << false << false << int(B::HoursAndMinutesShow) << on;
        QTest::newRow("seconds hidden, hours already hidden") << false << true << int(B::SecondsShow) << off;
        QTest::newRow("hours hidden, seconds already hidden") << true << false << int(B::HoursAndMinutesShow) << off;
        QTest::newRow("seconds hidden, hours shown") << true << true << int(B::SecondsShow) << off;
        QTest::newRow("hours hidden, seconds shown") << true << true << int(B::HoursAndMinutesShow) << off;
        QTest::newRow("hours colour, seconds hidden") << true << false << int(B::HoursAndMinutesColor) << green;
        QTest::newRow("hours width, seconds hidden") << true << false << int(B::HoursAndMinutesWidth) << wide;
        QTest::newRow("seconds colour, hours hidden") << false << true << int(B::SecondsColor) << green;
        QTest::newRow("seconds width, hours hidden") << false << true << int(B::SecondsWidth) << wide;
    }
    void handSettingsShowAtTheNextFrame()
    {
        QFETCH(bool, hoursBefore);
        QFETCH(bool, secondsBefore);
        QFETCH(int, setting);
        QFETCH(QVariant, value);
        B::setHoursAndMinutesShow(hoursBefore);
        B::setSecondsShow(secondsBefore);
        BendClockFace face;
        face.resize(410, 410);
        face.setActive(true);
        // A failing check returns from the function at once. The guard still deactivates the face,
        // and it does so before the face is destroyed, as it was declared later.
        const auto stop = qScopeGuard([&face] { face.setActive(false); });
        PaintCounter paints(&face);
        face.show();
        QVERIFY(QTest::qWaitForWindowExposed(&face));
        QTRY_VERIFY(paints > 0);
        // A window with no compositor shows the face over black.
        const auto overBlack = [](const QImage &face) {
            // Screen grabs are converted to this format without alpha as well, so the two images
            // can be compared directly.
            QImage shown(face.size(), QImage::Format_RGB32);
            shown.fill(Qt::black);
            // The painter is a temporary that ends with this statement, so the image is no longer
            // being painted on when it is returned.
            QPainter(&shown).drawImage(0, 0, face);
            return shown;
        };
        const auto onScreen = [&face] {
            return face.screen()->grabWindow(face.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage shownBefore = onScreen();
        // The starting picture must already be right, or a later match could not be put down to
        // the changed setting.
        QCOMPARE(shownBefore, overBlack(render(face)));

        // Read after the render() above, so a paint caused by that grab is not taken for the one
        // awaited below.
        const int before = paints;
        switch (B::live().setting(setting).kind) {
        case SettingKind::Flag: B::live().setFlag(setting, value.toBool()); break;
        case SettingKind::Colour: B::live().setColour(setting, value.value<QColor>()); break;
        default: B::live().setNumber(setting, value.toDouble()); break;
        }
        // Only the event loop paints: no grab here, which would lay the
        // hands out itself.
        QTRY_VERIFY_WITH_TIMEOUT(paints > before, tempelo_test::stretched(5000));
        // The fake clock stands still, so the new face shows the same hand positions and can
        // differ only through what the first face failed to pick up.
        BendClockFace fresh;
        fresh.resize(face.size());
        const QImage wanted = overBlack(render(fresh));
        // Tried repeatedly, since the paint event may be counted before its result has reached the
        // screen.
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(), wanted, tempelo_test::stretched(5000));
        // Guards the test itself: if the setting made no visible difference, the comparison above
        // would pass without any repaint.
        QVERIFY2(wanted != shownBefore, "the change shows nothing to look for");
    }

    // Minute 0 redraws the date once, at the hour, not on every frame.
    void dateRedrawsOnceAtTheHour()
    {
        m_clock.setWall(QDateTime(QDate(2025, 3, 5), QTime(10, 59, 58)));
        BendClockFace face;
        face.resize(410, 410);
        face.setActive(true);
        QVERIFY(face.date().hourTimerActive());
        // Two seconds remain until 11:00 and the timer aims 1 ms past it, which makes 2001 ms,
        // give or take 2.
        QVERIFY(std::abs(face.date().hourTimerInterval() - 2001) <= 2);
        QSignalSpy redraws(&face.date(), &StaticPart::needsDisplay);
        // 1550 frames of 40 ms are 62 s, from 10:59:58 to 11:01:00, so the whole of minute 0 goes
        // by.
        for (int i = 0; i < 62 * 25; ++i) {
            m_clock.advance(std::chrono::milliseconds(40));
            face.scheduler().wake(face.time().now());
        }
        QCOMPARE(redraws.count(), 0);
        // Called directly, as moving the fake clock does not fire a timer. It redraws and sets the
        // timer anew: from 11:01:00 the next hour is 3,540,000 ms away.
        face.date().hourStruck();
        QCOMPARE(redraws.count(), 1);
        QVERIFY(std::abs(face.date().hourTimerInterval() - 3'600'000 + 60'000) <= 2'000);
        face.setActive(false);
    }

    // At midnight the page turns once, whichever timer comes first.
    void dateTurnsOnceAtMidnight_data()
    {
        QTest::addColumn<bool>("hourFirst");
        QTest::newRow("hour timer first") << true;
        QTest::newRow("midnight timer first") << false;
    }
    void dateTurnsOnceAtMidnight()
    {
        QFETCH(bool, hourFirst);
        m_clock.setWall(QDateTime(QDate(2025, 3, 5), QTime(23, 59, 59, 500)));
        BendClockFace face;
        face.resize(410, 410);
        face.setActive(true);
        QCOMPARE(face.date().shownDate(), QDate(2025, 3, 5));
        QSignalSpy redraws(&face.date(), &StaticPart::needsDisplay);
        // Lands at 00:00:00.001 on the next day, just past midnight.
        m_clock.advance(std::chrono::milliseconds(501));
        if (hourFirst) {
            face.date().hourStruck();
            // The qualified name runs the base class's own start(), whether or not the view
            // overrides it. The second of the two calls must find the new day already shown and
            // ask for no further redraw.
            face.date().DatePart::start();
        } else {
            face.date().DatePart::start();
            face.date().hourStruck();
        }
        QCOMPARE(face.date().shownDate(), QDate(2025, 3, 6));
        QCOMPARE(redraws.count(), 1);
        face.setActive(false);
    }

    // The composed layer is made once; frames never compose it again.
    void layerComposedOnlyOnChanges()
    {
        BendClockFace face;
        face.resize(410, 410);
        face.setActive(true);
        render(face);
        // The count rises when a picture is rendered with no valid layer, so the first render()
        // makes it 1 and the 50 frames below must leave it there.
        QCOMPARE(face.layerRenders(), 1);
        for (int i = 0; i < 50; ++i) {
            m_clock.advance(std::chrono::milliseconds(40));
            face.scheduler().wake(face.time().now());
            render(face);
        }
        QCOMPARE(face.layerRenders(), 1);
        // A change to the ticks makes the layer stale; the next render() composes it once more.
        B::setTicksColor(Qt::green);
        render(face);
        QCOMPARE(face.layerRenders(), 2);
        face.setActive(false);
    }

    // Every part shows where it belongs at 10:10:30.5.
    void drawsEveryPart()
    {
        B::setHoursAndMinutesColor(Qt::green);
        // Broad strokes give the small sampling squares enough coloured pixels to count.
        B::setHoursAndMinutesWidth(300);
        B::setSecondsWidth(300);
        hasActiveAlarms = true;
        NotificationCenter::defaultCenter().post(QString(notificationBendRedrawAlarms938457));
        BendClockFace face;
        face.resize(kSide, kSide);
        face.setActive(true);
        const QImage image = render(face);
        // The sampling points come from the same geometry functions and the same moment as the
        // face, so they follow the hands if the time in init() changes.
        const BendHands::Angles a = BendHands::anglesAt(face.time().now());
        // The stroke from its hour tip (near the minute tip the seconds curve
        // lies over it), the seconds ring nearly straight down.
        const BendHands::Curve stroke = BendHands::hoursAndMinutesCurve(kSide, a);
        QVERIFY(around(image, stroke.p0, 2, greenish) > 4);
        // Radius 1 gives nine pixels, so more than half of them must be green at the middle of the
        // curve.
        QVERIFY(around(image, stroke.at(0.5), 1, greenish) > 4);
        const QRectF ring = BendHands::ringRect(kSide, a);
        QVERIFY(around(image, QPointF(ring.left() + 1, ring.center().y()), 2, reddish) > 2);
        QVERIFY(around(image, ring.center(), 1, blackish) > 0); // a ring, not a disc
        // The black round body, its white border, the corners clear.
        QVERIFY(blackish(image.pixel(100, 250)));
        QVERIFY(clear(image.pixel(2, 2)));
        QVERIFY(around(image, QPointF(200, 1), 1, whitish) > 0);
        // The bell inside its area.
        const QRectF bell = face.alarm().bellAreaFor(QSizeF(kSide, kSide));
        // bellArea() lists this area measured from the bottom, with y 187 and height 22. Measured
        // from the top that is 400 - 187 - 22 = 191.
        QVERIFY(std::abs(bell.top() - 191) < 0.01 && std::abs(bell.left() - 91) < 0.01);
        QVERIFY(around(image, bell.center(), 5, whitish) > 10);
        face.setActive(false);
    }

    void bellArea_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<QRectF>("area");
        // The area scales with the width: 300 is three quarters of 400, so 91 becomes 68.25 and
        // 187 becomes 140.25.
        QTest::newRow("300") << 300.0 << QRectF(68.25, 140.25, 21.0, 16.5);
        QTest::newRow("400") << 400.0 << QRectF(91, 187, 28, 22);
    }
    void bellArea()
    {
        QFETCH(double, width);
        QFETCH(QRectF, area);
        const QRectF up = AlarmIndicator::kitBellAreaUp(width);
        QVERIFY(std::abs(up.x() - area.x()) < 0.01 && std::abs(up.y() - area.y()) < 0.01);
        QVERIFY(std::abs(up.width() - area.width()) < 0.01 && std::abs(up.height() - area.height()) < 0.01);
        const double scale = width / AlarmsDrawKit::canvasSize.width();
        // The drawn bell, scaled from its canvas to this width, must lie wholly inside the area
        // that reacts to the pointer.
        QVERIFY(up.contains(QRectF(AlarmsDrawKit::bellBox.topLeft() * scale, AlarmsDrawKit::bellBox.size() * scale)));
    }

    // Day line "ddd dd", the month in full, the year; each line on its own.
    void dateLines()
    {
        // Day and month names follow the default locale, so it is fixed here and the result does
        // not depend on the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QCOMPARE(BendDateView::dayText(QDate(2025, 3, 5)), QStringLiteral("Wed 05"));
        QCOMPARE(BendDateView::monthText(QDate(2025, 3, 5)), QStringLiteral("March"));
        QLocale::setDefault(QLocale::c());
        B::setDateDayColor(Qt::red);
        // With the month and year off, the day line is the only text left, and a stray pixel
        // elsewhere shows that a hidden line was drawn.
        B::setDateShowMonth(false);
        B::setDateShowYear(false);
        BendClockFace face;
        face.resize(450, 450);
        QImage image(450, 450, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        // Only the date part draws, onto a clear image, so each pixel that is not clear belongs to
        // it.
        face.date().draw(p, QSizeF(450, 450));
        p.end();
        int day = 0, elsewhere = 0;
        // Image rows count from the top. The box starts 192 above the bottom and is 70 high, so
        // its first row is 450 - 262 = 188.
        for (int y = 0; y < 450; ++y)
            for (int x = 0; x < 450; ++x) {
                if (qAlpha(image.pixel(x, y)) == 0)
                    continue;
                // The day box (230, 192, 200, 70) measured from the bottom.
                if (QRect(230, 450 - 262, 200, 70).contains(x, y))
                    day += reddish(image.pixel(x, y));
                else
                    ++elsewhere;
            }
        QVERIFY(day > 20);
        QCOMPARE(elsewhere, 0);
    }
};

TEMPELO_TEST_MAIN(TestBendClockFace)

} // namespace tst_BendClockFace

#include "tst_BendClockFace.moc"
