/*
 * Checks a countdown bar whose blue part shrinks as time runs out, together with the completion
 * callback that reports its end. init installs a FakeClock for each test, so the time the bar
 * reads moves only through advance, while Qt's timers go on in real time. A test of the end
 * therefore has to advance the clock and also let the event loop run, which the QTRY macros and
 * qWait do. Colours are read from a grab of the widget, which works without showing it. The last
 * test goes back to the real clock to count paints.
 */
#include "TestMain.h"

#include "breaktime/RemainingTimeLineIndicator.h"
#include "platform/Clock.h"

#include <QImage>

#include <chrono>
#include <memory>

namespace tst_RemainingTimeLineIndicator {

using namespace std::chrono_literals;

namespace {

const QColor kBlue(0x13, 0xA0, 0xFE);
const QColor kGrey(0x58, 0x68, 0x76);

// Every call of a completion, in order.
struct Calls
{
    // One entry for each call: true when the time ran out, false when the countdown was stopped or
    // replaced. Comparing the whole list therefore also catches a second call.
    QList<bool> finished;
    RemainingTimeLineIndicator::Completion record()
    {
        // The callback keeps a pointer to this object, so the Calls must stay in place for as long
        // as the callback may run.
        return [this](bool f) { finished << f; };
    }
};

QColor pixel(RemainingTimeLineIndicator &line, int x)
{
    return line.grab().toImage().pixelColor(x, line.height() / 2);
}

// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on, so the widget still paints while being counted.
        return false;
    }
};

} // namespace

class TestRemainingTimeLineIndicator : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeClock> m_clock;

private slots:
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        Clock::setCurrent(m_clock.get());
    }
    void cleanup()
    {
        // The clock is taken out of use before it is freed, or Clock would be left with a dangling
        // pointer.
        Clock::setCurrent(nullptr);
        m_clock.reset();
    }

    void layersFitTheBar_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("grey bar") << "rectangle" << kGrey;
        QTest::newRow("blue bar") << "indicatorValue" << kBlue;
        QTest::newRow("mask") << "mask" << QColor(0xD1, 0xD8, 0xDA);
    }
    void layersFitTheBar()
    {
        QFETCH(QString, identifier);
        QFETCH(QColor, fill);
        RemainingTimeLineIndicator line;
        line.resize(300, 8);
        const RemainingTimeLineIndicator::Layer *layer = line.layer(identifier);
        QVERIFY(layer);
        QCOMPARE(layer->fillColor, fill);
        QCOMPARE(layer->lineWidth, 0.0);
        QCOMPARE(layer->frame, QRectF(0, 0, 300, 8));
        QCOMPARE(layer->path.boundingRect(), QRectF(0, 0, 300, 8));
        QVERIFY(!line.layer(QStringLiteral("bar")));

        // Lists naming none of the layers change nothing.
        line.addRemainAnimationWithTotalDuration(10);
        m_clock->advance(10s);
        // Writes the slide's position into the layer's own frame. After 10 of 10 seconds the bar
        // has moved by its full width, so x becomes 300.
        line.updateLayerValuesForAnimationId(QStringLiteral("remain"));
        const QRectF slid = line.layer(QStringLiteral("indicatorValue"))->frame;
        QCOMPARE(slid, QRectF(300, 0, 300, 8));
        line.resetLayerPropertiesForLayerIdentifiers(QStringList{});
        line.resetLayerPropertiesForLayerIdentifiers(QStringList{QStringLiteral("bar")});
        QCOMPARE(line.layer(QStringLiteral("indicatorValue"))->frame, slid);
        // Called without a list, the reset does reach the indicator and puts it back at x 0,
        // unlike the empty list above.
        line.resetLayerPropertiesForLayerIdentifiers();
        QCOMPARE(line.layer(QStringLiteral("indicatorValue"))->frame, QRectF(0, 0, 300, 8));
    }

    // The blue part is the time left, on the right of the bar.
    void blueBarShowsTheTimeLeft_data()
    {
        QTest::addColumn<double>("elapsed");
        QTest::newRow("start") << 0.0;
        QTest::newRow("a quarter") << 60.0;
        QTest::newRow("half way") << 120.0;
        QTest::newRow("nearly over") << 236.0;
    }
    void blueBarShowsTheTimeLeft()
    {
        QFETCH(double, elapsed);
        RemainingTimeLineIndicator line;
        line.resize(400, 10);
        QCOMPARE(pixel(line, 1), kBlue);
        line.addRemainAnimationWithTotalDuration(240);
        m_clock->advance(std::chrono::nanoseconds(std::int64_t(elapsed * 1e9)));
        // The left edge of the blue part: after 60 of 240 seconds on 400 pixels it is 100, leaving
        // a blue part 300 wide.
        const double left = 400 * elapsed / 240;
        QCOMPARE(line.visibleIndicatorRect(), QRectF(left, 0, 400 - left, 10));
        const int edge = int(left);
        // At the start there is no grey to the left of the edge, so that check is skipped. The
        // samples stay off the edge pixel, which may mix both colours: 236 seconds give 393.3, so
        // 391 and 394 are read.
        if (edge > 2)
            QCOMPARE(pixel(line, edge - 2), kGrey);
        QCOMPARE(pixel(line, edge + 1), kBlue);
        QCOMPARE(pixel(line, 399), kBlue);
    }

    // The end comes from the clock and a timer, never from a paint: this
    // line is never shown.
    void completionRunsOnceWhenTheTimeRunsOut()
    {
        RemainingTimeLineIndicator line;
        line.resize(400, 10);
        Calls calls;
        line.addRemainAnimationWithTotalDuration(0.03, calls.record());
        // The timer has fired, but the clock says the time is not over yet.
        QTest::qWait(80);
        QVERIFY(calls.finished.isEmpty());
        QVERIFY(line.hasPendingCompletion());

        // Reaching exactly the 30 ms counts as over; the completion then comes from the event loop
        // that QTRY_COMPARE runs.
        m_clock->advance(30ms);
        QTRY_COMPARE(calls.finished, QList<bool>{true});
        // Gives a second, unwanted call the time to show up.
        QTest::qWait(80);
        QCOMPARE(calls.finished, QList<bool>{true});
        QVERIFY(!line.hasPendingCompletion());
        QVERIFY(line.visibleIndicatorRect().isEmpty());
        QCOMPARE(pixel(line, 399), kGrey);
        // Stopping a line that has finished calls nothing.
        line.removeAllAnimations();
        QCOMPARE(calls.finished, QList<bool>{true});
    }

    void stoppingReportsNotFinishedOnce()
    {
        RemainingTimeLineIndicator line;
        line.resize(400, 10);
        Calls calls;
        line.addRemainAnimationWithTotalDuration(0.02, calls.record());
        m_clock->advance(10ms);
        line.removeAllAnimations();
        // No event loop has run since the stop, so the callback must have been called from inside
        // removeAllAnimations.
        QCOMPARE(calls.finished, QList<bool>{false});
        line.removeAllAnimations();
        // Moves past the planned end, and the wait below outlasts the timer, to show that no late
        // true follows the false.
        m_clock->advance(1s);
        QTest::qWait(60);
        QCOMPARE(calls.finished, QList<bool>{false});
        QVERIFY(!line.isSliding());
        // With its slide gone the bar shows its resting state.
        QCOMPARE(pixel(line, 1), kBlue);
    }

    void newCountdownReplacesTheRunningOne()
    {
        RemainingTimeLineIndicator line;
        line.resize(400, 10);
        Calls first;
        Calls second;
        line.addRemainAnimationWithTotalDuration(60, first.record());
        m_clock->advance(30s);
        line.addRemainAnimationWithTotalDuration(0.02, second.record());
        QCOMPARE(first.finished, QList<bool>{false});
        // Half of the first countdown had passed, which would put the edge at 200 and make this
        // pixel grey. Blue shows that the new slide starts from the beginning.
        QCOMPARE(pixel(line, 1), kBlue);
        m_clock->advance(20ms);
        QTRY_COMPARE(second.finished, QList<bool>{true});
        QCOMPARE(first.finished, QList<bool>{false});
    }

    // The break screen may start over, or go, from inside its completion.
    void completionMayStartAgain()
    {
        RemainingTimeLineIndicator line;
        line.resize(400, 10);
        Calls again;
        int ends = 0;
        line.addRemainAnimationWithTotalDuration(0, [&](bool) {
            ++ends;
            line.addRemainAnimationWithTotalDuration(0.02, again.record());
        });
        // Never from inside the call that starts it.
        QCOMPARE(ends, 0);
        QTRY_COMPARE(ends, 1);
        // The pending completion is the one set from inside the first. It is lost if the line
        // clears its completion after the callback returns instead of before calling it.
        QVERIFY(line.hasPendingCompletion());
        m_clock->advance(20ms);
        QTRY_COMPARE(again.finished, QList<bool>{true});
        QCOMPARE(ends, 1);

        // Created with new because its completion deletes it. The line must not touch its own
        // members once that callback has returned.
        auto *owned = new RemainingTimeLineIndicator;
        bool called = false;
        owned->addRemainAnimationWithTotalDuration(0, [&](bool) {
            called = true;
            delete owned;
        });
        QTRY_VERIFY(called);
    }

    void withoutCompletionTheBarHoldsItsEnd()
    {
        RemainingTimeLineIndicator line;
        line.resize(400, 10);
        line.addRemainAnimationWithTotalDuration(10);
        QVERIFY(!line.hasPendingCompletion());
        m_clock->advance(20s);
        // Read straight after the advance, with no event loop in between, so the answer has to
        // come from the clock and not from a timer.
        QVERIFY(!line.isSliding());
        // At twice the duration the bar is simply empty: the slide stops at its end.
        QVERIFY(line.visibleIndicatorRect().isEmpty());
        QCOMPARE(pixel(line, 399), kGrey);
    }

    void finishedBarMayHoldItsSlide()
    {
        RemainingTimeLineIndicator line;
        line.resize(400, 10);
        line.setUpdateLayerValueForCompletedAnimation(false);
        Calls calls;
        line.addRemainAnimationWithTotalDuration(0.01, calls.record());
        m_clock->advance(10ms);
        QTRY_COMPARE(calls.finished, QList<bool>{true});
        // The slide is kept at its end, the model left at rest.
        QCOMPARE(line.layer(QStringLiteral("indicatorValue"))->frame.x(), 0.0);
        // The layer's own frame is back at 0, yet the pixel is grey, so what is drawn follows the
        // held slide and not the frame.
        QCOMPARE(pixel(line, 399), kGrey);
    }

    void resizeKeepsTheProportionLeft()
    {
        RemainingTimeLineIndicator line;
        line.resize(400, 10);
        line.addRemainAnimationWithTotalDuration(240);
        m_clock->advance(60s);
        line.resize(800, 12);
        QCOMPARE(line.layer(QStringLiteral("rectangle"))->frame, QRectF(0, 0, 800, 12));
        QCOMPARE(line.layer(QStringLiteral("mask"))->frame, QRectF(0, 0, 800, 12));
        // The share of time is kept, not the pixel position: 60 / 240 of 800 is 200, where the old
        // width had 100. The countdown goes on from there, and 120 / 240 gives 400 below.
        QCOMPARE(line.visibleIndicatorRect(), QRectF(200, 0, 600, 12));
        QCOMPARE(pixel(line, 197), kGrey);
        QCOMPARE(pixel(line, 202), kBlue);
        m_clock->advance(60s);
        QCOMPARE(line.visibleIndicatorRect(), QRectF(400, 0, 400, 12));
    }

    void badDurationsEndAtOnce_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -5.0;
        // NaN compares false with every number, so a plain test for zero or less does not catch
        // it.
        QTest::newRow("not a number") << std::nan("");
    }
    void badDurationsEndAtOnce()
    {
        QFETCH(double, seconds);
        RemainingTimeLineIndicator line;
        line.resize(400, 10);
        Calls calls;
        line.addRemainAnimationWithTotalDuration(seconds, calls.record());
        // Even a duration that is over at once does not call back from inside the starting call;
        // the completion waits for the event loop.
        QVERIFY(calls.finished.isEmpty());
        QTRY_COMPARE(calls.finished, QList<bool>{true});
        QCOMPARE(pixel(line, 399), kGrey);
    }

    // A 1920-pixel bar over four minutes moves a pixel every 125 ms: frames
    // come no closer than the minimum interval, and none while hidden.
    void framesArePlannedOnlyWhileShownAndSliding()
    {
        RemainingTimeLineIndicator line;
        line.resize(1920, 8);
        line.show();
        QVERIFY(QTest::qWaitForWindowExposed(&line));
        // Being shown is not enough: without a slide there is nothing to plan.
        QVERIFY(!line.frameScheduler().isActive());

        line.addRemainAnimationWithTotalDuration(240);
        QVERIFY(line.frameScheduler().isActive());
        QCOMPARE(line.frameScheduler().nextWakeNs(), RemainingTimeLineIndicator::minimumFrameInterval);

        line.hide();
        QVERIFY(!line.frameScheduler().isActive());
        // Showing the line again resumes its frames without a new countdown being started.
        line.show();
        QVERIFY(line.frameScheduler().isActive());
        line.removeAllAnimations();
        QVERIFY(!line.frameScheduler().isActive());
    }

    void repaintsAFewTimesASecond()
    {
        // This test needs time that moves by itself, so the fake clock is taken out of use;
        // cleanup still frees it.
        Clock::setCurrent(nullptr);
        RemainingTimeLineIndicator line;
        line.resize(1920, 8);
        PaintCounter counter;
        line.installEventFilter(&counter);
        line.addRemainAnimationWithTotalDuration(240);
        QTest::qWait(300);
        QCOMPARE(counter.paints, 0);

        line.show();
        QVERIFY(QTest::qWaitForWindowExposed(&line));
        // Showing the window causes paints of its own, so counting starts only after it is
        // exposed.
        counter.paints = 0;
        // With a pixel every 125 ms, painting for each pixel would give about 8 paints in this
        // second, more than the 5 allowed below.
        QTest::qWait(1000);
        // A busy machine may starve the timer; only the upper bound matters.
        QVERIFY2(counter.paints >= 1 && counter.paints <= 5, qPrintable(QString::number(counter.paints)));
        line.hide();
        // Reset after hiding, so that only paints received while hidden are counted.
        counter.paints = 0;
        QTest::qWait(400);
        QCOMPARE(counter.paints, 0);
    }
};

TEMPELO_TEST_MAIN(TestRemainingTimeLineIndicator)

} // namespace tst_RemainingTimeLineIndicator

#include "tst_RemainingTimeLineIndicator.moc"
