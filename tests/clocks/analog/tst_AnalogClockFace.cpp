/*
 * Tests the analog clock from its sizing arithmetic up to whole windows, with a clock that moves
 * only when a test advances it. Most cases set preferences, make a face active and then read
 * pixels, render counts or the scheduler's next wake. Pictures come by two ways, drawn from
 * nothing for a given time or through the widget's own painting, and the two must agree. Settings
 * and notifications are shared by the whole process, so init resets the preferences before each
 * case and later cases check that windows and controllers stop listening.
 */
#include "TestMain.h"

#include "clocks/analog/AnalogClockFace.h"
#include "clocks/analog/AnalogClockTicks.h"
#include "clocks/face/ClockViewController.h"
#include "clocks/analog/AnalogDateView.h"
#include "clocks/analog/AnalogHandPart.h"
#include "clocks/analog/AnalogNumbers.h"
#include "clocks/face/FrameScheduler.h"
#include "clocks/face/ClockWindow.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "settings/AnalogClockPreferences.h"
#include "settings/ClockTypeSettings.h"

#include <QPainter>
#include <QScopeGuard>
#include <QWheelEvent>
#include <QWindow>
#include <QSignalSpy>

namespace tst_AnalogClockFace {

using P = AnalogClockPreferences;

namespace {
// Observers are found by the exact string, so the odd spellings have to stay as they are; a
// corrected name would count observers of nothing.
const QStringList kNotifications{
    "notificationRedrawBackground03782", "notificationRedrawAnalogTicks", "notificationRedrawNumbers943875",
    "notificationRedrawDate87346876",    "notificationRedrawAlarms938457", "notificationRedrawAanlogHands"};

// The picture drawn from nothing: all parts at the clock's present time, on transparency, without
// the widget's paint event. The frames of the widget are measured against it.
QImage render(AnalogClockFace &face)
{
    QImage image(face.side(), face.side(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    face.renderAt(p, face.time().now());
    return image;
}

// The margin of 30 keeps greys and whites out of the red and blue tests, and no colour can pass
// both of those.
bool reddish(QRgb c) { return qRed(c) > qGreen(c) + 30 && qRed(c) > qBlue(c) + 30; }
bool whitish(QRgb c) { return qRed(c) > 150 && qGreen(c) > 150 && qBlue(c) > 150; }
bool bluish(QRgb c) { return qBlue(c) > qRed(c) + 30 && qBlue(c) > qGreen(c) + 30; }

// Pixels of the tick ring between two angles (degrees clockwise from 12
// o'clock) that pass `test`; the ring runs 3.8 % inside the edge of the face.
int ringPixels(const QImage &image, double from, double to, bool (*test)(QRgb))
{
    // For an image 400 wide the middle is 200 and the ring's radius 0.462 * 400 = 184.8.
    const double c = image.width() / 2.0, r = (0.5 - 0.038) * image.width();
    int count = 0;
    for (double a = from; a <= to; a += 0.5) {
        // Image y grows downwards, hence the minus: 0 degrees gives (0, -1), straight up, and 90
        // gives (1, 0), to the right.
        const QPointF dir(std::sin(qDegreesToRadians(a)), -std::cos(qDegreesToRadians(a)));
        // Eleven samples across the ring at each half degree. The result counts samples, so 10 to
        // 80 degrees can give at most 141 * 11 = 1551.
        for (double d = r - 5; d <= r + 5; d += 1)
            count += test(image.pixel((QPointF(c, c) + dir * d).toPoint()));
    }
    return count;
}
} // namespace

// The cases share one fake clock as well as the process-wide preferences. A new case can count on
// the state init leaves and needs to undo only what init does not reset.
class TestAnalogClockFace : public QObject
{
    Q_OBJECT
    FakeClock m_clock;

private slots:
    void init()
    {
        P::live().resetToInitialState();
        P::setIsLoaded(false); // settings written here are never saved
        // Fifteen seconds past the minute puts the seconds hand at 3 o'clock and a once-a-minute
        // ring at a quarter; several pixel checks below depend on it.
        m_clock.setWall(QDateTime(QDate(2025, 3, 5), QTime(10, 8, 15)));
        Clock::setCurrent(&m_clock);
    }
    // The fake clock is a member of this object, so the global pointer to it is dropped after each
    // case, failed ones included.
    void cleanup() { Clock::setCurrent(nullptr); }

    // Ctrl + wheel spun over a large face made its images again at each
    // step, which on a very large screen took longer than the steps came.
    // The window follows every step (a paint between them, as when the
    // program is free); the images are made once, at the size the steps
    // end at, when they pause, and then show as made there afresh.
    void wheelBurstMakesTheFaceOnceItSettles()
    {
        ClockTypeSettings::setClockSize(ClockType::Analog, 40);
        auto *face = new AnalogClockFace;
        ClockWindow window(ClockType::Analog, face);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // repaint() paints before it returns, so the images exist when the count is read.
        window.repaint();
        const int made = face->background().renderCount();
        QVERIFY(made > 0);
        const QPointF middle = QRectF(window.rect()).center();
        for (int step = 0; step < 10; ++step) {
            // An angle delta of 120 is one notch of an ordinary wheel.
            QWheelEvent wheel(middle, window.mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            // Sent directly, without a turn of the event loop, so no timer that waits for a pause
            // can fire between the steps. That is why the count can be compared exactly after the
            // loop.
            QApplication::sendEvent(&window, &wheel);
            QCOMPARE(window.size(), ClockViewController::sizeOnScreens(ClockType::Analog));
            window.repaint();
        }
        QCOMPARE(face->background().renderCount(), made);
        // Turns the event loop until the pause is noticed. One more rendering, not ten, is the
        // point of the case.
        QTRY_COMPARE(face->background().renderCount(), made + 1);
        const QImage settled = render(*face);
        // Forces the images to be made again at the same size. An equal picture shows that the
        // settled one was not merely the old images stretched, and the final count that this
        // second making took place.
        NotificationCenter::defaultCenter().post(QStringLiteral("notificationRedrawBackground03782"));
        QCOMPARE(render(*face), settled);
        QCOMPARE(face->background().renderCount(), made + 2);
    }

    void pinchBounds_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("m");
        QTest::addColumn<double>("result");
        QTest::addColumn<bool>("changed");
        // The factor is 1 + m: 90 * 1.1 = 99 is cut to 95, and in the next row 20 * 0.5 = 10 is
        // raised to 15.
        QTest::newRow("spread capped") << 90.0 << 0.1 << 95.0 << true;
        QTest::newRow("close capped") << 20.0 << -0.5 << 15.0 << true;
        // The size stays at 95 and is still reported as changed; the flag tells that the gesture
        // was accepted, not that the number differs.
        QTest::newRow("at the top still counts") << 95.0 << 0.1 << 95.0 << true;
        QTest::newRow("above the top ignores spreading") << 100.0 << 0.1 << 100.0 << false;
        QTest::newRow("below the bottom ignores closing") << 10.0 << -0.1 << 10.0 << false;
        // 10 * 1.2 = 12 is kept though it is under the minimum of 15, so a size set out of range
        // moves back gradually instead of jumping.
        QTest::newRow("below the bottom may grow") << 10.0 << 0.2 << 12.0 << true;
    }
    void pinchBounds()
    {
        QFETCH(double, size);
        QFETCH(double, m);
        QFETCH(double, result);
        QFETCH(bool, changed);
        // Starts as false, so the rows that expect true show that the function really writes it.
        bool did = false;
        QCOMPARE(ClockWindow::pinchedSize(size, m, &did), result);
        QCOMPARE(did, changed);
    }

    void dragHitTest_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("hits");
        QTest::newRow("centre") << QPointF(200, 200) << true;
        QTest::newRow("corner") << QPointF(10, 10) << false;
        // The circle has radius 200 around (200, 200). This point is 199.5 away and hits; the next
        // is at exactly 200 and does not, so the edge itself is outside.
        QTest::newRow("just inside the top") << QPointF(200, 0.5) << true;
        QTest::newRow("on the circle") << QPointF(200, 0) << false;
        QTest::newRow("right edge outside") << QPointF(399.9, 399.9) << false;
    }
    void dragHitTest()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, hits);
        QCOMPARE(ClockWindow::hitsFace(point, QSizeF(400, 400)), hits);
    }

    void windowSide_data()
    {
        QTest::addColumn<double>("clockSize");
        QTest::addColumn<QList<int>>("heights");
        QTest::addColumn<int>("side");
        // The sides here follow height * size / 100 - 40: 900 * 0.5 - 40 = 410, and 900 * 0.15 -
        // 40 = 95 for the smallest size.
        QTest::newRow("default") << 50.0 << QList<int>{900} << 410;
        QTest::newRow("above 100 counts as 100") << 120.0 << QList<int>{900} << 860;
        QTest::newRow("smallest screen wins") << 50.0 << QList<int>{1080, 900} << 410;
        QTest::newRow("smallest size") << 15.0 << QList<int>{900} << 95;
        // Without a screen there is no height to take the least of, and the side is 0, not below
        // it.
        QTest::newRow("no screen") << 50.0 << QList<int>{} << 0;
    }
    void windowSide()
    {
        QFETCH(double, clockSize);
        QFETCH(QList<int>, heights);
        QFETCH(int, side);
        QCOMPARE(ClockViewController::sideFor(clockSize, heights), side);
    }

    // Re-sizing around a stored centre never creeps, whatever the rounding.
    void resizeKeepsTheCentre()
    {
        QWidget window;
        window.setGeometry(100, 100, 410, 410);
        ClockViewController controller(&window, ClockType::Analog);
        controller.viewWillAppear();
        // Each post makes the controller fit the window again. If it took the centre from the
        // rounded geometry each time, an error of half a pixel could add up over the five rounds.
        for (int i = 0; i < 5; ++i)
            NotificationCenter::defaultCenter().post("notificationRedrawBackground03782");
        const QRect g = window.geometry();
        QCOMPARE(g.center(), QRect(100, 100, 410, 410).center());
        // From here the controller must no longer listen: the window gets another size, and the
        // same notification has to leave it alone.
        controller.viewWillDisappear();
        window.setGeometry(0, 0, 10, 10);
        NotificationCenter::defaultCenter().post("notificationRedrawBackground03782");
        QCOMPARE(window.geometry(), QRect(0, 0, 10, 10));
    }

    // A move by anyone else (a restore, the window manager) gives the centre
    // the next resizes keep.
    void resizeFollowsTheWindowsMoves()
    {
        QWidget window;
        window.setGeometry(0, 0, 410, 410);
        ClockViewController controller(&window, ClockType::Analog);
        controller.viewWillAppear();
        // Makes the controller fit the window around its first place, so the move that follows has
        // to replace a centre already in use.
        NotificationCenter::defaultCenter().post("notificationRedrawBackground03782");
        window.move(300, 200);
        const QPointF centre = QRectF(window.geometry()).center();
        // These sizes can give both odd and even sides. A window sits on whole pixels, so its true
        // centre may be half a pixel off; each size is compared with the centre after the move,
        // not with the step before, so creeping would show.
        for (double size : {55.0, 57.5, 62.5, 50.0}) {
            const QSize before = window.size();
            P::setClockSize(size);
            // A window that was not resized would keep its centre anyway, and the check below
            // would then prove nothing.
            QVERIFY(window.size() != before);
            const QPointF shift = QRectF(window.geometry()).center() - centre;
            QVERIFY2(std::abs(shift.x()) <= 0.5 && std::abs(shift.y()) <= 0.5,
                     qPrintable(QString("%1, %2").arg(shift.x()).arg(shift.y())));
        }
        controller.viewWillDisappear();
    }

    void numeralPlacement_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("ticks");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("outerEdge");
        // The outer edge of the label along its axis meets the outline.
        QTest::newRow("12 with ring") << 0 << true << 100.2 << 157.0845;
        // The index runs anticlockwise from 12, so 3 o'clock is 9 and 9 o'clock is 3.
        QTest::newRow("3 with ring") << 9 << true << 100.2 << 157.0845;
        // Without the ring the numerals move out by 24 pixels, 6 % of the side of 400.
        QTest::newRow("6 without ring") << 6 << false << 100.2 << 181.0845;
        // A radius of 0 makes the outline a square. On an axis it lies as far out as the rounded
        // one, so the expected edge is the same.
        QTest::newRow("9 on a square") << 3 << true << 0.0 << 157.0845;
    }
    void numeralPlacement()
    {
        QFETCH(int, index);
        QFETCH(bool, ticks);
        QFETCH(double, radius);
        QFETCH(double, outerEdge);
        const QSizeF label(20, 30);
        const QPointF c = AnalogNumbers::labelCentre(index, 400, ticks, radius, label);
        // The centre is an offset from the middle of the face, and on an axis one of its
        // coordinates is zero but for rounding, which the 1e-6 lets through. Only the label's half
        // along the other is added: 15 of its height for 12, 10 of its width for 3. The sum is an
        // edge for numerals on an axis only.
        const double edge = std::abs(c.x()) + (std::abs(c.x()) > 1e-6 ? label.width() / 2 : 0)
                            + std::abs(c.y()) + (std::abs(c.y()) > 1e-6 ? label.height() / 2 : 0);
        QVERIFY2(std::abs(edge - outerEdge) < 1e-3, qPrintable(QString::number(edge)));
    }

    void numeralsBetweenAxesSitFurtherOnASquare()
    {
        const double axis = AnalogNumbers::distanceToOutline(M_PI / 2, 157.08, 0);
        // Thirty degrees off the axis a square's side is 157.08 / cos 30 = about 181.4 away,
        // against 157.08 straight up.
        const double between = AnalogNumbers::distanceToOutline(M_PI / 2 + M_PI / 6, 157.08, 0);
        QVERIFY(between > axis);
    }

    void numeralSizeNeverDividesByZero_data()
    {
        QTest::addColumn<double>("setting");
        QTest::addColumn<double>("size");
        // The size is the side divided by 50 less the setting: 50 - 32 = 18 here, 50 - 40 = 10 in
        // the next row. From 50 on the divisor would be zero or negative, so it is held at 1,
        // which gives 400.
        QTest::newRow("default") << 32.0 << 400 / 18.0;
        QTest::newRow("40") << 40.0 << 40.0;
        QTest::newRow("50 clamps") << 50.0 << 400.0;
        QTest::newRow("80 clamps") << 80.0 << 400.0;
        // NaN fails each comparison, so it could slip through a plain clamp. It would fail the
        // test's own comparison too, so a NaN result cannot pass.
        QTest::newRow("nan is default") << std::nan("") << 400 / 18.0;
    }
    void numeralSizeNeverDividesByZero()
    {
        QFETCH(double, setting);
        QFETCH(double, size);
        QVERIFY(std::abs(AnalogNumbers::fontSize(400, setting) - size) < 1e-9);
    }

    void strayTickCodesDrawSomething()
    {
        // None of these four codes stands for a choice; the face has to draw with its fallbacks
        // and neither fail nor leave the ring empty.
        P::live().setCode(AnalogClockPreferences::TicksCount, 9);
        P::live().setCode(AnalogClockPreferences::TicksStyle, -4);
        P::live().setCode(AnalogClockPreferences::HandsStyle, 99);
        P::live().setCode(AnalogClockPreferences::TicksAnimate, 42);
        AnalogClockFace face;
        face.resize(300, 300);
        face.setActive(true);
        const QImage image = render(face);
        int marks = 0; // the row of marks at 12 o'clock, sixty lines as the fallback
        // Row 11 crosses the ring at the top of a face of 300: 150 - 0.462 * 300 = 11.4.
        for (int x = 0; x < 300; ++x)
            marks += qRed(image.pixel(x, 11)) > 100;
        QVERIFY2(marks > 5, qPrintable(QString::number(marks)));
        // An unknown animation code counts as no animation.
        QVERIFY(!face.ticks().hasProgress());
    }

    void cycleCompletionAndRestart()
    {
        AnalogClockFace face;
        face.resize(400, 400);
        face.setActive(true);
        // The hands are numbered hours 0, minutes 1, seconds 2.
        AnalogHandPart &seconds = face.hand(2);
        QVERIFY(seconds.isRunning());
        QSignalSpy ended(&seconds, &AnalogHandPart::cycleEnded);
        // A replaced cycle reports not finished and starts nothing itself.
        NotificationCenter::defaultCenter().post("notificationRedrawAanlogHands");
        // Exactly one signal: the new cycle must not announce itself, and the old one must not be
        // reported twice.
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0).at(0).toBool(), false);
        QVERIFY(seconds.isRunning());
        // A finished cycle restarts from the present time.
        m_clock.advance(std::chrono::seconds(45));
        // Ends the cycle by hand, since the fake clock moves without any timer firing.
        seconds.finishCycle();
        QCOMPARE(ended.count(), 2);
        QCOMPARE(ended.at(1).at(0).toBool(), true);
        QCOMPARE(seconds.cycle().startNs, face.time().now());
        QCOMPARE(seconds.cycle().durationSeconds(), 60.0);
        // Hidden, the end of a cycle restarts nothing.
        P::live().setFlag(AnalogClockPreferences::HandsSecondsShow, false);
        // Changing the flag is enough to stop the hand. The call after it stands for an end that
        // arrives late, which must not start the hand again.
        QVERIFY(!seconds.isRunning());
        seconds.finishCycle();
        QVERIFY(!seconds.isRunning());
    }

    void wakeUpsPerMinute_data()
    {
        QTest::addColumn<int>("secondsAnimation");
        QTest::addColumn<bool>("secondsShown");
        QTest::addColumn<int>("ticksAnimate");
        QTest::addColumn<int>("least");
        QTest::addColumn<int>("most");
        // 500 px face: the sweeping tip travels about 25 px a second.
        QTest::newRow("sweeping seconds") << 1 << true << 3 << 1200 << 1700;
        // A tick moves its tip about 28 px each second, in steps of a few pixels.
        QTest::newRow("ticking seconds") << 0 << true << 3 << 180 << 420;
        // The limits leave room for the slow hands, which still need a redraw now and then. The
        // next row allows more, for the ring that advances as well.
        QTest::newRow("no seconds hand") << 1 << false << 3 << 5 << 40;
        QTest::newRow("hour progress, no seconds") << 1 << false << 1 << 5 << 80;
    }
    // Plays one minute without waiting, jumping the fake clock from one event to the next and
    // counting the wakes that would have drawn a frame.
    void wakeUpsPerMinute()
    {
        QFETCH(int, secondsAnimation);
        QFETCH(bool, secondsShown);
        QFETCH(int, ticksAnimate);
        QFETCH(int, least);
        QFETCH(int, most);
        P::live().setCode(AnalogClockPreferences::HandsSecondAnimation, secondsAnimation);
        P::live().setFlag(AnalogClockPreferences::HandsSecondsShow, secondsShown);
        P::live().setCode(AnalogClockPreferences::TicksAnimate, ticksAnimate);
        AnalogClockFace face;
        face.resize(500, 500);
        face.setActive(true);
        FrameScheduler &s = face.scheduler();
        const std::int64_t start = face.time().now();
        std::int64_t now = start;
        int wakes = 0;
        while (true) {
            std::int64_t next = s.nextWakeNs();
            AnalogHandPart *ending = nullptr;
            for (int i = 0; i < 3; ++i) {
                // The next event is the earliest of the scheduler's wake and the ends of the
                // running cycles. A cycle that ends just when a wake is due goes first; two that
                // end together are taken in successive rounds, the second with an advance of zero.
                if (face.hand(i).isRunning() && face.hand(i).cycle().endNs() <= next) {
                    next = face.hand(i).cycle().endNs();
                    ending = &face.hand(i);
                }
            }
            // A scheduler with nothing to do reports the largest 64-bit value, so an idle face
            // leaves the loop here too.
            if (next > start + 60 * AnalogTime::kSecond)
                break;
            // The clock moves before anything is told of the event, because a restarted cycle
            // takes its start from the clock.
            m_clock.advance(std::chrono::nanoseconds(next - now));
            now = next;
            if (ending) {
                ending->finishCycle();
            } else {
                s.wake(now);
                // Only the scheduler's wakes count; the end of a cycle is not one of the frames
                // the limits are about.
                ++wakes;
            }
        }
        QVERIFY2(wakes >= least && wakes <= most, qPrintable(QString::number(wakes)));
    }

    // A frame copies the still image (all but the seconds hand) kept up one
    // changed area at a time; after the hands moved it must show the face
    // exactly as a picture drawn from nothing does.
    void framesMatchAFreshPicture_data()
    {
        QTest::addColumn<int>("ticksAnimate");
        QTest::addColumn<int>("advanceSeconds");
        // Code 3 is no ring; 0 turns it once a minute.
        QTest::newRow("a few seconds") << 3 << 3;
        QTest::newRow("under a minute") << 3 << 40;
        QTest::newRow("minutes") << 3 << 7 * 60;
        QTest::newRow("most of the hour") << 3 << 45 * 60;
        QTest::newRow("moving ring") << 0 << 40;
    }
    void framesMatchAFreshPicture()
    {
        QFETCH(int, ticksAnimate);
        QFETCH(int, advanceSeconds);
        P::live().setCode(AnalogClockPreferences::TicksAnimate, ticksAnimate);
        AnalogClockFace face;
        face.resize(400, 400);
        face.setActive(true);
        // Goes through the widget's own painting, and so through the still image it keeps. No
        // render flags are given, so nothing but the face lands on the transparent image.
        const auto frame = [&face] {
            QImage image(face.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            face.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
            return image;
        };
        QCOMPARE(frame(), render(face));
        frame(); // the still image as the window keeps it, not as the picture left it
        m_clock.advance(std::chrono::seconds(advanceSeconds));
        const std::int64_t now = face.time().now();
        // The scheduler is not woken here, so the moment each hand is drawn for is set directly,
        // and the ring's just after. The fake clock stands still, so the fresh picture below is
        // made for the same moment.
        for (int i = 0; i < 3; ++i)
            face.hand(i).drawnNs = now;
        face.ticks().drawnNs = now;
        const QImage moved = frame();
        // An area the still image failed to update, such as the place a hand has left, would show
        // up as a difference here.
        QCOMPARE(moved, render(face));
        // The picture leaves the frames as they were.
        QCOMPARE(frame(), moved);
    }

    void secondsTipWhereTheAngleSays()
    {
        AnalogClockFace face;
        face.resize(400, 400);
        face.setActive(true);
        const QPointF centre(200, 200);
        // Two positions, so that a hand that never moves cannot pass: 15 s is a quarter turn and
        // puts the probe near (380, 200), 20 s a third of a turn and near (356, 290).
        for (int step = 0; step < 2; ++step) {
            const QImage image = render(face);
            const std::int64_t now = face.time().now();
            // The angle grows anticlockwise, so it is negated before it is used as a clockwise
            // angle from 12.
            const double angle = face.hand(2).angleAt(now);
            // A point just inside the tip, on the line the angle gives.
            const double rad = qDegreesToRadians(-angle);
            const QPointF dir(std::sin(rad), -std::cos(rad));
            const QPointF probe = centre + dir * 180;
            QVERIFY2(reddish(image.pixel(probe.toPoint())), qPrintable(QString("angle %1").arg(angle)));
            // And not on the other side of the centre.
            QVERIFY(!reddish(image.pixel((centre - dir * 120).toPoint())));
            m_clock.advance(std::chrono::seconds(5));
        }
    }

    void facePartsArePresent()
    {
        AnalogClockFace face;
        face.resize(400, 400);
        face.setActive(true);
        const QImage image = render(face);
        // Background: opaque-ish black, transparent outside the circle.
        QCOMPARE(qAlpha(image.pixel(2, 2)), 0);
        // Some 128 pixels from the centre towards the lower left, while at 10:08:15 the hands
        // point to about 10, between 1 and 2, and to 3. Only the background is there.
        const QRgb body = image.pixel(120, 300);
        QVERIFY(qAlpha(body) > 200 && qRed(body) < 40);
        // Border: white at the very edge of the disc.
        QVERIFY(whitish(image.pixel(200, 0)));
        // Numerals: white pixels in the box of "12".
        int white = 0;
        // The 12 is centred about 142 pixels above the middle, near y 58, and at this time no hand
        // reaches into its box.
        for (int y = 40; y < 80; ++y)
            for (int x = 180; x < 220; ++x)
                white += qRed(image.pixel(x, y)) > 100;
        QVERIFY2(white > 10, qPrintable(QString::number(white)));
    }

    void settingChangeRedrawsItsPart()
    {
        P::setNumbersColor(Qt::white); // the first write of a run loads the stored settings
        AnalogClockFace face;
        face.resize(300, 300);
        face.setActive(true);
        // Makes the parts' images once, so that whatever the counts gain afterwards comes from the
        // change of colour.
        render(face);
        const int background = face.background().renderCount(), numbers = face.numbers().renderCount(),
                  date = face.date().renderCount();
        P::setNumbersColor(Qt::red);
        const QImage image = render(face);
        // Just one more for the numerals and none for the others: a setting must not cost the
        // whole face a new picture.
        QCOMPARE(face.numbers().renderCount(), numbers + 1);
        QCOMPARE(face.background().renderCount(), background);
        QCOMPARE(face.date().renderCount(), date);
        int red = 0;
        // The box of the 12 again, scaled from 400 to 300. The seconds hand, red as well, points
        // to 3 and stays out of it.
        for (int y = 30; y < 60; ++y)
            for (int x = 135; x < 165; ++x)
                red += reddish(image.pixel(x, y));
        QVERIFY(red > 5);
    }

    void dateFollowsMidnightWithoutMinutesHand()
    {
        // With the minutes hand hidden its cycles cannot be what moves the date on.
        P::live().setFlag(AnalogClockPreferences::HandsMinutesShow, false);
        // Only 300 ms before midnight, so a wait for the new day is short in real time too and
        // ends well within the two seconds allowed below.
        m_clock.setWall(QDateTime(QDate(2025, 3, 5), QTime(23, 59, 59, 700)));
        AnalogClockFace face;
        face.resize(300, 300);
        face.setActive(true);
        QCOMPARE(face.date().shownDate(), QDate(2025, 3, 5));
        m_clock.advance(std::chrono::seconds(1));
        QTRY_COMPARE_WITH_TIMEOUT(face.date().shownDate(), QDate(2025, 3, 6), 2000);
    }

    // The ring rebuilds on its notification: a mode switched on starts its
    // progress, a new progress colour shows on the elapsed arc at once.
    void ticksRebuildOnTheirNotification_data()
    {
        QTest::addColumn<int>("startMode");
        QTest::addColumn<QColor>("newColour");
        QTest::addColumn<bool>("redAfter");
        // The invalid colour means that none is set, so this row expects the default progress
        // colour, a red. The other row starts with progress on and changes only the colour.
        QTest::newRow("progress switched on") << 3 << QColor() << true;
        QTest::newRow("new progress colour") << 0 << QColor(Qt::blue) << false;
    }
    void ticksRebuildOnTheirNotification()
    {
        QFETCH(int, startMode);
        QFETCH(QColor, newColour);
        QFETCH(bool, redAfter);
        // Hands off the dial, so the ring alone has colour there.
        for (auto hand : {P::HandsHoursShow, P::HandsMinutesShow, P::HandsSecondsShow})
            P::live().setFlag(hand, false);
        P::setTicksAnimate(startMode);
        AnalogClockFace face;
        face.resize(400, 400);
        face.setActive(true);
        // Builds the ring in its starting mode first. Without this the changes would go into the
        // first picture, and no rebuild would be tested.
        render(face);
        P::setTicksAnimate(0);
        if (newColour.isValid())
            P::setTicksAnimationsColor(newColour);
        QVERIFY(face.ticks().hasProgress());
        // 15 s into the minute: a quarter of the ring has passed.
        const QImage image = render(face);
        // The elapsed part spans 0 to 90 degrees and the rest 90 to 360. Both ranges stop 10
        // degrees short of the borders, so a mark on a border cannot disturb the counts.
        const int elapsed = ringPixels(image, 10, 80, redAfter ? reddish : bluish);
        QVERIFY2(elapsed > 40, qPrintable(QString::number(elapsed)));
        // None of the other colour may be left, which would mean that old marks were kept or only
        // partly repainted.
        QCOMPARE(ringPixels(image, 10, 80, redAfter ? bluish : reddish), 0);
        QVERIFY(ringPixels(image, 100, 350, whitish) > 40);
        QCOMPARE(ringPixels(image, 100, 350, reddish) + ringPixels(image, 100, 350, bluish), 0);
    }

    // The window manager's close hides the clock and stops it; it shows again
    // as it was.
    void windowManagerCloseHidesTheClock()
    {
        auto *face = new AnalogClockFace;
        QPointer<ClockWindow> window = new ClockWindow(ClockType::Analog, face);
        // Deletes the window even when a check fails and returns early; if it is already gone the
        // pointer is null and nothing happens.
        const auto destroy = qScopeGuard([&window] { delete window.data(); });
        window->move(120, 80);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        const QRect place = window->geometry();
        // Closes the native window, as a window manager's request does, and not the widget by a
        // call of its own.
        QVERIFY(window->windowHandle()->close());
        // A window that deletes itself on closing does so through a deferred delete. Running those
        // now makes the next check tell whether the clock survived.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        QVERIFY(!window->face()->isActive());
        // The largest value means that no wake is planned, so a closed clock costs no work in the
        // background.
        QCOMPARE(face->scheduler().nextWakeNs(), std::numeric_limits<std::int64_t>::max());
        window->show();
        QVERIFY(window->face()->isActive());
        QCOMPARE(window->geometry(), place);
    }

    void destroyedWindowLeavesNothingBehind()
    {
        // Counts from before the window are kept because something else in the process may listen
        // to the same names; the end is compared with these, not with zero.
        QHash<QString, int> before;
        for (const QString &n : kNotifications)
            before[n] = NotificationCenter::defaultCenter().observerCount(n);
        QPointer<ClockWindow> window = new ClockWindow(ClockType::Analog, new AnalogClockFace);
        window->show();
        QVERIFY(window->face()->isActive());
        // Shows that the window did register, without which equal counts at the end would mean
        // nothing.
        QVERIFY(NotificationCenter::defaultCenter().observerCount("notificationRedrawAanlogHands") > before["notificationRedrawAanlogHands"]);
        // Deleted while still shown and active, so the destructors have to unregister without a
        // hide coming first.
        delete window.data();
        for (const QString &n : kNotifications)
            QCOMPARE(NotificationCenter::defaultCenter().observerCount(n), before[n]);
    }

    void hiddenFaceRunsNothing()
    {
        AnalogClockFace face;
        face.resize(300, 300);
        face.setActive(true);
        // Switched off straight after being switched on, with no event loop between, so the stop
        // has to take effect within the call.
        face.setActive(false);
        QCOMPARE(face.scheduler().nextWakeNs(), std::numeric_limits<std::int64_t>::max());
        for (int i = 0; i < 3; ++i)
            QVERIFY(!face.hand(i).isRunning());
    }
};

TEMPELO_TEST_MAIN(TestAnalogClockFace)

} // namespace tst_AnalogClockFace

#include "tst_AnalogClockFace.moc"
