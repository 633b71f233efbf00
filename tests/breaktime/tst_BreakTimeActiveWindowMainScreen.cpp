/*
 * Tests a running break: its countdown, the ways it can end, what it shows and how it answers the
 * mouse and keyboard. Time stands still unless a test moves `m_clock` and then calls
 * `updateRemaingTime()` itself, so no test waits for a real countdown. `endBy()` ends a screen in
 * a chosen way and `m_overPosts` counts the notices that follow. Because an end arms the next
 * cycle through BreakTimeMechanism, tests put FakeOneShots on its scheduler first. The later tests
 * open a whole BreakTimeWindow and check when it may close.
 */
#include "FakeKeyClock.h"
#include "FakeOneShots.h"
#include "FocusMarks.h"
#include "KeyboardSteps.h"
#include "TestMain.h"
#include "FakeKeyClock.h"

#include "breaktime/BreakTimeActiveWindowMainScreen.h"
#include "breaktime/BreakTimeBackgroundView.h"
#include "breaktime/BreakTimeFunFact.h"
#include "breaktime/BreakTimeMechanism.h"
#include "breaktime/BreakTimeOptions.h"
#include "breaktime/BreakTimeQuoteView.h"
#include "breaktime/BreakTimeRunningWindowControlView.h"
#include "breaktime/BreakTimeWindow.h"
#include "ui/UnseenKeyGuard.h"
#include "breaktime/HealthAdvice.h"
#include "breaktime/RemainingTimeLineIndicator.h"
#include "breaktime/YogaPoseFigure.h"
#include "core/ColorHelpers.h"
#include "core/Globals.h"
#include "core/LaunchDefaults.h"
#include "core/Notifications.h"
#include "core/QuotesTable.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "ui/buttons/LightButtonStandard.h"

#include <QLabel>
#include <QPointer>

#include <chrono>
#include <memory>

namespace tst_BreakTimeActiveWindowMainScreen {

using End = BreakTimeActiveWindowMainScreen::End;
using namespace std::chrono_literals;

// The clock is shared and not reset between tests, and one of them even turns its wall time back.
// Tests therefore measure from their own `viewWillAppear()` and never rely on a fixed time of day.
class TestBreakTimeActiveWindowMainScreen : public QObject
{
    Q_OBJECT

    FakeClock m_clock{QDateTime(QDate(2024, 3, 5), QTime(10, 0))};
    // Counts the notices of whichever screen posts them; `init()` sets it back to 0 before each
    // test.
    int m_overPosts = 0;
    QObject m_observer;

    // Only tries to end the break: an enforced or already ended screen may refuse, so the caller
    // has to check the outcome.
    void endBy(BreakTimeActiveWindowMainScreen &screen, End how)
    {
        switch (how) {
        case End::countdown:
            // 240 seconds are exactly the 4 minutes set in `init()`. A test with a longer break
            // has to end it another way.
            m_clock.advance(240s);
            screen.updateRemaingTime();
            break;
        case End::line:
            // With `true` the end is recorded as the line's. `endBreak(false)` is a different
            // matter: an enforced screen ignores it.
            screen.endBreak(true);
            break;
        case End::skip:
            screen.CloseBreak();
            break;
        case End::outside:
            screen.endFromOutside();
            break;
        case End::none:
            break;
        }
    }

private slots:
    void initTestCase()
    {
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/screen.json"));
        registerDefaultSettings();
        // Runs after the defaults are registered, so the options are read from a store that
        // already knows them.
        BreakTimeOptions::loadBreakTimeOptions();
        // Hands out the address of a member, so the program's clock must be released again before
        // this object goes.
        Clock::setCurrent(&m_clock);
        NotificationCenter::defaultCenter().addObserver(&m_observer, breakIsOverNotification,
                                                        [this](const Notification &) { ++m_overPosts; });
        // Nothing here reaches out to the web.
        qputenv("TEMPELO_URL_BASE", "http://127.0.0.1:9");
    }
    // Without this the program would keep a pointer to `m_clock` after the test object is
    // destroyed.
    void cleanupTestCase() { Clock::setCurrent(nullptr); }
    void init()
    {
        m_overPosts = 0;
        BreakTimeOptions::enableBreakTime = true;
        // 24 and 4 minutes are the base for numbers checked elsewhere: the 1320-second wait after
        // an end, the 04:00 label and the 240 seconds in `endBy()`.
        BreakTimeOptions::timeBetweenBreaks = 24;
        BreakTimeOptions::lengthOfBreak = 4;
        // Content 0 is a quote, which needs no request; tests that want another kind set it before
        // they build the screen.
        BreakTimeOptions::infoContent = 0;
        BreakTimeOptions::enforceBreakTime = false;
        // Raised by hand because most tests build the screen directly. An end can then be seen to
        // lower it.
        isBreakScreenShowing = true;
    }

    // 4 minutes: 03:59 at the first tick, down to 00:01, then the end.
    void countdown()
    {
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeActiveWindowMainScreen screen(false);
        screen.viewWillAppear();
        QCOMPARE(screen.remaingTimeLabel()->text(), QStringLiteral("04:00"));
        QStringList shown;
        // 800 ticks of 300 ms make the 240 seconds exactly; the 801st is a spare, and the limit
        // keeps a countdown that never ends from hanging the test.
        for (int tick = 0; tick < 801 && !screen.isEnded(); ++tick) {
            m_clock.advance(300ms);
            screen.updateRemaingTime();
            // Only changes are recorded. Ticks are shorter than a second, so no second can be
            // skipped between two of them.
            if (shown.isEmpty() || shown.last() != screen.remaingTimeLabel()->text())
                shown << screen.remaingTimeLabel()->text();
        }
        // After 300 ms 239.7 seconds remain, and the part of a second is dropped, hence 03:59 and
        // not 04:00.
        QCOMPARE(shown.first(), QStringLiteral("03:59"));
        QCOMPARE(shown.at(shown.size() - 2), QStringLiteral("00:01"));
        QCOMPARE(shown.last(), QStringLiteral("00:00"));
        // From 03:59 down to 00:00 there are 239 + 1 = 240 different texts, so none is missed or
        // shown twice.
        QCOMPARE(shown.size(), 240);
        QCOMPARE(screen.end(), End::countdown);
        QCOMPARE(m_overPosts, 1);
    }

    // Whichever way a break ends, it ends once: one post, every timer and
    // request stopped, the flag down, the cycle armed again.
    void eachEndPostsOnce_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("countdown") << int(End::countdown);
        QTest::newRow("line") << int(End::line);
        QTest::newRow("skip") << int(End::skip);
        QTest::newRow("closed from outside") << int(End::outside);
    }
    void eachEndPostsOnce()
    {
        QFETCH(int, how);
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        // A fun fact starts a request, which gives the end something to stop.
        BreakTimeOptions::infoContent = int(BreakContentType::funFact);
        BreakTimeActiveWindowMainScreen screen(false);
        screen.viewWillAppear();
        // These two checks come before the end so that the opposite ones after it mean something:
        // the request and the line really were running.
        QVERIFY(screen.funFact()->isRunning());
        QVERIFY(screen.timer()->hasPendingCompletion());
        endBy(screen, End(how));
        QCOMPARE(int(screen.end()), how);
        QCOMPARE(m_overPosts, 1);
        QVERIFY(!isBreakScreenShowing);
        QVERIFY(!screen.isCountingDown());
        QVERIFY(!screen.timer()->hasPendingCompletion());
        QVERIFY(!screen.funFact()->isRunning());
        QCOMPARE(BreakTimeMechanism::pending(), BreakTimeMechanism::Pending::prepareForBreak);
        // The 24 minutes between breaks are 1440 seconds; the next cycle's first wait is 120 less,
        // 1320 seconds, given in milliseconds.
        QCOMPARE(timers.liveWait(), 1320 * 1000);
        // Each way of ending is tried once more on the finished screen. No second notice may go
        // out, and the first reason must stand.
        for (End again : {End::countdown, End::line, End::skip, End::outside})
            endBy(screen, again);
        QCOMPARE(m_overPosts, 1);
        QCOMPARE(int(screen.end()), how);
    }

    void enforcedCannotBeSkipped()
    {
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeActiveWindowMainScreen screen(true);
        screen.viewWillAppear();
        QCOMPARE(screen.closeButton()->title(), QStringLiteral("You can't skip this break"));
        // The button, a close from outside and `endBreak(false)` are all refused in turn; only the
        // time running out ends this break.
        screen.CloseBreak();
        QVERIFY(!screen.endFromOutside());
        screen.endBreak(false);
        QVERIFY(!screen.isEnded());
        QCOMPARE(m_overPosts, 0);
        endBy(screen, End::countdown);
        QCOMPARE(screen.end(), End::countdown);

        BreakTimeActiveWindowMainScreen free(false);
        free.viewWillAppear();
        QCOMPARE(free.closeButton()->title(), QStringLiteral("Skip this break"));
    }

    // A late tick (a suspend, a clock set forward) ends the break; it never
    // counts up. A length the settings page shows as a minute lasts one.
    void lateTickAndBadLengths_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("secondsLater");
        // The tick comes an hour after the start of a 4-minute break. In the other two rows the
        // length counts as one minute, so 60 seconds reach its end.
        QTest::newRow("suspended past the end") << 4 << 3600;
        QTest::newRow("no length") << 0 << 60;
        QTest::newRow("negative length") << -5 << 60;
    }

    // The break lasts as long as the settings page says, whatever was
    // stored: its slider shows 1 to 30 minutes.
    void lengthAsThePageShowsIt_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("shown");
        QTest::newRow("4") << 4 << "04:00";
        QTest::newRow("999") << 999 << "30:00";
        QTest::newRow("240") << 240 << "30:00";
        QTest::newRow("0") << 0 << "01:00";
        QTest::newRow("-5") << -5 << "01:00";
    }
    void lengthAsThePageShowsIt()
    {
        QFETCH(int, length);
        QFETCH(QString, shown);
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeOptions::lengthOfBreak = length;
        BreakTimeActiveWindowMainScreen screen(false);
        screen.viewWillAppear();
        QCOMPARE(screen.remaingTimeLabel()->text(), shown);
        QCOMPARE(screen.end(), End::none);
        // Skipped instead of counted down, because the 240 seconds `endBy()` advances would not
        // finish a break of 30 minutes.
        endBy(screen, End::skip);
    }
    void lateTickAndBadLengths()
    {
        QFETCH(int, length);
        QFETCH(int, secondsLater);
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeOptions::lengthOfBreak = length;
        BreakTimeActiveWindowMainScreen screen(false);
        screen.viewWillAppear();
        // The extra 300 ms put the tick past the end even for the one-minute rows: 60.3 of 60
        // seconds. The remainder is then negative, yet the label must stay at 00:00.
        m_clock.advance(std::chrono::seconds(secondsLater) + 300ms);
        screen.updateRemaingTime();
        QCOMPARE(screen.end(), End::countdown);
        QCOMPARE(screen.remaingTimeLabel()->text(), QStringLiteral("00:00"));
    }

    // A clock set back does not lengthen the break.
    void clockSetBack()
    {
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeActiveWindowMainScreen screen(false);
        screen.viewWillAppear();
        // Moves the wall time back one hour. Taken at face value that would leave 240 + 3600
        // seconds, shown as 64:00, but the label must not exceed the full length. The LL suffixes
        // matter, as the product does not fit in 32 bits.
        m_clock.setWallNanoseconds(m_clock.wallNanoseconds() - 3600LL * 1000000000LL);
        screen.updateRemaingTime();
        QCOMPARE(screen.remaingTimeLabel()->text(), QStringLiteral("04:00"));
    }

    void content_data()
    {
        QTest::addColumn<int>("content");
        QTest::addColumn<bool>("pose");
        QTest::addColumn<QString>("kind");
        QTest::newRow("quote") << 0 << false << "quote";
        QTest::newRow("exercise") << 1 << true << "advice";
        // The text is expected to be blank at this point, because a fun fact comes from a request
        // that has only just started.
        QTest::newRow("fun fact") << 2 << false << "empty";
        QTest::newRow("joke") << 3 << false << "text";
        // The settings page shows a kind it has no button for as a joke.
        QTest::newRow("unknown") << 5 << false << "text";
    }
    void content()
    {
        QFETCH(int, content);
        QFETCH(bool, pose);
        QFETCH(QString, kind);
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeOptions::infoContent = content;
        BreakTimeActiveWindowMainScreen screen(false);
        screen.resize(1280, 800);
        // The screen has to be shown, as `isVisible()` on the figure is false while its window is
        // hidden.
        screen.show();
        screen.viewWillAppear();
        QCOMPARE(screen.healtAdviceImage()->isVisible(), pose);
        const QString text = screen.breakTimeInfoTextView()->quote();
        if (kind == QLatin1String("quote")) {
            bool found = false;
            // Entries hold the quote first and then a bar. Including the bar in the comparison
            // demands the whole quote, so a text cut short does not pass as a match.
            for (const QString &entry : quotesTable())
                found = found || entry.startsWith(text + QLatin1Char('|'));
            QVERIFY2(found, qPrintable(text));
        } else if (kind == QLatin1String("advice")) {
            bool found = false;
            for (const HealthAdvice &row : healthAdviceTable())
                found = found || row.adviceText == text;
            QVERIFY(found);
            QVERIFY(screen.healtAdviceImage()->iconType() >= 0 && screen.healtAdviceImage()->iconType() <= 6);
        } else if (kind == QLatin1String("text")) {
            QVERIFY(!text.isEmpty());
        } else {
            QVERIFY(text.isEmpty());
        }
        QCOMPARE(screen.funFact()->isRunning(), content == 2);
        endBy(screen, End::skip);
    }

    // The pose changes with the seconds shown, not with every tick.
    void poseFollowsTheSeconds()
    {
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeOptions::infoContent = 1;
        BreakTimeActiveWindowMainScreen screen(false);
        screen.viewWillAppear();
        QSet<qint64> poses;
        // Each round moves the shown time by one second. Over 100 seconds more than three poses
        // must turn up, without saying which, and number 7 must never be among them, since valid
        // ones run from 0 to 6.
        for (int i = 0; i < 100; ++i) {
            m_clock.advance(1s);
            screen.updateRemaingTime();
            poses.insert(screen.healtAdviceImage()->iconType());
        }
        QVERIFY(poses.size() > 3);
        QVERIFY(!poses.contains(7));
        endBy(screen, End::skip);
    }

    // The exercise's figure lies straight on the gradient: each pixel it
    // covers wholly stands out at 3 : 1 from what lies there without it (or
    // from the rim round it, where no colour reads on every band).
    void poseReadsOnItsGradient_data()
    {
        QTest::addColumn<int>("gradient");
        QTest::newRow("Juicy orange") << 22;
        QTest::newRow("Kyoto") << 16;
        QTest::newRow("Pacific dream") << 0;
        QTest::newRow("Sunrise") << 23;
        QTest::newRow("Back to future") << 8;
        QTest::newRow("Aqua marine") << 25;
        QTest::newRow("Frost") << 5;
    }
    void poseReadsOnItsGradient()
    {
        QFETCH(int, gradient);
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeOptions::infoContent = 1;
        // Set before the screen is built, with the random choice off, as otherwise the data row's
        // number would not decide what lies behind the figure.
        BreakTimeOptions::currentBackground = gradient;
        BreakTimeOptions::useRandomBackground = false;
        BreakTimeActiveWindowMainScreen screen(false);
        screen.resize(1280, 800);
        screen.show();
        screen.viewWillAppear();
        YogaPoseFigure *figure = screen.healtAdviceImage();
        QVERIFY(figure->isVisible());
        const QRect at = figure->geometry();
        // The same area is grabbed with the figure and then without it, so pixels at equal
        // positions can be compared directly.
        const QImage shown = screen.grab(at).toImage();
        figure->hide();
        const QImage ground = screen.grab(at).toImage();
        figure->show();
        const QColor ink = figure->color();
        const QColor rim = figure->haloColor();
        // 21 is the highest contrast ratio there is, black against white, so the first measured
        // pixel can only keep or lower it.
        double least = 21;
        int covered = 0;
        // Only pixels of exactly the ink colour count. Smoothed edges are mixtures of ink and
        // ground and would give a false low reading.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) == ink.rgb()) {
                    ++covered;
                    // A valid halo colour means the figure has a rim, which is then what the ink
                    // touches; without one the pixel behind it is taken.
                    least = std::min(least, contrastRatio(ink, rim.isValid() ? rim : ground.pixelColor(x, y)));
                }
        // Without this check a figure that drew nothing would pass, as `least` would still be 21.
        QVERIFY(covered > 100);
        // Slightly under 3 so that the rounding of colour channels does not fail a colour that
        // sits right on the limit.
        QVERIFY2(least >= 2.99, qPrintable(QStringLiteral("%1 (%2 on the gradient)").arg(least).arg(ink.name())));
        endBy(screen, End::skip);
    }

    void background()
    {
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeOptions::currentBackground = 12;
        BreakTimeOptions::useRandomBackground = true;
        BreakTimeActiveWindowMainScreen screen(false);
        screen.resize(200, 120);
        screen.viewWillAppear();
        // The chosen gradient is kept even while the random one is in use; the two settings are
        // passed on separately.
        QCOMPARE(screen.bgView()->gradientIndex(), 12);
        QVERIFY(screen.bgView()->useRandomGradient());
        // One random gradient for the whole break, however often it repaints.
        const QImage first = screen.bgView()->grab().toImage();
        // Ticks go on for 20 seconds and each grab paints the view again, so a gradient drawn anew
        // at every repaint would soon differ from the first picture.
        for (int i = 0; i < 20; ++i) {
            m_clock.advance(1s);
            screen.updateRemaingTime();
            QCOMPARE(screen.bgView()->grab().toImage(), first);
        }
        // `init()` does not reset these two options, so they are put back here for the tests that
        // follow.
        BreakTimeOptions::currentBackground = 0;
        BreakTimeOptions::useRandomBackground = false;
        endBy(screen, End::skip);
    }

    void panelPlacementAndDrag_data()
    {
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<QPoint>("down");
        QTest::addColumn<QPoint>("now");
        QTest::addColumn<QPoint>("result");
        const QPoint origin(100, 100), down(150, 150);
        // The panel moves by the pointer's way since the press: (180, 120) less (150, 150) is
        // (+30, -30), which takes (100, 100) to (130, 70).
        QTest::newRow("follows") << origin << down << QPoint(180, 120) << QPoint(130, 70);
        QTest::newRow("pinned left and top") << origin << down << QPoint(-500, -500) << QPoint(0, 0);
        // A panel of 360 by 170 in an area of 1000 by 600 can go no further than 1000 - 360 = 640
        // and 600 - 170 = 430 without leaving it.
        QTest::newRow("pinned right and bottom") << origin << down << QPoint(5000, 5000) << QPoint(640, 430);
    }
    void panelPlacementAndDrag()
    {
        QFETCH(QPoint, origin);
        QFETCH(QPoint, down);
        QFETCH(QPoint, now);
        QFETCH(QPoint, result);
        QCOMPARE(BreakTimeRunningWindowControlView::draggedOrigin(origin, down, now, QSize(360, 170), QSize(1000, 600)),
                 result);
    }

    void panelSitsLow()
    {
        BreakTimeActiveWindowMainScreen screen(false);
        screen.resize(1920, 1080);
        screen.show();
        const QRect panel = screen.controlContentView()->geometry();
        // QRect counts its right edge as left + width - 1, so the centre of an evenly wide panel
        // in the middle of 1920 is reported as 959.
        QCOMPARE(panel.center().x(), 960 - 1);
        // The last 1 is there for the same reason: `bottom()` is the panel's last row of pixels,
        // not the one below it.
        QCOMPARE(1080 - panel.bottom() - 1, 162);
    }

    // On every screen, low ones too, the control panel opens clear of the
    // text's box, and the box keeps the height of a few lines.
    void panelOpensClearOfTheText_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("640 by 480") << QSize(640, 480);
        QTest::newRow("800 by 500") << QSize(800, 500);
        QTest::newRow("1024 by 768") << QSize(1024, 768);
        QTest::newRow("1920 by 1080") << QSize(1920, 1080);
        QTest::newRow("7680 by 4320") << QSize(7680, 4320);
    }
    void panelOpensClearOfTheText()
    {
        QFETCH(QSize, screen);
        BreakTimeActiveWindowMainScreen main(false);
        main.resize(screen);
        main.show();
        const QRect panel = main.controlContentView()->geometry();
        BreakTimeQuoteView *text = main.breakTimeInfoTextView();
        // The box is given in the text view's own coordinates and has to be moved by its position
        // before it can be compared with the panel's geometry.
        const QRectF box = text->boxRect().translated(text->pos());
        QVERIFY2(box.bottom() + 8 <= panel.top(),
                 qPrintable(QStringLiteral("box ends at %1, panel starts at %2").arg(box.bottom()).arg(panel.top())));
        // A fifth of the height is the least: 96 pixels on the 480-pixel screen, 864 on the
        // tallest. Keeping clear of the panel must not be bought by squeezing the text.
        QVERIFY2(box.height() >= screen.height() / 5, qPrintable(QString::number(box.height())));
        QVERIFY(QRect(QPoint(0, 0), screen).contains(panel));
    }

    // The border is drawn only when it has a width.
    void panelBorder()
    {
        BreakTimeRunningWindowControlView panel;
        panel.resize(100, 60);
        panel.setBorderColor(Qt::red);
        const QImage bordered = panel.grab().toImage();
        // The pixel (50, 0) lies in the middle of the top edge. No width has been set yet, so this
        // also shows that the panel has a border by default.
        QVERIFY(qRed(bordered.pixel(50, 0)) > 200);
        panel.setBorderWidth(0);
        const QImage plain = panel.grab().toImage();
        QVERIFY(qRed(plain.pixel(50, 0)) < 50);
    }

    // The window refuses a close from outside while the break is enforced,
    // and a close from outside skips an unenforced break.
    void windowClose_data()
    {
        QTest::addColumn<bool>("enforced");
        QTest::newRow("enforced") << true;
        QTest::newRow("unenforced") << false;
    }
    void windowClose()
    {
        QFETCH(bool, enforced);
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeOptions::enforceBreakTime = enforced;
        // Called without an argument, `openBreak()` takes the enforcement from the option set just
        // above. The QPointer is needed because the window deletes itself.
        QPointer<BreakTimeWindow> window = BreakTimeWindow::openBreak();
        QVERIFY(window);
        QVERIFY(window->isFullScreen());
        int closing = 0;
        QObject observer;
        NotificationCenter::defaultCenter().addObserver(&observer, breakTimeWindowWillCloseNotification,
                                                        [&closing](const Notification &) { ++closing; });
        window->close();
        // A refused close leaves the window visible, so `enforced` is also the expected
        // visibility. Neither notice may go out in that case.
        QCOMPARE(window->isVisible(), enforced);
        QCOMPARE(m_overPosts, enforced ? 0 : 1);
        QCOMPARE(closing, enforced ? 0 : 1);
        if (enforced) {
            // An enforced window still has to close by itself once the time is up, and only then
            // announces it.
            endBy(*window->content(), End::countdown);
            QCOMPARE(closing, 1);
        }
        // The window is deleted through a deferred event, which plain `processEvents()` calls
        // would not deliver here; sending it by hand lets the next line see the window gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }

    // The settings page's preview can always be skipped.
    void previewIsUnenforced()
    {
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeOptions::enforceBreakTime = true;
        // The argument outranks the option. The check further down makes sure the option itself is
        // left as the user set it.
        QPointer<BreakTimeWindow> window = BreakTimeWindow::openBreak(BreakTimeWindow::Enforcement::unenforced);
        QCOMPARE(window->content()->closeButton()->title(), QStringLiteral("Skip this break"));
        window->content()->CloseBreak();
        QVERIFY(BreakTimeOptions::enforceBreakTime);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }

    // The keys on the break screen: one typed as it opens presses nothing;
    // Tab reaches the skip button, which shows its mark, and Space or Return
    // skips an unenforced break. No key ends an enforced one, and Esc ends
    // none.
    void keysSkipOnlyWhatMayBeSkipped_data()
    {
        QTest::addColumn<bool>("enforced");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ends");
        QTest::newRow("unenforced, space") << false << int(Qt::Key_Space) << true;
        QTest::newRow("unenforced, return") << false << int(Qt::Key_Return) << true;
        QTest::newRow("unenforced, escape") << false << int(Qt::Key_Escape) << false;
        QTest::newRow("enforced, space") << true << int(Qt::Key_Space) << false;
        QTest::newRow("enforced, return") << true << int(Qt::Key_Return) << false;
        QTest::newRow("enforced, escape") << true << int(Qt::Key_Escape) << false;
    }
    void keysSkipOnlyWhatMayBeSkipped()
    {
        QFETCH(bool, enforced);
        QFETCH(int, key);
        QFETCH(bool, ends);
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeOptions::enforceBreakTime = enforced;
        // One stream however long the typing takes on a loaded machine,
        // ended below by a pause.
        tempelo_test::FakeKeyClock keys;
        QPointer<BreakTimeWindow> window = BreakTimeWindow::openBreak();
        QVERIFY(QTest::qWaitForWindowActive(window));
        LightButtonStandard *skip = window->content()->closeButton();
        // The skip button must not hold the focus when the window opens, or a Space meant for
        // another program would end the break.
        QVERIFY(!skip->hasFocus());
        // What the user was typing as it came, a Tab among it, acts on
        // nothing.
        for (Qt::Key typed : {Qt::Key(key), Qt::Key_Tab, Qt::Key(key)})
            QTest::keyClick(tempelo_test::keyTarget(window), typed);
        QCOMPARE(m_overPosts, 0);
        QVERIFY(!skip->hasFocus());

        // A pause in the typing ends the stream, and from here on the window accepts keys.
        keys.pause();
        QVERIFY(window->takesKeys());
        // Taken before the button has the focus, so that the difference to the later grab is the
        // focus mark.
        const QImage before = window->grab().toImage();
        QTest::keyClick(tempelo_test::keyTarget(window), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), skip);
        const tempelo_test::MarkMeasure mark =
            tempelo_test::measureMark(before, window->grab().toImage(), tempelo_test::areaIn(window, skip));
        QVERIFY(mark.changed > 0);
        QVERIFY2(mark.contrast >= 3.0, qPrintable(QString::number(mark.contrast)));
        // The same key that did nothing at the opening now goes to the focused skip button, and
        // the data row says whether it may end the break.
        QTest::keyClick(tempelo_test::keyTarget(window), Qt::Key(key));
        QCOMPARE(m_overPosts, ends ? 1 : 0);
        // Breaks the key could not end are run out instead, so that in all rows the window closes
        // and its deletion can be checked.
        if (!ends)
            endBy(*window->content(), End::countdown);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }

    // A screen that goes away without an end still lets the program go.
    void destroyedWhileRunning()
    {
        // Held by pointer so that the test decides when the screen is destroyed, here with the
        // countdown still running and no end recorded.
        auto screen = std::make_unique<BreakTimeActiveWindowMainScreen>(false);
        screen->viewWillAppear();
        screen.reset();
        // Destroying the screen has to do what an end would: lower the flag and post the notice
        // once, so that the program does not go on believing in a break.
        QVERIFY(!isBreakScreenShowing);
        QCOMPARE(m_overPosts, 1);
    }
};

TEMPELO_TEST_MAIN(TestBreakTimeActiveWindowMainScreen)

} // namespace tst_BreakTimeActiveWindowMainScreen

#include "tst_BreakTimeActiveWindowMainScreen.moc"
