/*
 * Checks the menu that switches between the sections of the break-time settings. Selecting a row
 * moves the stacked widget, which the menu gets from its delegate, to the page of the same index.
 * Cases about rows alone use a bare menu, while those about switching use Page, which acts as the
 * delegate and owns both the menu and the stack.
 */
#include "TestMain.h"

#include "breaktime/settings/BreakTimeMenuView.h"
#include "ui/controls/navigation/VerticalMenuTableView.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "ui/controls/navigation/SettingsMenuTableCellView.h"
#include "ui/controls/navigation/SettingsMenuTableRowView.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

namespace tst_BreakTimeMenuView {

namespace {

// A page with one tab per section, as the settings page lays it out.
class Page : public QWidget, public BreakTimeMenuViewDelegate
{
public:
    // The stack gets its pages before the menu gets its delegate, so every row has a tab from the
    // first time the menu asks for the stack.
    explicit Page(int tabs)
    {
        auto *layout = new QVBoxLayout(this);
        field = new QLineEdit(this);
        menu = new BreakTimeMenuView(this);
        stack = new QStackedWidget(this);
        layout->addWidget(field);
        layout->addWidget(menu);
        layout->addWidget(stack);
        for (int i = 0; i < tabs; ++i)
            stack->addWidget(new QWidget(stack));
        menu->setDelegate(this);
    }
    // The child widgets are deleted by the QWidget destructor, after the Page part is gone.
    // Clearing the delegate here keeps the menu from calling into a half-destroyed page.
    ~Page() override { menu->setDelegate(nullptr); }
    QStackedWidget *optionsTabView() const override { return stack; }

    QLineEdit *field;
    BreakTimeMenuView *menu;
    QStackedWidget *stack;
};

// A missing row or cell gives an empty string, so the comparison fails with a readable message
// instead of a crash.
QString titleOf(BreakTimeMenuView *menu, int row)
{
    SettingsMenuTableRowView *rowView = menu->rowViewForRow(row);
    return rowView && rowView->cellView() ? rowView->cellView()->title()->text() : QString();
}

} // namespace

class TestBreakTimeMenuView : public QObject
{
    Q_OBJECT

private slots:
    void fourSectionsInOrder()
    {
        BreakTimeMenuView menu;
        QCOMPARE(menu.tableView()->rowCount(), 4);
        const QStringList expected{QStringLiteral("General"), QStringLiteral("Schedule"), QStringLiteral("Appearance"),
                                   QStringLiteral("Exceptions")};
        for (int row = 0; row < expected.size(); ++row)
            QCOMPARE(titleOf(&menu, row), expected.at(row));
        QCOMPARE(menu.selectedRow(), 0);
        QVERIFY(menu.rowViewForRow(0)->isSelected());
        // A column the menu does not know gets no view.
        QCOMPARE(menu.viewForTableColumn(QStringLiteral("other"), 0), nullptr);
    }

    void newTitlesMakeNewRows()
    {
        BreakTimeMenuView menu;
        menu.setTableItemTitles({QStringLiteral("One"), QStringLiteral("Two")});
        QCOMPARE(menu.tableView()->rowCount(), 2);
        QCOMPARE(titleOf(&menu, 1), QStringLiteral("Two"));
    }

    void rowSelectsTabOfSameIndex_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("exceptions") << 3;
        QTest::newRow("general after another") << 0;
    }
    // Starts from tab 2, because a new stack already stands at 0 and the row for 0 would otherwise
    // pass without any switch.
    void rowSelectsTabOfSameIndex()
    {
        QFETCH(int, row);
        Page page(4);
        page.stack->setCurrentIndex(2);
        page.menu->selectRow(2);
        page.menu->selectRow(row);
        QCOMPARE(page.stack->currentIndex(), row);
        QVERIFY(page.menu->rowViewForRow(row)->isSelected());
    }

    void clearedSelectionKeepsTab()
    {
        Page page(4);
        page.menu->selectRow(1);
        // Leaves no row selected, which must not be taken as a request for another tab.
        page.menu->tableView()->clearSelection();
        QCOMPARE(page.stack->currentIndex(), 1);
    }

    void colourChangeKeepsSelectionAndTab()
    {
        Page page(4);
        page.menu->selectRow(3);
        // The QPointer turns null if the old row view is deleted, so a new one that happens to get
        // the same address is not mistaken for it.
        QPointer<SettingsMenuTableRowView> before = page.menu->rowViewForRow(3);
        page.stack->setCurrentIndex(3);
        NotificationCenter::defaultCenter().post(QString(verticalMenuRedrawNotification437));
        QVERIFY(page.menu->rowViewForRow(3) != before.data()); // made again in the new colours
        QCOMPARE(page.menu->selectedRow(), 3);
        QVERIFY(page.menu->rowViewForRow(3)->isSelected());
        QCOMPARE(page.stack->currentIndex(), 3);
    }

    void clickKeepsKeyboardFocus()
    {
        Page page(4);
        page.show();
        page.activateWindow();
        // hasFocus is true only in the active window, so without this wait the focus checks would
        // fail whatever the menu did.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.field->setFocus();
        QVERIFY(page.field->hasFocus());
        VerticalMenuTableView *table = page.menu->tableView();
        // Events for the rows go to the table's viewport, and visualRect is in its coordinates.
        // Index 2 is the third row, so tab 2 is expected.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(2, 0)).center());
        QCOMPARE(page.stack->currentIndex(), 2);
        QVERIFY(page.field->hasFocus());
    }
};

TEMPELO_TEST_MAIN(TestBreakTimeMenuView)

} // namespace tst_BreakTimeMenuView

#include "tst_BreakTimeMenuView.moc"
