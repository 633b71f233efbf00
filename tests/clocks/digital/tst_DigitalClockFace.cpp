/*
 * Tests the digital face as a whole: the size of its window, when it wakes, what it repaints and
 * what it draws. Time moves only when a test advances the fake clock, and most tests then call the
 * scheduler's wake() themselves, so ticks come at known moments. Work saved is measured in two
 * ways, by the face's count of composed layers and by an event filter that gathers the painted
 * regions. Settings are written through the live preferences, and the open face or window has to
 * follow them without being told.
 */
#include "FacePictures.h"
#include "TestMain.h"

#include "clocks/ClockFaces.h"
#include "clocks/digital/DigitalAlarmView.h"
#include "clocks/digital/DigitalClockDate.h"
#include "clocks/digital/DigitalClockFace.h"
#include "clocks/digital/DigitalClockTimeView.h"
#include "clocks/digital/DigitalTimeDrawKit.h"
#include "clocks/face/ClockViewController.h"
#include "clocks/face/ClockWindow.h"
#include "clocks/face/FaceTime.h"
#include "clocks/face/FrameScheduler.h"
#include "core/ActiveAlarms.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "settings/AnalogClockPreferences.h"
#include "settings/DigitalClockPreferences.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>

namespace tst_DigitalClockFace {

using D = DigitalClockPreferences;

using tempelo_test::countPixels;

namespace {

QImage render(DigitalClockFace &face)
{
    return tempelo_test::renderFace(face);
}

// The wide margin of 60 keeps faint or mixed edge pixels out of the counts, so that a match means
// clearly coloured ink.
bool reddish(QRgb c) { return qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60; }
bool bluish(QRgb c) { return qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 60; }
bool clear(QRgb c) { return qAlpha(c) == 0; }
} // namespace

class TestDigitalClockFace : public QObject
{
    Q_OBJECT
    FakeClock m_clock;

private slots:
    void init()
    {
        // Loaded now, not by the first write, which would post every group;
        // never saved, so no test sees another's settings.
        D::live().resetToInitialState();
        D::loadFromDefaults();
        D::setIsLoaded(false);
        // A whole second well inside a minute: five single seconds can pass without the minute,
        // and with it the rest of the line, changing.
        m_clock.setWall(QDateTime(QDate(2025, 3, 5), QTime(10, 8, 15)));
        Clock::setCurrent(&m_clock);
    }
    // Takes the global pointer back from a clock that belongs to the test object.
    void cleanup() { Clock::setCurrent(nullptr); }

    void windowSize_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("clockSize");
        QTest::addColumn<QList<int>>("heights");
        QTest::addColumn<QSize>("size");
        // The width is a percentage of the screen height and the height a third of the width: 95 %
        // of 1080 is 1026, and a third of that is 342.
        QTest::newRow("largest on 1080") << int(ClockType::Digital) << 95.0 << QList<int>{1080} << QSize(1026, 342);
        QTest::newRow("default on 900") << int(ClockType::Digital) << 50.0 << QList<int>{900} << QSize(450, 150);
        // Both steps cut the fraction off: 50.9 % of 900 is 458.1, which gives 458, and a third of
        // that is 152.67, which gives 152.
        QTest::newRow("truncated") << int(ClockType::Digital) << 50.9 << QList<int>{900} << QSize(458, 152);
        QTest::newRow("a third, truncated") << int(ClockType::Digital) << 33.3 << QList<int>{1000} << QSize(333, 111);
        // With several screens the lowest height decides, so the window fits on each: 50 % of 900,
        // not of 1080.
        QTest::newRow("smallest screen") << int(ClockType::Digital) << 50.0 << QList<int>{1080, 900} << QSize(450, 150);
        QTest::newRow("above 100 is not capped") << int(ClockType::Digital) << 120.0 << QList<int>{900}
                                                 << QSize(1080, 360);
        // A size that is not finite, or a list without screens, gives the invalid default QSize
        // instead of a number converted from nonsense.
        QTest::newRow("not a number") << int(ClockType::Digital) << qQNaN() << QList<int>{900} << QSize();
        QTest::newRow("infinite") << int(ClockType::Digital) << qInf() << QList<int>{900} << QSize();
        QTest::newRow("no screen") << int(ClockType::Digital) << 50.0 << QList<int>{} << QSize();
        // The same setting and screen would give a digital width of 450, so the analog face does
        // not share the rule above.
        QTest::newRow("analog stays square") << int(ClockType::Analog) << 50.0 << QList<int>{900} << QSize(410, 410);
    }
    void windowSize()
    {
        QFETCH(int, type);
        QFETCH(double, clockSize);
        QFETCH(QList<int>, heights);
        QFETCH(QSize, size);
        QCOMPARE(ClockViewController::sizeFor(ClockType(type), clockSize, heights), size);
    }

    // The strip moves from anywhere but its corners.
    void dragHitTest_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("hits");
        QTest::newRow("centre") << QPointF(300, 100) << true;
        // Half a pixel from an edge still hits, while (2, 2) misses although it lies further in:
        // the corners are rounded off, and there is no margin along the sides.
        QTest::newRow("top middle") << QPointF(300, 0.5) << true;
        QTest::newRow("left middle") << QPointF(0.5, 100) << true;
        QTest::newRow("corner") << QPointF(2, 2) << false;
    }
    void dragHitTest()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, hits);
        QCOMPARE(ClockWindow::hitsFace(point, QSizeF(600, 200)), hits);
    }

    // The digital size setting sizes the digital window, and the pinch
    // writes the digital setting alone.
    void windowFollowsTheDigitalSize()
    {
        std::unique_ptr<ClockWindow> window(ClockFaces::makeWindow(ClockType::Digital));
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("digitalWindow"));
        const QSize expected = ClockViewController::sizeOnScreens(ClockType::Digital);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(window->size(), expected);
        // Integer division, to match the way sizeFor() cuts off the fraction.
        QCOMPARE(expected.height(), expected.width() / 3);
        const double analogSize = AnalogClockPreferences::clockSize();
        D::setClockSize(30);
        // Checked straight after the write, without running the event loop, so the setter itself
        // has to lead to the resize.
        QCOMPARE(window->size(), ClockViewController::sizeOnScreens(ClockType::Digital));
        QVERIFY(window->size().width() < expected.width());
        window->pinch(0.5);
        // The pinch value is added to one and then multiplied: 30 * (1 + 0.5) = 45. Used as a
        // plain factor it would give 15.
        QCOMPARE(D::clockSize(), 45.0);
        QCOMPARE(AnalogClockPreferences::clockSize(), analogSize);
        QCOMPARE(window->size(), ClockViewController::sizeOnScreens(ClockType::Digital));
    }

    // With seconds the face wakes once a second and repaints the seconds;
    // without, once a minute; hidden, never.
    void wakesOnlyWhenTheTextChanges()
    {
        DigitalClockFace face;
        face.resize(654, 218);
        face.setActive(true);
        const std::int64_t now = face.time().now();
        // Dividing cuts down to the whole second and adding one moves past it, so the wake is
        // always later than now: 42.6 s gives 43 s, and exactly 42 s gives 43 s too.
        QCOMPARE(face.scheduler().nextWakeNs(), (now / kSecond + 1) * kSecond);

        D::setTimeShortFormatState(true);
        const std::int64_t minute = 60 * kSecond;
        // The setting alone has to move the wake that is already planned, here to the next whole
        // minute, and back again below.
        QCOMPARE(face.scheduler().nextWakeNs(), (now / minute + 1) * minute);

        D::setTimeShortFormatState(false);
        QCOMPARE(face.scheduler().nextWakeNs(), (now / kSecond + 1) * kSecond);

        face.setActive(false);
        // The largest value stands for "no wake planned".
        QCOMPARE(face.scheduler().nextWakeNs(), std::numeric_limits<std::int64_t>::max());
        D::setTimeShortFormatState(true);
        // A setting changed while the face is inactive must not plan a wake again.
        QCOMPARE(face.scheduler().nextWakeNs(), std::numeric_limits<std::int64_t>::max());
    }

    // The background, date and bell are composed once; the seconds ticking
    // by never compose them again, their settings do.
    void layerComposedOnlyOnChanges()
    {
        DigitalClockFace face;
        face.resize(654, 218);
        face.setActive(true);
        render(face);
        QCOMPARE(face.layerRenders(), 1);
        for (int i = 0; i < 5; ++i) {
            m_clock.advance(std::chrono::seconds(1));
            // The scheduler is woken by hand at the new time, as no event loop runs between the
            // steps.
            face.scheduler().wake(face.time().now());
            render(face);
        }
        QCOMPARE(face.layerRenders(), 1);
        D::setBackgroundColor(Qt::green);
        render(face);
        // Each setting adds exactly one composition, and only once the face is rendered again. The
        // background and the date are tried separately because both are part of the layer.
        QCOMPARE(face.layerRenders(), 2);
        D::setWeekDaysColor(Qt::green);
        render(face);
        QCOMPARE(face.layerRenders(), 3);
        face.setActive(false);
    }

    // On screen, a second repaints a patch of the seconds' slot and nothing
    // else; a setting of the time or of the layer repaints the whole face.
    void repaintsOnlyWhatChanged_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("time colour") << 0;
        QTest::newRow("time font") << 1;
        QTest::newRow("seconds off") << 2;
        QTest::newRow("background colour") << 3;
        QTest::newRow("date colour") << 4;
    }
    void repaintsOnlyWhatChanged()
    {
        QFETCH(int, change);
        // Seconds have to be on from the start: the tick below looks for them, and the "seconds
        // off" case would otherwise change nothing.
        D::setTimeShortFormatState(false);
        DigitalClockFace face;
        face.resize(654, 218);
        QRegion painted;
        // Adds up the region of each paint event the face receives. The filter returns false so
        // that the event still reaches the face and it really paints.
        struct Recorder : QObject
        {
            QRegion *region;
            explicit Recorder(QRegion *r) : region(r) {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    *region += static_cast<QPaintEvent *>(e)->region();
                return false;
            }
        } recorder(&painted);
        face.installEventFilter(&recorder);
        face.show();
        QVERIFY(QTest::qWaitForWindowExposed(&face));
        QTRY_VERIFY(!painted.isEmpty());
        // Lets late paints from showing the window arrive first. Left over, they would be counted
        // with the tick and make its patch look too large.
        QTest::qWait(50);

        painted = QRegion();
        m_clock.advance(std::chrono::seconds(1));
        face.scheduler().wake(face.time().now());
        QTRY_VERIFY(!painted.isEmpty());
        const QRectF seconds = DigitalTimeDrawKit::slotRectInFrame(
            DigitalTimeDrawKit::row(DigitalTimeDrawKit::styleFor(D::timeFont())).seconds, QRectF(face.rect()), 2);
        // Paint regions consist of whole pixels while the slot has fractions, hence one pixel of
        // tolerance on each side.
        QVERIFY(seconds.adjusted(-1, -1, 1, 1).contains(QRectF(painted.boundingRect())));
        // From :15 to :16 only the last digit changes, so the patch must be narrower than the slot
        // for both digits.
        QVERIFY(painted.boundingRect().width() < seconds.width());

        // Any paint still due from the tick is let through before the record is cleared for the
        // setting.
        QTest::qWait(20);
        painted = QRegion();
        switch (change) {
        case 0:
            D::setTimeColor(Qt::red);
            break;
        case 1:
            D::setTimeFont(QStringLiteral("Impact"));
            break;
        case 2:
            D::setTimeShortFormatState(true);
            break;
        case 3:
            D::setBackgroundColor(Qt::green);
            break;
        case 4:
            D::setDateColor(Qt::blue);
            break;
        }
        // Repaints arrive through the event loop, so the check is repeated until the gathered
        // region is exactly the face. A part left out would make it time out.
        QTRY_COMPARE(painted, QRegion(face.rect()));
        face.hide();
    }

    // The pointer resting on the bell starts the hover; leaving ends it.
    void pointerDrivesTheBell()
    {
        hasActiveAlarms = true;
        // A failed check returns from the test at once. The guard clears the global flag even
        // then, so later tests do not inherit an active alarm.
        const auto reset = qScopeGuard([] { hasActiveAlarms = false; });
        DigitalClockFace face;
        face.resize(654, 218);
        const QPointF bell = face.alarm().bellAreaFor(QSizeF(654, 218)).center();
        // A move with no button held, aimed at the centre of the bell. sendEvent() delivers it
        // before returning, so the hover can be checked on the next line.
        QMouseEvent over(QEvent::MouseMove, bell, face.mapToGlobal(bell), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&face, &over);
        QVERIFY(face.alarm().hoverPending());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&face, &leave);
        QVERIFY(!face.alarm().hoverPending());
        QCoreApplication::sendEvent(&face, &over);
        // The third way out of a hover: the face is told directly, without any pointer event.
        face.cancelHover();
        QVERIFY(!face.alarm().hoverPending());
    }

    void drawsEveryPart()
    {
        // The parts get colours that are far apart, so each count below can only be met by the
        // part it is meant for.
        D::setBackgroundColor(Qt::blue);
        D::setBackgroundOpacity(1.0);
        D::setTimeColor(Qt::red);
        D::setDateColor(Qt::white);
        DigitalClockFace face;
        face.resize(654, 218);
        face.setActive(true);
        const QImage image = render(face);
        const QRectF frame(0, 0, 654, 218);
        // The time font keeps its default here, so the slots are looked up in the row of that
        // style.
        const auto &row = DigitalTimeDrawKit::row(DigitalTimeDrawKit::Style::DSDigital);
        QVERIFY(countPixels(image, DigitalTimeDrawKit::slotRectInFrame(row.time, frame, 2), reddish) > 500);
        QVERIFY(countPixels(image, DigitalTimeDrawKit::slotRectInFrame(row.seconds, frame, 2), reddish) > 40);
        QVERIFY(countPixels(image, QRectF(300, 100, 10, 10), bluish) > 0);
        // The rounded corners stay clear.
        QVERIFY(clear(image.pixel(1, 1)));
        // Needs strong red and strong blue together. The red time has no blue and the background
        // has no red, so only the white date can pass.
        QVERIFY(countPixels(image, DigitalClockDate::dayBox(frame.size()), [](QRgb c) { return qRed(c) > 200 && qBlue(c) > 200; })
                > 20);
        face.setActive(false);
    }
};

TEMPELO_TEST_MAIN(TestDigitalClockFace)

} // namespace tst_DigitalClockFace

#include "tst_DigitalClockFace.moc"
