/*
 * Checks the shake first as data, through its keyframe description and the offset it yields at
 * given fractions, and then as motion on a real widget. The widget test runs the event loop in
 * short steps, records how far the label strays, and starts a second shake before the first is
 * over.
 */
#include "TestMain.h"

#include "core/ShakeView.h"

#include <QElapsedTimer>
#include <QVariantAnimation>
#include <QWidget>

namespace tst_ShakeView {

class TestShakeView : public QObject
{
    Q_OBJECT
private slots:
    void keyframes()
    {
        const LayerAnimation shake = shakeAnimation(0.4);
        QCOMPARE(shake.kind, LayerAnimation::Kind::Keyframe);
        QCOMPARE(shake.keyPath, QStringLiteral("position.x"));
        // Eight values meet nine key times, so the last value, 0, is reached at 0.875 and holds
        // until 1.
        QCOMPARE(shake.values, (QVariantList{0, 10, -10, 10, -5, 5, -5, 0}));
        QCOMPARE(shake.keyTimes, (QList<double>{0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1}));
        QCOMPARE(shake.duration, 0.4);
        QVERIFY(shake.additive);
        QCOMPARE(shake.repeatCount, 0.0f);
    }

    void offsetsOverTime_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<double>("offset");
        QTest::newRow("start") << 0.0 << 0.0;
        QTest::newRow("first peak") << 0.125 << 10.0;
        // Halfway between 10 at 0.125 and -10 at 0.25, so linear interpolation gives 0.
        QTest::newRow("between peaks") << 0.1875 << 0.0;
        QTest::newRow("left peak") << 0.25 << -10.0;
        QTest::newRow("smaller swing") << 0.5 << -5.0;
        QTest::newRow("back at rest") << 0.875 << 0.0;
        QTest::newRow("rests to the end") << 0.95 << 0.0;
        QTest::newRow("end") << 1.0 << 0.0;
    }

    void offsetsOverTime()
    {
        QFETCH(double, fraction);
        QFETCH(double, offset);
        QCOMPARE(shakeAnimation(0.4).valueAtFraction(fraction).toDouble(), offset);
    }

    // A second shake during the first must not take the displaced position as
    // its rest position.
    void viewComesToRestWhereItStood()
    {
        QWidget parent;
        parent.resize(300, 100);
        QWidget label(&parent);
        label.setGeometry(100, 20, 50, 20);

        int leftmost = 100, rightmost = 100;
        shakeView(&label, 0.4);
        QElapsedTimer t;
        t.start();
        bool replaced = false;
        // The running animation is a child of the label named "shake", and the loop ends once that
        // child is gone. qWait keeps events flowing, without which the animation would not
        // advance.
        while (label.findChild<QVariantAnimation *>(QStringLiteral("shake"))) {
            QTest::qWait(5);
            leftmost = std::min(leftmost, label.x());
            rightmost = std::max(rightmost, label.x());
            // Restarting while the label stands at 100 would prove nothing, because a wrongly
            // taken rest position would then equal the right one.
            if (!replaced && label.x() != 100 && t.elapsed() > 60) {
                shakeView(&label, 0.4);
                replaced = true;
            }
            QVERIFY(t.elapsed() < 5000);
        }
        QVERIFY(replaced);
        QCOMPARE(label.pos(), QPoint(100, 20));
        QVERIFY(leftmost >= 90 && leftmost < 100);
        QVERIFY(rightmost <= 110 && rightmost > 100);
    }
};

TEMPELO_TEST_MAIN(TestShakeView)

} // namespace tst_ShakeView

#include "tst_ShakeView.moc"
