/*
 * Checks the helpers that work out how long a set of layer animations lasts, bundle them into a
 * group and freeze a layer at the values it is showing. The duration tests are table driven: each
 * data slot fills rows that the slot of the same name turns into animations through one small
 * builder. The later tests put animations on a real layer and move a fake clock, so elapsed time
 * is exact and nothing waits. That clock has to be installed before an animation is added and stay
 * installed while the layer is read.
 */
#include "TestMain.h"

#include "core/AnimationHelpers.h"
#include "core/AnimationLayer.h"
#include "platform/Clock.h"

#include <chrono>
#include <limits>

namespace tst_AnimationHelpers {

namespace {

// Only the timing matters to the duration tests, so the animated key and its 0 to 1 range are
// fixed here. A repeat of 0 means the count is left unset and is expected to last as long as one
// run.
LayerAnimation timed(double begin, double duration, float repeat, bool reverse)
{
    LayerAnimation a = LayerAnimation::basic(QStringLiteral("opacity"), 0.0, 1.0, duration);
    a.beginTime = begin;
    a.repeatCount = repeat;
    a.autoreverses = reverse;
    return a;
}

} // namespace

class TestAnimationHelpers : public QObject
{
    Q_OBJECT
private slots:
    // The clock outlives the single test and is not wound back, so tests rely on time passed since
    // they added an animation, not on the hour.
    void init() { Clock::setCurrent(&m_clock); }
    void cleanup() { Clock::setCurrent(nullptr); }

    // The expected values follow (begin + duration) x runs, doubled when the animation reverses.
    // The begin time is inside the product: a 0.5 s start and 1 s duration run twice give 3, not
    // 2.5.
    void longestAnimationDuration_data()
    {
        QTest::addColumn<QList<double>>("begins");
        QTest::addColumn<QList<double>>("durations");
        QTest::addColumn<QList<float>>("repeats");
        QTest::addColumn<QList<bool>>("reverses");
        QTest::addColumn<double>("expected");

        QTest::newRow("empty") << QList<double>{} << QList<double>{} << QList<float>{} << QList<bool>{} << 0.0;
        QTest::newRow("autoreverse, no repeat") << QList<double>{0.5} << QList<double>{1} << QList<float>{0}
                                                << QList<bool>{true} << 3.0;
        QTest::newRow("repeat twice") << QList<double>{0.5} << QList<double>{1} << QList<float>{2}
                                      << QList<bool>{false} << 3.0;
        // The second entry wins though its duration is the shortest: (1 + 0.5) x 3 runs x 2 for
        // the way back is 9, against 2 for the first and at most 4 for the third.
        QTest::newRow("longest of several") << QList<double>{0, 1, 0} << QList<double>{2, 0.5, 4}
                                            << QList<float>{0, 3, 0.5f} << QList<bool>{false, true, false}
                                            << 9.0;
        // An endless animation outranks the finite 5 s one and yields a huge finite number, 2 to
        // the power 63, which a double holds exactly.
        QTest::newRow("endless repeat") << QList<double>{0, 0} << QList<double>{1, 5}
                                        << QList<float>{LayerAnimation::infiniteRepeat, 0}
                                        << QList<bool>{false, false} << 9223372036854775808.0;
        // With no begin time and no duration there is nothing to repeat, so the endless count must
        // not swamp the real 2 s entry.
        QTest::newRow("endless repeat of nothing is ignored")
            << QList<double>{0, 0} << QList<double>{0, 2} << QList<float>{LayerAnimation::infiniteRepeat, 0}
            << QList<bool>{false, false} << 2.0;
    }

    void longestAnimationDuration()
    {
        QFETCH(QList<double>, begins);
        QFETCH(QList<double>, durations);
        QFETCH(QList<float>, repeats);
        QFETCH(QList<bool>, reverses);
        QFETCH(double, expected);
        std::vector<LayerAnimation> list;
        // The four lists are read in parallel by index, so each row needs them equally long.
        for (qsizetype i = 0; i < begins.size(); ++i)
            list.push_back(timed(begins[i], durations[i], repeats[i], reverses[i]));
        QCOMPARE(AnimationHelpers::longestAnimationDuration(list), expected);
    }

    void effectLayerDuration_data()
    {
        QTest::addColumn<double>("delay");
        // Qt Test wants row values of exactly the column's type, hence the 3.0f and qint64(5) in
        // the rows below.
        QTest::addColumn<float>("repeat");
        QTest::addColumn<qint64>("sublayers");
        QTest::addColumn<double>("expected");
        // 0 + 2 (reverse) + 2 (delay 0.5 x 4) + 2 (duration) + 4 (two more runs)
        QTest::newRow("all parts") << 0.5 << 3.0f << qint64(5) << 10.0;
        // One run adds no further runs: 2 forward and 2 back make 4.
        QTest::newRow("no delay, single run") << 0.0 << 1.0f << qint64(5) << 4.0;
        // An endless member gives a flat 1000, whatever the delay and the number of sublayers.
        QTest::newRow("endless") << 0.5 << LayerAnimation::infiniteRepeat << qint64(5) << 1000.0;
    }

    void effectLayerDuration()
    {
        QFETCH(double, delay);
        QFETCH(float, repeat);
        QFETCH(qint64, sublayers);
        QFETCH(double, expected);
        LayerAnimation member = timed(0, 2, repeat, true);
        // The delay between sublayers travels in the member's extras, not in the group's.
        member.extras.insert(QStringLiteral("instanceDelay"), delay);
        QCOMPARE(AnimationHelpers::effectLayerDuration(LayerAnimation::group({member}), sublayers), expected);
        // Only a group with a member in it has an effect duration; a bare animation or an empty
        // group gives 0.
        QCOMPARE(AnimationHelpers::effectLayerDuration(member, sublayers), 0.0);
        QCOMPARE(AnimationHelpers::effectLayerDuration(LayerAnimation::group({}), sublayers), 0.0);
    }

    void groupAnimationsFillMode()
    {
        // Both members end at 2 s, as 0 + 2 and 1 + 1, so the group's length has to count the late
        // start of the second.
        const std::vector<LayerAnimation> members{timed(0, 2, 0, false), timed(1, 1, 0, false)};

        const LayerAnimation plain = AnimationHelpers::groupAnimations(members, std::nullopt, false, 0);
        QCOMPARE(plain.kind, LayerAnimation::Kind::Group);
        QCOMPARE(plain.duration, 2.0);
        QVERIFY(plain.removedOnCompletion);
        QCOMPARE(plain.fillMode, LayerAnimation::fillModeRemoved);
        QCOMPARE(plain.animations.size(), size_t(2));
        QCOMPARE(plain.animations[1].fillMode, LayerAnimation::fillModeRemoved);

        // Asking for a fill mode also keeps the group after it ends, and the mode is passed down
        // to each member.
        const LayerAnimation kept = AnimationHelpers::groupAnimations(members, LayerAnimation::fillModeForwards, false, 0);
        QVERIFY(!kept.removedOnCompletion);
        QCOMPARE(kept.fillMode, LayerAnimation::fillModeForwards);
        for (const LayerAnimation &m : kept.animations)
            QCOMPARE(m.fillMode, LayerAnimation::fillModeForwards);

        // With the flag set, the delay across sublayers counts: 2 s plus 1 s x (3 - 1) gives 4.
        LayerAnimation delayed = timed(0, 2, 0, false);
        delayed.extras.insert(QStringLiteral("instanceDelay"), 1.0);
        QCOMPARE(AnimationHelpers::groupAnimations({delayed}, std::nullopt, true, 3).duration, 4.0);
    }

    // Stopping an animation must leave the part where it was on screen, for
    // single animations and for each member of a group.
    void applyPresentationValuesKeepsShownValues()
    {
        AnimationLayer layer;
        layer.setValue(QStringLiteral("opacity"), 0.0);
        layer.setValue(QStringLiteral("transform.rotation.z"), 1.0);
        layer.addAnimation(LayerAnimation::basic(QStringLiteral("opacity"), 0.0, 1.0, 2.0), QStringLiteral("fade"));
        LayerAnimation spin = LayerAnimation::basic(QStringLiteral("transform.rotation.z"), 0.0, 4.0, 1.0);
        // An additive animation is laid on top of the layer's own value, here 1, instead of
        // replacing it.
        spin.additive = true;
        LayerAnimation turn = LayerAnimation::group({spin});
        turn.duration = 1.0;
        layer.addAnimation(turn, QStringLiteral("turn"));

        // Half a second is a quarter of the 2 s fade, so opacity shows 0.25. It is half of the 1 s
        // spin, which adds 2 to the stored 1 and shows 3.
        m_clock.advance(std::chrono::milliseconds(500));
        AnimationHelpers::applyPresentationValues(layer.animationForKey(QStringLiteral("fade")), layer);
        AnimationHelpers::applyPresentationValues(layer.animationForKey(QStringLiteral("turn")), layer);
        // The values must be applied before this, while the animations are still there to be
        // looked up. What is read afterwards is the layer's own value.
        layer.removeAllAnimations();
        QCOMPARE(layer.value(QStringLiteral("opacity")).toDouble(), 0.25);
        QCOMPARE(layer.value(QStringLiteral("transform.rotation.z")).toDouble(), 3.0);

        // A key with no animation yields null, so null has to be accepted and leave the layer as
        // it was.
        AnimationHelpers::applyPresentationValues(nullptr, layer);
        QCOMPARE(layer.value(QStringLiteral("opacity")).toDouble(), 0.25);
    }

    void finishedAnimationIsDroppedUnlessFilled()
    {
        AnimationLayer layer;
        layer.setValue(QStringLiteral("opacity"), 0.0);
        layer.addAnimation(LayerAnimation::basic(QStringLiteral("opacity"), 0.0, 1.0, 1.0), QStringLiteral("a"));
        LayerAnimation held = LayerAnimation::basic(QStringLiteral("position.x"), 0.0, 8.0, 1.0);
        held = AnimationHelpers::groupAnimations({held}, LayerAnimation::fillModeForwards, false, 0);
        layer.addAnimation(held, QStringLiteral("b"));

        // Both animations last 1 s and are over by now. No event loop runs before the lookups, so
        // the layer must notice the end from the clock alone.
        m_clock.advance(std::chrono::seconds(2));
        QVERIFY(layer.animationForKey(QStringLiteral("a")) == nullptr);
        // Once dropped, the fade no longer counts and the layer's own 0 shows again, while the
        // filled group below holds its end value of 8.
        QCOMPARE(layer.presentationValue(QStringLiteral("opacity")).toDouble(), 0.0);
        QVERIFY(layer.animationForKey(QStringLiteral("b")) != nullptr);
        QCOMPARE(layer.presentationValue(QStringLiteral("position.x")).toDouble(), 8.0);
        QCOMPARE(layer.animationKeys(), QStringList{QStringLiteral("b")});
    }

private:
    FakeClock m_clock{QDateTime(QDate(2024, 1, 1), QTime(12, 0))};
};

TEMPELO_TEST_MAIN(TestAnimationHelpers)

} // namespace tst_AnimationHelpers

#include "tst_AnimationHelpers.moc"
