/*
 * Clicks or selects rows in an interface editor's element table and reads which page its page
 * stack then shows. The table and the stack are both reached through the editor, so the tests
 * cover the connection between them, not either part alone. One test clicks a sample of the nine
 * rows with the mouse; the other keeps two editors alive at once and moves them in turn.
 */
#include "TestMain.h"

#include "preferences/interface/CustomInterfaceEditor.h"
#include "preferences/interface/SaveANewColorInterfaceTheme.h"
#include "ui/controls/navigation/SettingsMenuView.h"

#include <QStackedWidget>
#include <QTableWidget>

namespace tst_CustomInterfaceEditor {

// The element table of each editor switches that editor's own pages.
class TestCustomInterfaceEditor : public QObject
{
    Q_OBJECT

    static QString shownPage(const CustomInterfaceEditor &editor)
    {
        // Pages are told apart by object name, so renaming a page object breaks the rows below
        // even when the right page is showing.
        return editor.pageStack()->currentWidget()->objectName();
    }

private slots:
    void rowShowsItsPage_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("page");
        QTest::newRow("first") << 0 << "Popovers" << "TPCustomPopupInterfaceController";
        QTest::newRow("left controls") << 2 << "Left controls" << "TPCustomLeftPanelInterfaceController";
        QTest::newRow("world clock diff") << 7 << "World Clock Diff" << "TPWorldClockDifferencesInterfaceController";
        QTest::newRow("save") << 8 << "Save" << "SaveANewColorInterfaceTheme";
    }

    void rowShowsItsPage()
    {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(QString, page);
        CustomInterfaceEditor editor;
        editor.show();
        QCOMPARE(editor.elementsTable()->numberOfRowsInTableView(), 9);
        QCOMPARE(editor.elementsTable()->tableItemTitles().value(row), title);
        // Another page first, so the first row has something to change.
        editor.elementsTable()->selectRow(5);
        QTableWidget *table = editor.elementsTable()->tableView();
        // visualRect() answers in viewport coordinates, so the click has to go to the viewport and
        // not to the table widget itself.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(row, 0)).center());
        QCOMPARE(shownPage(editor), page);
    }

    // No global hand-over: a second editor made later does not take the
    // first one's table, and a row without a page changes nothing.
    void twoEditorsKeepTheirOwnPages()
    {
        CustomInterfaceEditor first;
        CustomInterfaceEditor second;
        first.elementsTable()->selectRow(4);
        QCOMPARE(first.pageStack()->currentIndex(), 4);
        QCOMPARE(second.pageStack()->currentIndex(), 0);
        second.elementsTable()->selectRow(8);
        QCOMPARE(second.pageStack()->currentWidget(), second.savePage());
        QCOMPARE(first.pageStack()->currentIndex(), 4);

        // The valid rows run from 0 to 8, so -1 and 9 are the nearest values outside them; page 4
        // has to stay current after both.
        first.showElement(-1);
        first.showElement(9);
        QCOMPARE(first.pageStack()->currentIndex(), 4);
    }
};

TEMPELO_TEST_MAIN(TestCustomInterfaceEditor)

} // namespace tst_CustomInterfaceEditor

#include "tst_CustomInterfaceEditor.moc"
