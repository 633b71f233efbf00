/*
 * Checks the view that joins the two arrows, the sketch tabs and the progress spinner. A click on
 * an arrow posts a notification, the tabs step in response, and the arrow stays disabled while the
 * spinner turns. When shown, the view passes its spinner to the arrows through the shared
 * CustomizeObjects, so that object has to be cleared between tests. Fake timers let the tests move
 * through the pause without waiting.
 */
#include "TestMain.h"

#include "ButtonEvents.h"
#include "CustomizeFixture.h"
#include "FakeTimers.h"
#include "preferences/customize/SketchBackController.h"
#include "preferences/customize/SketchNextController.h"
#include "preferences/customize/SketchesViewController.h"
#include "ui/CustomizeObjects.h"
#include "ui/ProgressIndicator.h"
#include "ui/buttons/ArrowButton.h"

#include <memory>

namespace tst_SketchesViewController {

using namespace customize_test;

class TestSketchesViewController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initProgram(); }
    void init()
    {
        resetProgramState();
        // With all types landed, each step moves by exactly one index.
        landAll();
    }
    void cleanup()
    {
        // The shared object outlives the view, and showingHandsTheHiddenSpinnerToTheArrows expects
        // it to start out empty.
        CustomizeObjects::shared().backOrNextSketchLoader = nullptr;
        resetProgramState();
    }

    void arrowsPostTheirNotifications_data()
    {
        QTest::addColumn<bool>("next");
        // The names are spelled out and not taken from the constants, so a changed constant makes
        // the test fail.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pointsRight");
        QTest::newRow("back") << false << QString("backArrowCustomizeAction374587") << false;
        QTest::newRow("next") << true << QString("nextArrowCustomizeAction394798") << true;
    }
    void arrowsPostTheirNotifications()
    {
        QFETCH(bool, next);
        QFETCH(QString, name);
        QFETCH(bool, pointsRight);
        FakeTimers timers;
        SketchBackController back;
        SketchNextController forward;
        ArrowButton *button = next ? forward.nextArrowButton() : back.backArrowButton();
        QCOMPARE(button->cell().oppositeArrow(), pointsRight);
        QObject probe;
        QList<QVariant> objects;
        QStringList others;
        // An empty name observes all notifications. This way the test also notices when a click
        // posts the other arrow's notification along with its own.
        NotificationCenter::defaultCenter().addObserver(&probe, QString(), [&](const Notification &n) {
            if (n.name == name)
                objects << n.object;
            else if (n.name.contains(QLatin1String("ArrowCustomizeAction")))
                others << n.name;
        });
        // The controllers are never shown, so the button is given its size by hand before the
        // click.
        button->resize(button->sizeHint());
        button_events::click(button);
        QCOMPARE(objects.size(), 1);
        QVERIFY(!objects.first().isValid());
        QVERIFY(others.isEmpty());
    }

    void showingHandsTheHiddenSpinnerToTheArrows()
    {
        SketchesViewController view;
        ProgressIndicator *spinner = view.activityIndicator();
        // Marks the spinner to appear together with its parent. It would then become visible in
        // view.show() if the view did not hide it.
        spinner->show();
        QVERIFY(!CustomizeObjects::shared().backOrNextSketchLoader);
        view.show();
        QCOMPARE(CustomizeObjects::shared().backOrNextSketchLoader.data(), spinner);
        QVERIFY(!spinner->isVisible());
    }

    // The arrow rests for 1.1 s after a click, the spinner turning meanwhile:
    // a second click within that time does not step.
    void anArrowStepsAtMostOncePerPause_data()
    {
        QTest::addColumn<bool>("next");
        QTest::addColumn<QList<int>>("indexes"); // after the 1st, 2nd and 3rd click
        QTest::newRow("next") << true << QList<int>{1, 1, 2};
        QTest::newRow("back") << false << QList<int>{5, 5, 4};
    }
    void anArrowStepsAtMostOncePerPause()
    {
        QFETCH(bool, next);
        QFETCH(QList<int>, indexes);
        // Comes before the view, so that the arrow's pause runs on the fake clock.
        FakeTimers timers;
        storeWindow(ClockType::Analog);
        SketchesViewController view;
        view.resize(860, 300);
        view.show();
        ArrowButton *arrow =
            next ? view.nextController()->nextArrowButton() : view.backController()->backArrowButton();
        SketchesTabsController *tabs = view.sketchesTabsController();
        ProgressIndicator *spinner = view.activityIndicator();
        QCOMPARE(tabs->currentIndex(), 0);

        button_events::click(arrow);
        QCOMPARE(tabs->currentIndex(), indexes[0]);
        QVERIFY(spinner->isVisible());
        QVERIFY(spinner->isAnimating());
        // No fake time has passed since the first click, so this one falls into the pause and the
        // index stays.
        button_events::click(arrow);
        QCOMPARE(tabs->currentIndex(), indexes[1]);
        // One millisecond short of the 1100 the pause lasts; the single one added next ends it
        // exactly.
        timers.advance(1099);
        QVERIFY(spinner->isVisible());
        QVERIFY(!arrow->isEnabled());
        timers.advance(1);
        QVERIFY(arrow->isEnabled());
        QVERIFY(!spinner->isVisible());
        button_events::click(arrow);
        QCOMPARE(tabs->currentIndex(), indexes[2]);
        QCOMPARE(currentClockType, indexes[2]);
        // The third click started another pause. It is run out here, while the view and its
        // spinner still exist.
        timers.advance(1100);
    }
};

TEMPELO_TEST_MAIN(TestSketchesViewController)

} // namespace tst_SketchesViewController

#include "tst_SketchesViewController.moc"
