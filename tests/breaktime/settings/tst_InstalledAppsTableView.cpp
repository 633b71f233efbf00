/*
 * Builds the applications table in its two forms, check rows and remove rows, and follows what a
 * click or key changes in the rows, in the stored identifiers and in the posted notices. Check
 * rows write straight to the option, which `stored()` reads back by its key, while remove rows
 * only post a notice, which RemovalSpy collects. The stored list has to be in place before the
 * table gets its applications, because the boxes take their state when the rows are built.
 * `init()` empties that list before each test, so a test starts from no exceptions unless it sets
 * some.
 */
#include "TestMain.h"

#include "ButtonEvents.h"
#include "FakeTimers.h"
#include "FocusMarks.h"
#include "KeyboardSteps.h"

#include "breaktime/BreakTimeOptions.h"
#include "breaktime/settings/ExceptionRemoveButton.h"
#include "breaktime/settings/InstalledAppsTableRowView.h"
#include "breaktime/settings/InstalledApplicationTableCellView.h"
#include "breaktime/settings/RemovableInstalledAppTableCellView.h"
#include "breaktime/settings/RemovableInstalledUserAppsTableRowView.h"
#include "breaktime/settings/InstalledAppsTableView.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/theme/InterfaceColors.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tst_InstalledAppsTableView {

namespace {

// The identifier is what ends up in the stored list and in removal notices; the name is only what
// the row displays.
InstalledApplicationInfo app(const QString &id, const QString &name)
{
    InstalledApplicationInfo info;
    info.bundeleIdentifier = id;
    info.appName = name;
    return info;
}

// The order counts: tests address rows by position, so 0 is a.desktop, 1 is b.desktop and 2 is
// c.desktop.
const QList<InstalledApplicationInfo> threeApps{app("a.desktop", "Atlas"), app("b.desktop", "Birch"),
                                                app("c.desktop", "Cedar")};

// Reads the default by its key and not through BreakTimeOptions, so a test sees what was really
// written. Order and duplicates are kept, since tests compare both.
QStringList stored()
{
    QStringList ids;
    for (const QVariant &v : UserDefaults::standard().arrayForKey(QStringLiteral("BTActiveAppsIDs")))
        ids.append(v.toString());
    return ids;
}

// Collects every removal notice for the lifetime of the spy.
struct RemovalSpy
{
    // Stands as the observer in the registration below. As a QObject cannot be copied, neither can
    // the spy, which keeps the `this` captured by the callback valid.
    QObject owner;
    QVariantList objects;
    RemovalSpy()
    {
        NotificationCenter::defaultCenter().addObserver(&owner, QString(removeAppFromTableNotification),
                                                        [this](const Notification &n) { objects.append(n.object); });
    }
};

} // namespace

// The table of both application lists: check rows that write the exceptions
// at once, the space bar of the wizard's list, and the remove rows' button.
class TestInstalledAppsTableView : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and again before each data row, so identifiers
    // written by one row do not leak into the next.
    void init() { BreakTimeOptions::setActiveAppsIDs({}); }

    void checkRowsShowTheStoredExceptions()
    {
        BreakTimeOptions::setActiveAppsIDs({"b.desktop"});
        InstalledAppsTableView table;
        table.setCheckableApps(threeApps);
        QCOMPARE(table.count(), 3);
        QCOMPARE(table.checkCell(1)->textField()->text(), QStringLiteral("Birch"));
        QCOMPARE(table.checkCell(0)->appStateButton()->isChecked(), false);
        QCOMPARE(table.checkCell(1)->appStateButton()->isChecked(), true);
        QCOMPARE(table.checkCell(2)->appStateButton()->isChecked(), false);
        // The cell getters answer null for a row of the other kind and for a row past the end;
        // with three rows, 3 is the first index that has none.
        QVERIFY(!table.removableCell(0));
        QVERIFY(!table.checkCell(3));
    }

    void checkBoxWritesTheOptionAtOnce()
    {
        // x.desktop has no row in this table. It stands for an exception the table cannot show,
        // which has to survive each write made from the rows.
        BreakTimeOptions::setActiveAppsIDs({"x.desktop"});
        InstalledAppsTableView table;
        table.setCheckableApps(threeApps);

        QTest::mouseClick(table.checkCell(2)->appStateButton(), Qt::LeftButton);
        // A newly checked application goes to the end of the list, so the order is that of the
        // clicks and not of the rows: c.desktop comes before a.desktop here.
        QCOMPARE(stored(), (QStringList{"x.desktop", "c.desktop"}));
        QTest::mouseClick(table.checkCell(0)->appStateButton(), Qt::LeftButton);
        QCOMPARE(stored(), (QStringList{"x.desktop", "c.desktop", "a.desktop"}));
        QTest::mouseClick(table.checkCell(2)->appStateButton(), Qt::LeftButton);
        QCOMPARE(stored(), (QStringList{"x.desktop", "a.desktop"}));
        QCOMPARE(BreakTimeOptions::activeAppsIDs(), stored());
    }

    void checkingAListedAppAddsNoCopyAndUncheckingRemovesEvery()
    {
        InstalledAppsTableView table;
        // The rows are built while the list is still empty, so Birch's box starts unchecked
        // although b.desktop is then stored twice.
        table.setCheckableApps(threeApps);
        // The list changed behind the shown box (the other list, another window).
        BreakTimeOptions::setActiveAppsIDs({"b.desktop", "x.desktop", "b.desktop", "y.desktop"});
        RoundCheckBoxButton *box = table.checkCell(1)->appStateButton();
        QVERIFY(!box->isChecked());

        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->isChecked());
        // b.desktop is already listed, so checking the box leaves all four entries as they were,
        // the duplicate included.
        QCOMPARE(stored(), (QStringList{"b.desktop", "x.desktop", "b.desktop", "y.desktop"}));

        QTest::mouseClick(box, Qt::LeftButton);
        // Both copies of b.desktop go at once. Removing just the first would leave the application
        // an exception while its box shows unchecked.
        QCOMPARE(stored(), (QStringList{"x.desktop", "y.desktop"}));

        // Unchecking what is not listed stores nothing.
        UserDefaults::standard().setObject(QStringLiteral("BTActiveAppsIDs"), QVariantList{QStringLiteral("marker")});
        // Calling the action without a click leaves the box unchecked, so the action takes its
        // unchecking path for a.desktop, which is not listed. The marker went into the store
        // directly and would be lost if a list held elsewhere were written over it.
        table.checkCell(0)->onOffButtonAction(table.checkCell(0)->appStateButton());
        QCOMPARE(stored(), QStringList{"marker"});
    }

    void spaceTogglesTheSelectedRowOnlyWithMyDelegate_data()
    {
        QTest::addColumn<bool>("withDelegate");
        QTest::newRow("wizard's list") << true;
        QTest::newRow("exceptions list, no delegate") << false;
    }
    void spaceTogglesTheSelectedRowOnlyWithMyDelegate()
    {
        QFETCH(bool, withDelegate);
        BreakTimeOptions::setActiveAppsIDs({"c.desktop"});
        // A bare QObject is enough: it has no methods of its own for the table to call, so its
        // presence alone switches the space bar on. Declared before the table, it also outlives
        // it.
        QObject delegate;
        InstalledAppsTableView table;
        QVERIFY(!table.myDelegate());
        if (withDelegate)
            table.setMyDelegate(&delegate);
        table.setCheckableApps(threeApps);
        table.setCurrentRow(1);
        QCOMPARE(table.selectedRow(), 1);

        QTest::keyClick(&table, Qt::Key_Space);
        // `withDelegate` doubles as the expected state: the first press checks Birch with a
        // delegate and does nothing without one.
        QCOMPARE(table.checkCell(1)->appStateButton()->isChecked(), withDelegate);
        QCOMPARE(stored(), (withDelegate ? QStringList{"c.desktop", "b.desktop"} : QStringList{"c.desktop"}));
        QCOMPARE(table.selectedRow(), 1);

        // The second press undoes the first, so both data rows end with c.desktop alone: b.desktop
        // was either appended and removed again or never added.
        QTest::keyClick(&table, Qt::Key_Space);
        QCOMPARE(table.checkCell(1)->appStateButton()->isChecked(), false);
        QCOMPARE(stored(), QStringList{"c.desktop"});
        // Other rows never change.
        QCOMPARE(table.checkCell(0)->appStateButton()->isChecked(), false);
        QCOMPARE(table.checkCell(2)->appStateButton()->isChecked(), true);
    }

    void spaceWithoutSelectionOrWithAGoneDelegateDoesNothing()
    {
        InstalledAppsTableView table;
        auto *delegate = new QObject;
        table.setMyDelegate(delegate);
        table.setCheckableApps(threeApps);
        table.setCurrentRow(1);
        // Row 1 was made current first, so this shows that the key needs a selected row, which
        // `selectedRow()` reports as -1 when there is none.
        table.clearSelection();
        QCOMPARE(table.selectedRow(), -1);
        QTest::keyClick(&table, Qt::Key_Space);
        QCOMPARE(stored(), QStringList{});
        QVERIFY(!table.checkCell(1)->appStateButton()->isChecked());

        // The table must notice that its delegate died and answer null instead of a dangling
        // pointer. A row is selected again below, so only the missing delegate can stop the key.
        delete delegate;
        QVERIFY(!table.myDelegate());
        table.setCurrentRow(0);
        QTest::keyClick(&table, Qt::Key_Space);
        QCOMPARE(stored(), QStringList{});
        QVERIFY(!table.checkCell(0)->appStateButton()->isChecked());
    }

    void selectedRowIsFilledInTheSelectionColour()
    {
        InstalledAppsTableView table;
        table.resize(300, 200);
        table.setRemovableApps(threeApps);
        table.setCurrentRow(2);
        // The cell's parent is the row view that paints the selection. The cast gives null for
        // another type, which the check below catches before the pointers are used.
        auto *selected = qobject_cast<RemovableInstalledUserAppsTableRowView *>(table.removableCell(2)->parentWidget());
        auto *other = qobject_cast<RemovableInstalledUserAppsTableRowView *>(table.removableCell(0)->parentWidget());
        QVERIFY(selected && other);
        QVERIFY(selected->isSelected());
        QVERIFY(!other->isSelected());

        const QColor colour = InterfaceColors::worldClockDifferencesSelectionColor();
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            // The painter has its own block so that it has finished with the image before the
            // pixels are read.
            QPainter p(&image);
            // The rectangle starts at (5, 5), yet the pixel at (0, 0) is expected to be filled:
            // only the size counts. Drawn at its position, the fill would leave that pixel at
            // alpha 0.
            selected->drawSelectionInRect(p, QRectF(5, 5, 40, 20));
            other->drawSelectionInRect(p, QRectF(0, 0, 10, 10));
        }
        // Filled from the origin whatever the rectangle's position.
        QCOMPARE(image.pixelColor(0, 0).alpha(), colour.alpha());
        QCOMPARE(image.pixelColor(39, 19).blue(), colour.blue());

        table.setCurrentRow(0);
        QVERIFY(!selected->isSelected());
        QVERIFY(other->isSelected());
    }

    void removeButtonPostsOnceWithTheRowsIdentifier()
    {
        // Installed before the table so that the button's hover reset runs on time the test moves
        // by hand.
        FakeTimers timers;
        RemovalSpy spy;
        InstalledAppsTableView table;
        table.setRemovableApps(threeApps);
        QCOMPARE(table.removableCell(1)->textField()->text(), QStringLiteral("Birch"));
        ExceptionRemoveButton *button = table.removableCell(1)->removeButton();
        QVERIFY(!button->isHover());

        button_events::enter(button);
        QVERIFY(button->isHover());
        button_events::press(button);
        // The notice goes out on the press already, while the button is dimmed to 0.8; the release
        // only restores the opacity and must not post a second one.
        QCOMPARE(spy.objects, QVariantList{QStringLiteral("b.desktop")});
        QCOMPARE(button->opacity(), 0.8);
        button_events::release(button);
        QCOMPARE(button->opacity(), 1.0);
        QCOMPARE(spy.objects.size(), 1);

        // The glyph goes back to its outline half a second later, pointer or not.
        timers.advance(ExceptionRemoveButton::hoverResetMsec - 1);
        // One millisecond short of the delay the hover look still holds, and the next one ends it.
        // The two checks together pin the delay exactly, with no leave event sent.
        QVERIFY(button->isHover());
        timers.advance(1);
        QVERIFY(!button->isHover());
        // Posting is all the row does: the list is the page's to change.
        QCOMPARE(table.count(), 3);
        QCOMPARE(stored(), QStringList{});
    }

    void disabledRemoveButtonSendsNothing()
    {
        FakeTimers timers;
        RemovalSpy spy;
        InstalledAppsTableView table;
        table.setRemovableApps(threeApps);
        ExceptionRemoveButton *button = table.removableCell(0)->removeButton();

        button_events::enter(button);
        // The button is hovered when it is disabled, so this also shows that disabling drops a
        // hover already under way.
        button->setEnabled(false);
        QVERIFY(!button->isOn());
        QVERIFY(!button->isHover());
        QCOMPARE(button->opacity(), 0.3);
        button_events::enter(button);
        QVERIFY(!button->isHover());
        // Called directly, past the event, so the refusal has to sit in the method itself and not
        // just in the event handling.
        button->mouseEntered();
        QVERIFY(!button->isHover());
        button_events::click(button);
        QCOMPARE(spy.objects.size(), 0);
        // No hover reset may stay queued for a button that shows no hover.
        QCOMPARE(timers.pendingCount(), size_t(0));

        button->setEnabled(true);
        QCOMPARE(button->opacity(), 1.0);
        // The same click now posts, which shows that the silence above came from the disabled
        // state and not from a click that missed.
        button_events::click(button);
        QCOMPARE(spy.objects, QVariantList{QStringLiteral("a.desktop")});
    }

    void removeButtonRedrawsItsHoverLook()
    {
        ExceptionRemoveButton button;
        button.resize(40, 40);
        button.setColor(Qt::red);
        button.setAlternateColor(Qt::white);
        const auto draw = [&button] {
            QImage image(button.size(), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            // With DrawChildren alone the widget's background is not painted, so whatever the
            // button does not draw stays transparent and alpha tells drawn from undrawn.
            button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        const QImage rest = draw();
        button.mouseEntered();
        const QImage hover = draw();
        // The centre lies between the cross's arms: empty at rest, filled when hovered.
        QCOMPARE(rest.pixelColor(20, 10).alpha() < 40, true);
        // Red and white both have 255 in the red channel, so this check accepts either colour; the
        // alpha check after it is what separates hovered from resting.
        QCOMPARE(hover.pixelColor(20, 10).red(), 255);
        QVERIFY(hover.pixelColor(20, 10).alpha() > 200);
        button.mouseExited();
        QCOMPARE(draw(), rest);
    }

    // Both lists by the keys alone: Tab gives the list the keyboard with its
    // first row selected and marked, the arrows move the selection, and each
    // row's own control is a Tab stop after the list that acts on Space: the
    // wizard's check box checks its application, the exceptions' remove
    // button asks for its removal.
    void keysReachTheListAndEachRowsControl_data()
    {
        QTest::addColumn<bool>("wizard");
        QTest::newRow("wizard's list") << true;
        QTest::newRow("exceptions list") << false;
    }
    void keysReachTheListAndEachRowsControl()
    {
        QFETCH(bool, wizard);
        RemovalSpy removals;
        QObject delegate;
        QWidget window;
        window.setPalette(QPalette(InterfaceColors::preferencesCenterBackground()));
        window.setAutoFillBackground(true);
        auto *table = new InstalledAppsTableView(&window);
        (new QVBoxLayout(&window))->addWidget(table);
        window.resize(320, 200);
        if (wizard) {
            table->setMyDelegate(&delegate);
            table->setCheckableApps(threeApps);
        } else {
            table->setRemovableApps(threeApps);
        }
        // Looks the control up anew for each call, so the steps below are the same for both kinds
        // of list.
        const auto rowControl = [&](int row) -> QWidget * {
            if (wizard)
                return table->checkCell(row)->appStateButton();
            return table->removableCell(row)->removeButton();
        };
        tempelo_test::showActive(&window);
        // Showing the window may already have focused a widget. Clearing it makes the first Tab
        // start from nothing, so it proves the list is the first stop.
        if (QWidget *given = QApplication::focusWidget())
            given->clearFocus();

        QTest::keyClick(&window, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), table);
        QCOMPARE(table->selectedRow(), 0);
        // The mark, apart from the selection it goes with.
        QWidget *firstRow = rowControl(0)->parentWidget()->parentWidget();
        // Dropping the focus keeps the row selected, so the two pictures differ by the focus mark
        // and not by the selection fill.
        table->clearFocus();
        const QImage unfocused = window.grab().toImage();
        table->setFocus(Qt::TabFocusReason);
        const tempelo_test::MarkMeasure mark = tempelo_test::measureMark(
            unfocused, window.grab().toImage(), tempelo_test::areaIn(&window, firstRow));
        QVERIFY(mark.changed > 0);
        QVERIFY2(mark.contrast >= 3.0, qPrintable(QString::number(mark.contrast)));
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->selectedRow(), 1);

        // The selection is on row 1 by now, but the first Tab still lands on row 0's control: Tab
        // follows the order of the rows, not the selection.
        for (int row = 0; row < 2; ++row) {
            QTest::keyClick(tempelo_test::keyTarget(&window), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), rowControl(row));
        }
        QTest::keyClick(rowControl(1), Qt::Key_Space);
        if (wizard) {
            QVERIFY(table->checkCell(1)->appStateButton()->isChecked());
            QCOMPARE(stored(), QStringList{"b.desktop"});
        } else {
            QCOMPARE(removals.objects, QVariantList{QStringLiteral("b.desktop")});
        }
    }

    // A list without rows is no Tab stop: nothing there for the keys.
    void onlyAListWithRowsTakesTheFocus()
    {
        InstalledAppsTableView table;
        QCOMPARE(table.focusPolicy(), Qt::NoFocus);
        table.setRemovableApps(threeApps);
        QCOMPARE(table.focusPolicy(), Qt::StrongFocus);
        // Row 0 is removed three times because the rows below move up. The focus policy has to
        // fall back when the last one goes.
        for (int i = 0; i < 3; ++i)
            table.removeRow(0);
        QCOMPARE(table.focusPolicy(), Qt::NoFocus);
        table.setCheckableApps(threeApps);
        QCOMPARE(table.focusPolicy(), Qt::StrongFocus);
        table.setCheckableApps({});
        QCOMPARE(table.focusPolicy(), Qt::NoFocus);
    }
};

TEMPELO_TEST_MAIN(TestInstalledAppsTableView)

} // namespace tst_InstalledAppsTableView

#include "tst_InstalledAppsTableView.moc"
