/*
 * Checks that a view controller keeps its connected background panel in the shared central
 * background colour. Setting that colour or posting its notification should make the controller
 * read the stored colour again and pass it to the panel, which the tests see both in the panel's
 * property and in grabbed pixels. The colour is global, so it is reset before each test.
 */
#include "TestMain.h"

#include "platform/NotificationCenter.h"
#include "preferences/ViewController.h"
#include "ui/controls/views/FilledView.h"
#include "ui/theme/InterfaceColors.h"

#include <memory>

namespace tst_ViewController {

namespace {
const QString kCenterBackground = QString::fromUtf8(InterfaceColorNotification::centerBackground);

// A shown controller whose view is covered by its connected background panel.
struct Scene
{
    std::unique_ptr<ViewController> controller = std::make_unique<ViewController>();
    // Owned by the controller as its child, so the raw pointer needs no delete and is valid only
    // while the controller lives.
    FilledView *panel = new FilledView(controller.get());

    explicit Scene(bool connected)
    {
        controller->resize(120, 80);
        panel->setGeometry(0, 0, 120, 80);
        // A marker colour unlike any the tests set centrally: if it is still there, the controller
        // has not touched the panel.
        panel->setBackgroundColor(QColor(1, 2, 3));
        if (connected)
            controller->setBackgroundView(panel);
        controller->show();
    }
    // Samples the middle of the 120 by 80 panel.
    QColor painted() const { return controller->grab().toImage().pixelColor(60, 40); }
};
} // namespace

class TestViewController : public QObject
{
    Q_OBJECT
private slots:
    void init() { InterfaceColors::setPreferencesCenterBackground(QColor(10, 10, 10)); }

    void appearsInTheCentralColour()
    {
        Scene scene(true);
        QCOMPARE(scene.panel->backgroundColor(), QColor(10, 10, 10));
    }

    void repaintsAtOnceWhenTheColourChanges()
    {
        Scene scene(true);
        InterfaceColors::setPreferencesCenterBackground(QColor(200, 30, 40));
        QCOMPARE(scene.panel->backgroundColor(), QColor(200, 30, 40));
        QCOMPARE(scene.painted(), QColor(200, 30, 40));
    }

    // The notification only says "changed": a colour it carries is not used.
    void readsTheColourSetNotTheNotification()
    {
        Scene scene(true);
        // Three outcomes can be told apart: (1, 2, 3) means the notification was ignored, blue
        // that its colour was used, and (10, 10, 10) that the stored colour was read.
        scene.panel->setBackgroundColor(QColor(1, 2, 3));
        NotificationCenter::defaultCenter().post(kCenterBackground, QColor(0, 0, 255));
        QCOMPARE(scene.panel->backgroundColor(), QColor(10, 10, 10));
        QCOMPARE(scene.painted(), QColor(10, 10, 10));
    }

    void withoutBackgroundViewChangesNothing()
    {
        Scene scene(false);
        InterfaceColors::setPreferencesCenterBackground(QColor(200, 30, 40));
        NotificationCenter::defaultCenter().post(kCenterBackground, QColor(0, 0, 255));
        // Showing again is tried as well, since a connected panel has the central colour once its
        // controller has appeared.
        scene.controller->hide();
        scene.controller->show();
        QCOMPARE(scene.panel->backgroundColor(), QColor(1, 2, 3));
        // A background view that went away counts as none.
        scene.controller->setBackgroundView(scene.panel);
        // Deleting a child by hand is fine in Qt, as it detaches itself from its parent. The
        // colour change after it must not reach the dead panel.
        delete scene.panel;
        InterfaceColors::setPreferencesCenterBackground(QColor(5, 6, 7));
        QVERIFY(!scene.controller->backgroundView());
    }

    void observesForItsWholeLife()
    {
        NotificationCenter &center = NotificationCenter::defaultCenter();
        // Other objects may observe the same notification, so the counts are compared with this
        // starting value and not with zero.
        const int before = center.observerCount(kCenterBackground);
        auto controller = std::make_unique<ViewController>();
        QCOMPARE(center.observerCount(kCenterBackground), before + 1);
        // Destroying the controller must remove its observer, or later posts would call into a
        // dead object.
        controller.reset();
        QCOMPARE(center.observerCount(kCenterBackground), before);
    }
};

TEMPELO_TEST_MAIN(TestViewController)

} // namespace tst_ViewController

#include "tst_ViewController.moc"
