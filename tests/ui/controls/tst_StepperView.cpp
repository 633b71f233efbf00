/*
 * Tests a stepper made of a minus button, a value and a plus button, through direct actions, arrow
 * keys and held mouse presses. A step changes the value, its text and the count of actionSent, so
 * the tests compare these to tell real steps from ignored ones. Holding a button repeats the step
 * on a timer. The tests of that repeat replace real time with FakeTimers and move it by hand,
 * which makes their counts exact.
 */
#include "TestMain.h"

#include "FakeTimers.h"

#include "ui/controls/steppers/StepperView.h"
#include "ui/controls/steppers/StepperViewButton.h"
#include "ui/controls/steppers/StepperViewValueView.h"

#include <QSignalSpy>

#include <memory>

namespace tst_StepperView {

// Each test makes its own stepper. Where time matters, the FakeTimers object is declared first, so
// it is in place before any repeat starts and outlives the stepper.
class TestStepperView : public QObject
{
    Q_OBJECT
private slots:
    void stepsWithinBounds_data()
    {
        // Qt Test wants each value in a row to have exactly its column's type, hence the f on the
        // numbers below.
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("step");
        QTest::addColumn<bool>("time");
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("up");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("actions");
        QTest::newRow("twelve presses reach the maximum") << 0.f << 1.f << false << 12 << true << 12.f << "12" << 12;
        QTest::newRow("the thirteenth is ignored") << 0.f << 1.f << false << 13 << true << 12.f << "12" << 12;
        // From -11 the first press reaches -12 and the other two do nothing. An ignored press
        // sends no action, so the count is 1, not 3.
        QTest::newRow("down stops at the minimum") << -11.f << 1.f << false << 3 << false << -12.f << "-12" << 1;
        // The value keeps its fraction while the text drops it: 0.5 is shown as "0".
        QTest::newRow("half steps truncate the text") << 0.f << 0.5f << false << 1 << true << 0.5f << "0" << 1;
        QTest::newRow("two half steps") << 0.f << 0.5f << false << 2 << true << 1.f << "1" << 2;
        QTest::newRow("time values get two digits") << 4.f << 1.f << true << 1 << true << 5.f << "05" << 1;
        // Only stepping is held to the bounds, not a value set from code: 30 stays although the
        // maximum is 12. A step up from there is ignored, but a step down to 29 is taken although
        // that is still too high.
        QTest::newRow("above the maximum from code") << 30.f << 1.f << false << 1 << true << 30.f << "30" << 0;
        QTest::newRow("and down from there") << 30.f << 1.f << false << 1 << false << 29.f << "29" << 1;
    }
    void stepsWithinBounds()
    {
        QFETCH(float, start);
        QFETCH(float, step);
        QFETCH(bool, time);
        QFETCH(int, presses);
        QFETCH(bool, up);
        StepperView stepper(QRect(0, 0, 120, 30));
        // The time flag has to come before the value, because the text is made when the value is
        // set. The spy follows last, so it counts only the presses.
        stepper.setStepValue(step);
        stepper.setDisplayTimeValues(time);
        stepper.setFloatValue(start);
        QSignalSpy actions(&stepper, &StepperView::actionSent);
        for (int i = 0; i < presses; ++i)
            up ? stepper.actionUp() : stepper.actionDown();
        QTEST(stepper.floatValue(), "value");
        QTEST(stepper.valueArea()->text(), "text");
        QTEST(int(actions.count()), "actions");
    }

    // One Tab stop whose arrows step as the buttons do, within the bounds,
    // showing the focus mark on the value; switched off, it takes no key.
    void arrowKeysStepAsTheButtons_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("on");
        QTest::addColumn<float>("value");
        QTest::newRow("up") << int(Qt::Key_Up) << 2 << true << 2.f;
        // Fourteen presses from 0 stop at 12, the same bound the buttons keep to.
        QTest::newRow("right, to the maximum") << int(Qt::Key_Right) << 14 << true << 12.f;
        QTest::newRow("down") << int(Qt::Key_Down) << 3 << true << -3.f;
        QTest::newRow("left") << int(Qt::Key_Left) << 1 << true << -1.f;
        QTest::newRow("switched off") << int(Qt::Key_Up) << 2 << false << 0.f;
    }
    void arrowKeysStepAsTheButtons()
    {
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(bool, on);
        QWidget window;
        window.resize(160, 60);
        auto *stepper = new StepperView(QRect(10, 10, 120, 30), &window);
        stepper->setOn(on);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(stepper->focusPolicy(), Qt::TabFocus);
        // Activating the window gave the first Tab stop the focus.
        stepper->clearFocus();
        // Taken without focus, to compare with the same widget once it has it.
        const QImage unfocused = stepper->grab().toImage();
        stepper->setFocus(Qt::TabFocusReason);
        // The row that is switched off passes through here as well, so setOn(false) must leave the
        // widget able to take and show the focus; it is the key presses that have no effect.
        QVERIFY(stepper->grab().toImage() != unfocused);
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(stepper, Qt::Key(key));
        QTEST(stepper->floatValue(), "value");
    }

    void timeFlagAloneKeepsTheText()
    {
        StepperView stepper(QRect(0, 0, 120, 30));
        stepper.setIntegerValue(5);
        // Changing the flag doesn't redraw the text. Setting the value again does, even to the
        // same 5, so the setter must not return early when the number is unchanged.
        stepper.setDisplayTimeValues(true);
        QCOMPARE(stepper.valueArea()->text(), QStringLiteral("5"));
        stepper.setIntegerValue(5);
        QCOMPARE(stepper.valueArea()->text(), QStringLiteral("05"));
    }

    void layoutQuarters()
    {
        StepperView stepper(QRect(0, 0, 120, 30));
        // A quarter of the 120 pixels goes to each button and the half between them to the value:
        // 0 to 30, 30 to 90 and 90 to 120.
        QCOMPARE(stepper.btnDown()->geometry(), QRect(0, 0, 30, 30));
        QCOMPARE(stepper.btnUp()->geometry(), QRect(90, 0, 30, 30));
        QCOMPARE(stepper.valueArea()->geometry(), QRect(30, 0, 60, 30));
        QVERIFY(!stepper.btnDown()->isUpControll());
    }

    // Holding plus steps at once and then every 0.12 s, on a clock that
    // moves only when told, so a loaded machine cannot change the count.
    void holdRepeatsUntilRelease()
    {
        FakeTimers timers;
        StepperView stepper(QRect(0, 0, 120, 30));
        QSignalSpy actions(&stepper, &StepperView::actionSent);
        QTest::mousePress(stepper.btnUp(), Qt::LeftButton);
        // The first step comes with the press itself, before any time has passed.
        QCOMPARE(actions.count(), 1);
        // 119 ms is one short of the period, so still one action; the next millisecond completes
        // it and brings the second.
        timers.advance(119);
        QCOMPARE(actions.count(), 1);
        timers.advance(1);
        QCOMPARE(actions.count(), 2);
        // Three more full periods add three steps, five in all, and with a step of 1 from 0 the
        // value is 5 as well.
        for (int i = 0; i < 3; ++i)
            timers.advance(120);
        QCOMPARE(actions.count(), 5);
        QCOMPARE(stepper.floatValue(), 5.f);
        QTest::mouseRelease(stepper.btnUp(), Qt::LeftButton);
        for (int i = 0; i < 3; ++i)
            timers.advance(120);
        QCOMPARE(actions.count(), 5);
    }

    // A press while the repeat runs starts it over: one step at once, the
    // next a full period later, and never two repeats side by side.
    void secondPressRestartsTheRepeat()
    {
        FakeTimers timers;
        StepperView stepper(QRect(0, 0, 120, 30));
        QSignalSpy actions(&stepper, &StepperView::actionSent);
        QTest::mousePress(stepper.btnUp(), Qt::LeftButton);
        timers.advance(60);
        QTest::mousePress(stepper.btnUp(), Qt::LeftButton);
        QCOMPARE(actions.count(), 2);
        // At 120 ms the timer of the first press would be due. The count stays at 2 because the
        // press at 60 ms started the period again; the next step comes at 180 ms.
        timers.advance(60);
        QCOMPARE(actions.count(), 2);
        timers.advance(60);
        QCOMPARE(actions.count(), 3);
        // One full period adds one step. Two repeats running side by side would have added two.
        timers.advance(120);
        QCOMPARE(actions.count(), 4);
    }

    void repeatEnds_data()
    {
        // The number picks the case in the switch below.
        QTest::addColumn<int>("how");
        QTest::newRow("release") << 0;
        QTest::newRow("hide") << 1;
        QTest::newRow("disable") << 2;
        QTest::newRow("second press restarts one timer") << 3;
    }
    void repeatEnds()
    {
        QFETCH(int, how);
        FakeTimers timers;
        // Held by pointer so that the test can destroy the stepper halfway, at its end.
        auto stepper = std::make_unique<StepperView>(QRect(0, 0, 120, 30));
        // Hiding only counts as a change if the widget was shown before.
        stepper->show();
        StepperViewButton *plus = stepper->btnUp();
        QTest::mousePress(plus, Qt::LeftButton);
        QVERIFY(plus->isRepeating());
        switch (how) {
        case 0:
            QTest::mouseRelease(plus, Qt::LeftButton);
            QVERIFY(!plus->isRepeating());
            break;
        case 1:
            stepper->hide();
            QVERIFY(!plus->isRepeating());
            break;
        case 2:
            // Disabling by Qt's own setEnabled must have the same effect as setOn(false), which
            // the isOn check shows. It has to end a running repeat and also keep a new press from
            // starting one.
            stepper->setEnabled(false);
            QVERIFY(!plus->isRepeating());
            // Switched off, it draws quieter inks rather than fading away.
            QVERIFY(!stepper->isOn());
            QCOMPARE(stepper->alphaValue(), 1.0);
            QTest::mousePress(plus, Qt::LeftButton);
            QVERIFY(!plus->isRepeating());
            break;
        case 3: {
            // Two presses against a single release: if each press had started its own timer, one
            // would still be running and would show up in the count.
            QTest::mousePress(plus, Qt::LeftButton);
            QTest::mouseRelease(plus, Qt::LeftButton);
            QSignalSpy actions(stepper.get(), &StepperView::actionSent);
            for (int i = 0; i < 3; ++i)
                timers.advance(StepperViewButton::repeatMsec);
            QCOMPARE(actions.count(), 0);
            break;
        }
        }
        // Whichever way the repeat ended, three more periods must bring no step. The spy is new
        // here, so steps from the presses above aren't counted.
        QSignalSpy actions(stepper.get(), &StepperView::actionSent);
        for (int i = 0; i < 3; ++i)
            timers.advance(StepperViewButton::repeatMsec);
        QCOMPARE(actions.count(), 0);
        // Destruction while held leaves nothing running behind.
        QTest::mousePress(stepper->btnDown(), Qt::LeftButton);
        // No count is compared after this, as the stepper is gone. The test passes if time can
        // move on without a timer reaching the destroyed button.
        stepper.reset();
        for (int i = 0; i < 3; ++i)
            timers.advance(StepperViewButton::repeatMsec);
    }
};

TEMPELO_TEST_MAIN(TestStepperView)

} // namespace tst_StepperView

#include "tst_StepperView.moc"
