/*
 * Checks how the tab controller turns a posted page number into the selected page. Numbers travel
 * over the shared notification center, so a menu and the tabs work together without knowing each
 * other: a press on a menu item posts its number and the tabs follow. The cases cover valid
 * numbers, objects that must be ignored, theme pages opened over an unchanged menu selection, and
 * the lifetime of the pages, which the controller owns.
 */
#include "TestMain.h"

#include "ButtonEvents.h"

#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "preferences/menu/MenuTabController.h"
#include "preferences/menu/PrincipalMenuController.h"
#include "preferences/menu/PrincipalMenuItem.h"

#include <QPointer>

namespace tst_MenuTabController {

namespace {
// The position in this list is the number that selects the page: 0 to 4 are the menu entries, 5 to
// 10 the theme pages. The order and the exact spelling both matter, since the identifiers are
// looked up as they stand.
const QStringList kIdentifiers{"customizeMenuItem",       "alarmsMenuItem",          "worldClockMenuItem",
                               "breakTimeMenuItem",       "settingsMenuItem",        "analogThemesSubmenuItem",
                               "digitalThemeSubmenuItem", "fantasySThemeSubmenuItem", "fantasyMThemeSubmenuItem",
                               "hibridThemesSubmenuItem", "bendThemesSubmenuItem"};

// Adds the first `count` pages, at most 11. The widgets have no parent here; the controller takes
// ownership of them.
void addPages(MenuTabController &tabs, int count)
{
    for (int i = 0; i < count; ++i)
        tabs.addTab(kIdentifiers[i], new QWidget);
}

void post(const QVariant &object)
{
    NotificationCenter::defaultCenter().post(notificationMenuItemsChangeSelection, object);
}
} // namespace

class TestMenuTabController : public QObject
{
    Q_OBJECT
private slots:
    void numberSelectsItsPage_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("identifier");
        for (int n = 0; n <= 10; ++n)
            QTest::addRow("%d", n) << n << kIdentifiers[n];
    }
    void numberSelectsItsPage()
    {
        QFETCH(int, number);
        QFETCH(QString, identifier);
        MenuTabController tabs;
        addPages(tabs, 11);
        // Starts on a page other than the target, so the post has to cause a real change: number 1
        // starts from the customize page, all others from the alarms page.
        tabs.selectTab(number == 1 ? "customizeMenuItem" : "alarmsMenuItem");
        post(number);
        QCOMPARE(tabs.selectedIdentifier(), identifier);
        QCOMPARE(tabs.currentWidget(), tabs.page(identifier));
    }

    void ignoresWhatIsNotAPageNumber_data()
    {
        QTest::addColumn<QVariant>("object");
        QTest::newRow("above ten") << QVariant(11);
        QTest::newRow("negative") << QVariant(-1);
        // 2^40 does not fit into 32 bits. Cut down to them it would become 0 and wrongly open the
        // customize page.
        QTest::newRow("huge") << QVariant(qint64(1) << 40);
        QTest::newRow("text") << QVariant(QStringLiteral("3"));
        // The type decides, not the value: 2.0 would otherwise open the world clock page, and
        // `true` in the next row would count as 1 and open the alarms page.
        QTest::newRow("fraction") << QVariant(2.0);
        QTest::newRow("flag") << QVariant(true);
        QTest::newRow("none") << QVariant();
        // 7 is a valid number, but the case adds only five pages, so its identifier has no page
        // behind it.
        QTest::newRow("number without page") << QVariant(7);
    }
    void ignoresWhatIsNotAPageNumber()
    {
        QFETCH(QVariant, object);
        MenuTabController tabs;
        addPages(tabs, 5);
        QVERIFY(tabs.selectTab("breakTimeMenuItem"));
        post(object);
        QCOMPARE(tabs.selectedIdentifier(), QString("breakTimeMenuItem"));
    }

    void unsignedAndLongNumbersCount()
    {
        MenuTabController tabs;
        addPages(tabs, 11);
        // Whole numbers wider than int count as well. The two posts ask for different pages, so
        // the second cannot pass on the result of the first.
        post(QVariant::fromValue(qulonglong(4)));
        QCOMPARE(tabs.selectedIdentifier(), QString("settingsMenuItem"));
        post(QVariant::fromValue(qint64(9)));
        QCOMPARE(tabs.selectedIdentifier(), QString("hibridThemesSubmenuItem"));
    }

    // Theme pages post 5-10 to open and 0 to close without deselecting
    // anything: the menu keeps its selection.
    void themePagesLeaveTheMenuSelection()
    {
        MenuTabController tabs;
        addPages(tabs, 11);
        // Nothing connects this menu to the tabs except the notifications that its items post.
        PrincipalMenuController menu;
        // Moves away from the first entry, so that the press on it below is a real change in both
        // the tabs and the menu.
        button_events::press(menu.items()[3]);
        QCOMPARE(tabs.selectedIdentifier(), QString("breakTimeMenuItem"));
        button_events::press(menu.items()[0]);
        QCOMPARE(tabs.selectedIdentifier(), QString("customizeMenuItem"));
        for (int n = 5; n <= 10; ++n) {
            post(n);
            QCOMPARE(tabs.selectedIdentifier(), kIdentifiers[n]);
            QVERIFY(menu.items()[0]->isSelected());
            for (std::size_t i = 1; i < 5; ++i)
                QVERIFY(!menu.items()[i]->isSelected());
            // 0 is also the number of the selected first entry, so closing a theme page brings
            // tabs and menu back into agreement.
            post(0);
            QCOMPARE(tabs.selectedIdentifier(), QString("customizeMenuItem"));
            QVERIFY(menu.items()[0]->isSelected());
        }
    }

    void pagesAreOwnedAndReplaceable()
    {
        MenuTabController tabs;
        QCOMPARE(tabs.selectedIdentifier(), QString());
        addPages(tabs, 3);
        // The first page added becomes the current one without a call to selectTab().
        QCOMPARE(tabs.selectedIdentifier(), QString("customizeMenuItem"));
        // A QPointer turns null when its widget is destroyed, which tells a deleted page from one
        // that is merely taken out.
        QPointer<QWidget> first = tabs.page("alarmsMenuItem");
        tabs.selectTab("alarmsMenuItem");
        auto *second = new QWidget;
        tabs.addTab("alarmsMenuItem", second);
        QVERIFY(first.isNull());
        QCOMPARE(tabs.count(), 3);
        // Replacing the page on show keeps it selected: the new widget takes its place and the
        // count stays at 3.
        QCOMPARE(tabs.currentWidget(), second);
        QCOMPARE(tabs.selectedIdentifier(), QString("alarmsMenuItem"));

        // A page deleted elsewhere is simply gone.
        delete tabs.page("worldClockMenuItem");
        QVERIFY(!tabs.selectTab("worldClockMenuItem"));
        // 2 is the number of the deleted page, so the post is ignored and the alarms page stays.
        post(2);
        QCOMPARE(tabs.selectedIdentifier(), QString("alarmsMenuItem"));
    }
};

TEMPELO_TEST_MAIN(TestMenuTabController)

} // namespace tst_MenuTabController

#include "tst_MenuTabController.moc"
