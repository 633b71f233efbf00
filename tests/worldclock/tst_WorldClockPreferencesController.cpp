/*
 * Checks the world-clock settings page in both directions. viewWillAppear carries the stored
 * settings into the controls and the display globals; using a control writes its setting to the
 * store and, depending on the control, updates a global, posts a redraw or runs a menu bar
 * command. Redraws are counted and commands logged in members that init resets along with the
 * stored keys and the globals, so each test sees only its own effects.
 */
#include "TestMain.h"

#include "core/Globals.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "platform/StatusItemHost.h"
#include "platform/UserDefaults.h"
#include "ui/Popover.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RadioButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/windows/AppCommands.h"
#include "worldclock/WorldClockPreferencesController.h"

namespace tst_WorldClockPreferencesController {

namespace {

using Page = WorldClockPreferencesController;

UserDefaults &defaults()
{
    return UserDefaults::standard();
}

} // namespace

class tst_WorldClockPreferencesController : public QObject
{
    Q_OBJECT

private:
    // Receives the redraw notifications for the whole run, so it is a member and not a local of
    // initTestCase.
    QObject m_observer;
    int m_redraws = 0;
    // The menu bar commands in the order they were called, so that tests can compare the sequence
    // as well as the number.
    QStringList m_commands;

private slots:
    void initTestCase()
    {
        // Registered once for all tests; init only sets the count back to 0.
        NotificationCenter::defaultCenter().addObserver(&m_observer, wrldClockNotificationRedrawAllClocks,
                                                        [this](const Notification &) { ++m_redraws; });
    }

    void init()
    {
        // Without stored values, the later hasPersistentValue checks can succeed only through a
        // write made by the test itself.
        for (const QString &key : {Page::kClockStyleForWorldClock(), Page::kDayNightIndicatorWorldClock(),
                                   Page::kUse24HoursFormatForWorldClock(), Page::kPlaceWorldClockOnStatusBar()})
            defaults().removeObject(key);
        // These globals outlive the page objects, so a value set through one test's page would
        // carry over into the next test.
        worldClockStyle = 0;
        worldClockDayNightAsIcon = true;
        worldClockUses12HourFormat = false;
        m_redraws = 0;
        m_commands.clear();
        // Recorders take the place of the real commands, so no tray icon is touched. They capture
        // this, and cleanup clears them after each test.
        AppCommands &commands = AppCommands::shared();
        commands.updateStatusItems = [this] { m_commands.append(QStringLiteral("update items")); };
        commands.removeStatusItem = [this](StatusItemHost::Item item) {
            // Any other item gets its own text, so removing the wrong one fails the comparison
            // instead of passing unnoticed.
            m_commands.append(item == StatusItemHost::Item::WorldClock ? QStringLiteral("remove world clock")
                                                                       : QStringLiteral("remove another"));
        };
    }

    void cleanup()
    {
        AppCommands::shared().clear();
    }

    // Spells the keys out because existing settings are stored under these exact strings: renaming
    // one would make the page ignore what users have saved. The strings do not simply follow the
    // function names: the format key has "24Hour" where its function has "24Hours", and the last
    // key starts with a capital P.
    void keysKeepTheirStoredNames()
    {
        QCOMPARE(Page::kClockStyleForWorldClock(), QStringLiteral("clockStyleForWorldClock"));
        QCOMPARE(Page::kDayNightIndicatorWorldClock(), QStringLiteral("dayNightIndicatorWorldClock"));
        QCOMPARE(Page::kUse24HoursFormatForWorldClock(), QStringLiteral("use24HourFormatForWorldClock"));
        QCOMPARE(Page::kPlaceWorldClockOnStatusBar(), QStringLiteral("PlaceWorldClockOnStatusBar"));
    }

    // The controls and the display globals from the stored settings; values
    // outside their range leave control and global as they were and are not
    // corrected in the store.
    void showsTheStoredSettings_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("indicator");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("statusItem");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("styleGlobal");
        QTest::addColumn<bool>("iconChecked");
        QTest::addColumn<bool>("textChecked");
        QTest::addColumn<bool>("asIcon");
        QTest::newRow("flat, text, 24-hour, in menu bar")
            << 2 << 0 << 1 << true << "Flat" << 2 << false << true << false;
        QTest::newRow("clean, icon, am/pm") << 1 << 1 << 0 << false << "Clean" << 1 << true << false << true;
        // Style 5 and indicator 7 are out of range, so Clean and the icon remain from the first
        // showing. The format has no such range: 3 is not 1, so it counts as am/pm.
        QTest::newRow("unknown style and indicator") << 5 << 7 << 3 << false << "Clean" << 1 << true << false << true;
        QTest::newRow("negative style") << -1 << 1 << 1 << false << "Clean" << 1 << true << false << true;
    }
    void showsTheStoredSettings()
    {
        QFETCH(int, style);
        QFETCH(int, indicator);
        QFETCH(int, format);
        QFETCH(bool, statusItem);
        QFETCH(QString, title);
        QFETCH(int, styleGlobal);
        QFETCH(bool, iconChecked);
        QFETCH(bool, textChecked);
        QFETCH(bool, asIcon);
        Page page;
        // The page as last shown: clean, icon.
        defaults().setInteger(Page::kClockStyleForWorldClock(), 1);
        defaults().setInteger(Page::kDayNightIndicatorWorldClock(), 1);
        // The first showing puts 1 into both settings, which differs from the style 0 set by init.
        // An ignored style 5 therefore leaves 1 behind and can be told from a fallback to 0.
        page.viewWillAppear();

        defaults().setInteger(Page::kClockStyleForWorldClock(), style);
        defaults().setInteger(Page::kDayNightIndicatorWorldClock(), indicator);
        defaults().setInteger(Page::kUse24HoursFormatForWorldClock(), format);
        defaults().setBool(Page::kPlaceWorldClockOnStatusBar(), statusItem);
        page.viewWillAppear();
        QCOMPARE(page.clockStyle()->title(), title);
        QCOMPARE(worldClockStyle, styleGlobal);
        QCOMPARE(page.dayNightIndicatorIcon()->isChecked(), iconChecked);
        QCOMPARE(page.dayNightIndicatorString()->isChecked(), textChecked);
        QCOMPARE(worldClockDayNightAsIcon, asIcon);
        // Only the number 1 means 24-hour. The global has the opposite sense of the switch:
        // checked goes with false.
        QCOMPARE(page.use24HoursTimeFormatButton()->isChecked(), format == 1);
        QCOMPARE(worldClockUses12HourFormat, format != 1);
        QCOMPARE(page.placeWorldClockOnStatusBar()->isChecked(), statusItem);
        // Showing the page must not write: an unknown 5 is still 5 in the store afterwards.
        QCOMPARE(defaults().integerForKey(Page::kClockStyleForWorldClock()), qint64(style));
        // Although viewWillAppear ran twice and set the globals, it posted no redraw; redraws come
        // from choices made on the page.
        QCOMPARE(m_redraws, 0);
    }

    void styleChoiceStoresItsIndexAndRedraws_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("styleGlobal");
        QTest::newRow("Default") << "Default" << 0 << 0;
        QTest::newRow("Clean") << "Clean" << 1 << 1;
        QTest::newRow("Flat") << "Flat" << 2 << 2;
        // A title outside the list has index -1, which is stored as it is, while the global keeps
        // its earlier 1. The redraw is still posted.
        QTest::newRow("a title not in the list") << "Round" << -1 << 1;
    }
    void styleChoiceStoresItsIndexAndRedraws()
    {
        QFETCH(QString, title);
        QFETCH(int, stored);
        QFETCH(int, styleGlobal);
        // Starts from 1 so that the Default and Flat rows have to change the global, and the
        // unknown title has a value to leave alone.
        worldClockStyle = 1;
        Page page;
        page.clockStyle()->setTitle(title);
        // The action is called directly, in place of a choice from the menu. The single redraw
        // counted below shows that setTitle alone posts none.
        page.changeClockStyleAction(page.clockStyle());
        QCOMPARE(defaults().integerForKey(Page::kClockStyleForWorldClock()), qint64(stored));
        QCOMPARE(worldClockStyle, styleGlobal);
        QCOMPARE(m_redraws, 1);
    }

    void indicatorRadiosStoreTheirTagAndRedraw()
    {
        Page page;
        page.viewWillAppear();
        page.dayNightIndicatorString()->click();
        // The text choice is stored as 0, which could also be read from a key without a value, so
        // the test first makes sure that something was written.
        QVERIFY(defaults().hasPersistentValue(Page::kDayNightIndicatorWorldClock()));
        QCOMPARE(defaults().integerForKey(Page::kDayNightIndicatorWorldClock()), qint64(0));
        QVERIFY(!worldClockDayNightAsIcon);
        QCOMPARE(m_redraws, 1);

        page.dayNightIndicatorIcon()->click();
        QCOMPARE(defaults().integerForKey(Page::kDayNightIndicatorWorldClock()), qint64(1));
        QVERIFY(worldClockDayNightAsIcon);
        QCOMPARE(m_redraws, 2);
        // The two radios exclude each other: choosing the icon clears the text choice without a
        // click on it, and only the one redraw for the icon is counted.
        QVERIFY(!page.dayNightIndicatorString()->isChecked());
    }

    // The format switch writes 1 or 0 and redraws nothing.
    void formatSwitchWritesItsNumberOnly()
    {
        Page page;
        page.viewWillAppear();
        // With nothing stored the switch is off, so the first click turns it on and writes 1, and
        // the second writes 0.
        QVERIFY(!page.use24HoursTimeFormatButton()->isChecked());
        page.use24HoursTimeFormatButton()->click();
        QCOMPARE(defaults().integerForKey(Page::kUse24HoursFormatForWorldClock()), qint64(1));
        QVERIFY(!worldClockUses12HourFormat);
        page.use24HoursTimeFormatButton()->click();
        QVERIFY(defaults().hasPersistentValue(Page::kUse24HoursFormatForWorldClock()));
        QCOMPARE(defaults().integerForKey(Page::kUse24HoursFormatForWorldClock()), qint64(0));
        QVERIFY(worldClockUses12HourFormat);
        // The global changed twice without a redraw, unlike with the style and indicator controls.
        QCOMPARE(m_redraws, 0);
    }

    // Off takes the item away; on makes the items again, which adds a fresh
    // world-clock item with the image asked for at that moment.
    void menuBarSwitchPlacesTheItem()
    {
        Page page;
        // Starts with the item placed, so the first click is the removal and the second puts it
        // back.
        defaults().setBool(Page::kPlaceWorldClockOnStatusBar(), true);
        page.viewWillAppear();
        QVERIFY(page.placeWorldClockOnStatusBar()->isChecked());
        page.placeWorldClockOnStatusBar()->click();
        QCOMPARE(defaults().object(Page::kPlaceWorldClockOnStatusBar()), QVariant(false));
        page.placeWorldClockOnStatusBar()->click();
        QCOMPARE(defaults().object(Page::kPlaceWorldClockOnStatusBar()), QVariant(true));
        // This page is not inside a popover, so each click runs its command at once, in click
        // order.
        QCOMPARE(m_commands, (QStringList{QStringLiteral("remove world clock"), QStringLiteral("update items")}));
        QCOMPARE(m_redraws, 0);
    }

    // In the world-clock page's popover the item waits for the popover to
    // close: a tray host that embeds or drops an icon would end the popup.
    // Only the last state counts.
    void menuBarSwitchInAPopoverWaitsForItsClose()
    {
        defaults().setBool(Page::kPlaceWorldClockOnStatusBar(), false);
        Popover popover(QStringLiteral("settingWorldClock"));
        auto *page = new Page;
        popover.setContentViewController(page);
        popover.show();
        QVERIFY(popover.isVisible());
        // Three clicks from off go on, off, on. The store follows at once and ends as true, while
        // the commands are held back and the popover stays open.
        page->placeWorldClockOnStatusBar()->click();
        page->placeWorldClockOnStatusBar()->click();
        page->placeWorldClockOnStatusBar()->click();
        QCOMPARE(defaults().object(Page::kPlaceWorldClockOnStatusBar()), QVariant(true));
        QVERIFY(popover.isVisible());
        QVERIFY(m_commands.isEmpty());
        popover.close();
        // The three clicks come down to one command for the final state: the items are made again,
        // and the removal asked for in between is not run.
        QCOMPARE(m_commands, QStringList{QStringLiteral("update items")});

        // Shown again, one switch off and one close: one removal.
        popover.show();
        // The item is on after the first round, so this click turns it off. The close must add
        // just the removal and not repeat the earlier update.
        page->placeWorldClockOnStatusBar()->click();
        popover.close();
        QCOMPARE(m_commands, (QStringList{QStringLiteral("update items"), QStringLiteral("remove world clock")}));
    }

    void controlsCarryTheirTagsAndTitles()
    {
        Page page;
        // The tags are the numbers that the indicator setting stores: 0 for text, 1 for the icon.
        QCOMPARE(Page::tagOf(page.dayNightIndicatorString()), 0);
        QCOMPARE(Page::tagOf(page.dayNightIndicatorIcon()), 1);
        // The position in this list is the stored style number, so reordering the titles would
        // give saved settings another meaning; Flat has to stay at 2.
        QCOMPARE(page.clockStyle()->buttonTitles(), QStringLiteral("Default|Clean|Flat"));
        page.clockStyle()->setTitle(QStringLiteral("Flat"));
        QCOMPARE(page.clockStyle()->indexOfSelectedItem(), 2);
    }
};

TEMPELO_TEST_MAIN(tst_WorldClockPreferencesController)

} // namespace tst_WorldClockPreferencesController

#include "tst_WorldClockPreferencesController.moc"
