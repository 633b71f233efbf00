/*
 * Checks the menu as a whole: the order of its five items, the colours and label setting it hands
 * to them, its repainting and its observers. Changes start in the shared interface colours, reach
 * the menu as notifications and are passed on to the items; the icons take new colours when they
 * next paint. Some cases therefore need a menu that is really shown, and some checks are retried
 * while events run. init() restores the colours before each case, because the setters change state
 * shared by the whole process.
 */
#include "TestMain.h"

#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "preferences/menu/AlarmsMenuItem.h"
#include "preferences/menu/BreakTimeMenuItem.h"
#include "preferences/menu/CustomizeMenuItem.h"
#include "preferences/menu/PrincipalMenuController.h"
#include "preferences/menu/PrincipalMenuIcon.h"
#include "preferences/menu/SettingsMenuItem.h"
#include "preferences/menu/WorldClockMenuItem.h"
#include "ui/theme/InterfaceColors.h"

#include <QLabel>

#include <memory>

namespace tst_PrincipalMenuController {

namespace {
struct ShownMenu
{
    std::unique_ptr<PrincipalMenuController> menu = std::make_unique<PrincipalMenuController>();

    ShownMenu()
    {
        menu->resize(110, 420);
        menu->show();
        // Paint events arrive only once the window is exposed, and the icons take their colours
        // while painting.
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    }
};

// Counts paint events of the object it is installed on; those of child widgets do not pass through
// it.
struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        // False lets the event go on to the menu, which still paints as usual.
        return false;
    }
};

// Stops at the first item that fails the test, so later items may not be asked.
bool allItems(const PrincipalMenuController &menu, const std::function<bool(PrincipalMenuItem *)> &test)
{
    for (PrincipalMenuItem *item : menu.items())
        if (!test(item))
            return false;
    return true;
}
} // namespace

class TestPrincipalMenuController : public QObject
{
    Q_OBJECT
private slots:
    void init() { InterfaceColors::restoreDefaults(); }

    // Runs first: nothing has changed the shared inset yet.
    void insetStartsAtNine() { QCOMPARE(PrincipalMenuController::insetTrackingAreaValue(), 9.0); }

    void columnInMenuOrder()
    {
        ShownMenu shown;
        const PrincipalMenuController &menu = *shown.menu;
        const std::array<PrincipalMenuItem *, 5> expected{menu.customize(), menu.alarms(), menu.worldClock(),
                                                          menu.breakTime(), menu.settings()};
        QCOMPARE(menu.items(), expected);
        // Index, page number and position have to agree: item 2 has page number 2 and begins at or
        // below the bottom edge of item 1.
        for (std::size_t i = 0; i < 5; ++i) {
            QCOMPARE(rawNumber(expected[i]->page()), int(i));
            QCOMPARE(expected[i]->size(), PrincipalMenuItem::preferredSize);
            if (i > 0)
                QVERIFY(expected[i]->y() >= expected[i - 1]->y() + expected[i - 1]->height());
        }
    }

    void startsInTheInterfaceColoursWithLabels()
    {
        // Set before the menu exists, so the items have to pick it up during construction, with no
        // notification and no paint to help.
        InterfaceColors::setLeftMenuIconColor(QColor(10, 200, 30));
        PrincipalMenuController menu;
        // The menu starts with labels although the restored setting says false. It takes the
        // setting over only when a labels notification arrives.
        QVERIFY(menu.showLabels());
        QVERIFY(!InterfaceColors::showPrincipalMenuLabels());
        QVERIFY(allItems(menu, [](PrincipalMenuItem *item) {
            return item->showLabel() && item->color() == QColor(10, 200, 30)
                   && item->selectedColor() == InterfaceColors::leftMenuIconSelectionColor()
                   && item->shadowColor() == InterfaceColors::leftMenuIconSelectionColor();
        }));
    }

    void recolouredOnTheColourNotifications_data()
    {
        QTest::addColumn<bool>("selection");
        QTest::newRow("icon colour") << false;
        QTest::newRow("selection colour") << true;
    }
    void recolouredOnTheColourNotifications()
    {
        QFETCH(bool, selection);
        ShownMenu shown;
        const QColor c(12, 34, 56);
        if (selection)
            InterfaceColors::setLeftMenuIconSelectionColor(c);
        else
            InterfaceColors::setLeftMenuIconColor(c);
        // Retried while events run, since the new colours need not have reached the items when the
        // setter returns. The selection colour serves as the shadow colour too.
        QTRY_VERIFY(allItems(*shown.menu, [&](PrincipalMenuItem *item) {
            return selection ? item->selectedColor() == c && item->shadowColor() == c : item->color() == c;
        }));
        // The icons take it at their next paint.
        QVERIFY(allItems(*shown.menu, [&](PrincipalMenuItem *item) {
            return selection ? item->icon()->selectedColor() == c : item->icon()->color() == c;
        }));
    }

    // A notification only means "changed": the colours come from the set.
    void coloursComeFromTheSetNotTheNotification()
    {
        // Gives the menu starting colours that are neither the defaults nor the blue posted below,
        // so each possible source can be told apart.
        InterfaceColors::setLeftMenuIconColor(QColor(1, 2, 3));
        InterfaceColors::setLeftMenuIconSelectionColor(QColor(4, 5, 6));
        ShownMenu shown;
        InterfaceColors::restoreDefaults(); // posts nothing
        NotificationCenter::defaultCenter().post(QString::fromUtf8(InterfaceColorNotification::icons),
                                                 QColor(0, 0, 255));
        // Only the icon colour's notification was posted, yet both colours have to end up as the
        // set has them.
        QTRY_VERIFY(allItems(*shown.menu, [](PrincipalMenuItem *item) {
            return item->color() == InterfaceColors::leftMenuIconColor()
                   && item->selectedColor() == InterfaceColors::leftMenuIconSelectionColor();
        }));
    }

    void labelsFollowTheSettingWithAFade()
    {
        ShownMenu shown;
        InterfaceColors::setShowPrincipalMenuLabels(false); // posts the labels notification
        // The flag and the labels part ways here: showLabel() turns false at once, while the label
        // widgets stay unhidden until their fade has ended.
        QVERIFY(!shown.menu->showLabels());
        QVERIFY(allItems(*shown.menu, [](PrincipalMenuItem *item) { return !item->showLabel(); }));
        QVERIFY(allItems(*shown.menu, [](PrincipalMenuItem *item) { return !item->label()->isHidden(); }));
        QTRY_VERIFY(allItems(*shown.menu, [](PrincipalMenuItem *item) { return item->label()->isHidden(); }));

        // A repaint keeps what the setting says.
        shown.menu->repaint();
        QVERIFY(allItems(*shown.menu, [](PrincipalMenuItem *item) { return !item->showLabel(); }));

        InterfaceColors::setShowPrincipalMenuLabels(true);
        // A label has to be unhidden at the start of its fade in, so this is checked without
        // waiting.
        QVERIFY(allItems(*shown.menu, [](PrincipalMenuItem *item) { return !item->label()->isHidden(); }));
    }

    // Every paint pushes the colours again; that must not ask for yet
    // another paint, or an idle menu would repaint for ever.
    void idleMenuStopsRepainting()
    {
        ShownMenu shown;
        InterfaceColors::setLeftMenuIconColor(QColor(90, 90, 90));
        // Lets the paints caused by showing the menu and by the new colour finish before counting
        // begins.
        QTest::qWait(100);
        // Declared after the menu and so destroyed before it; Qt drops a destroyed event filter by
        // itself.
        PaintCounter counter;
        shown.menu->installEventFilter(&counter);
        QTest::qWait(300);
        // One late paint is tolerated. A menu that asks for another paint from within each paint
        // would collect many in 300 ms.
        QVERIFY2(counter.paints <= 1, qPrintable(QString::number(counter.paints)));
    }

    void observersEndWithTheMenu()
    {
        NotificationCenter &center = NotificationCenter::defaultCenter();
        const QStringList names{notificationDeselectCustomizeIcons,
                                notificationDeselectAlarmsIcons,
                                notificationDeselectWorldClockIcons,
                                notificationDeselectBreakTime,
                                notificationDeselectSettingsIcons,
                                notificationUpdateLabelsVisibility,
                                QString::fromUtf8(InterfaceColorNotification::icons),
                                QString::fromUtf8(InterfaceColorNotification::iconsSelection)};
        // The center is shared, so the case keeps one starting count per name, in the order of
        // `names`, and compares differences.
        QList<int> before;
        for (const QString &name : names)
            before << center.observerCount(name);
        auto menu = std::make_unique<PrincipalMenuController>();
        // Exactly one observer more for each name, counting the menu and its five items together.
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(center.observerCount(names[i]), before[i] + 1);
        menu.reset();
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(center.observerCount(names[i]), before[i]);
        // A handler left behind would now run on a destroyed menu.
        for (const QString &name : names)
            center.post(name); // nobody left to call
    }
};

TEMPELO_TEST_MAIN(TestPrincipalMenuController)

} // namespace tst_PrincipalMenuController

#include "tst_PrincipalMenuController.moc"
