/*
 * Tests a vertical settings menu built on a table, placed on a dark panel that is made afresh for
 * each test. Clicks go through the window and arrow keys to the table; the resulting selection is
 * read from the menu, from its row views, from a signal and from a recording delegate. Colours
 * come from static InterfaceColors settings, and changing one must reach a live menu without a
 * call on it. Several tests grab the panel and check pixels, so the window has to be exposed
 * first. Delegates live on the stack and are detached, or the menu deleted, before they go.
 */
#include "TestMain.h"

#include "core/ColorHelpers.h"
#include "ui/controls/navigation/SettingsMenuTableCellView.h"
#include "ui/controls/navigation/SettingsMenuTableRowView.h"
#include "ui/controls/navigation/SettingsMenuView.h"
#include "ui/buttons/FocusMark.h"
#include "ui/theme/InterfaceColors.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>

#include <memory>

namespace tst_SettingsMenuView {

namespace {

// Keeps the reported rows in order, so a test can check both how often the menu reported and in
// what sequence. The menu is handed a plain pointer to it, hence the setDelegate(nullptr) at the
// end of the tests that leave the menu alive.
class RecordingPage : public SettingsMenuViewDelegate
{
public:
    QList<int> selections;
    void menuDidSelectNewItemWithIndexOfItem(int index) override { selections.append(index); }
};

// Lays one colour over an opaque one: each channel is over * a + under * (1 - a). White at half
// alpha over a channel of 35 gives 145. The alpha of the lower colour is not used, and the result
// is opaque.
QColor blend(const QColor &over, const QColor &under)
{
    const qreal a = over.alphaF();
    return QColor::fromRgbF(float(over.redF() * a + under.redF() * (1 - a)),
                            float(over.greenF() * a + under.greenF() * (1 - a)),
                            float(over.blueF() * a + under.blueF() * (1 - a)));
}

// The tolerance holds for each channel by itself and includes its limit: with 12, a channel of 35
// matches 47 but not 48. Alpha is left out.
bool near(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Whether the text inside the area is drawn in the colour (its stems reach it).
bool showsColour(const QImage &img, const QRect &area, const QColor &colour)
{
    // QRect's bottom() and right() are the last pixels inside, hence <=. An empty area runs no
    // loop and gives false. One matching pixel is enough, because smoothed text may reach its full
    // colour only in places.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (near(QColor(img.pixel(x, y)), colour, 24))
                return true;
    return false;
}

} // namespace

// A dark panel like the settings page's with the menu on it.
class TestSettingsMenuView : public QObject
{
    Q_OBJECT

    const QColor panelColor{0x23, 0x23, 0x23};
    // Owns the menu as its parent widget, so resetting it destroys the menu as well.
    std::unique_ptr<QWidget> panel;
    // Not owned here. It is set in init for each test, and a test that deletes the menu itself
    // must clear it.
    SettingsMenuView *menu = nullptr;

    // Reads the labels that the row views really hold, not the list given to the menu. A row
    // without a cell adds an empty entry, so positions still match row numbers.
    QStringList shownTitles() const
    {
        QStringList titles;
        for (int row = 0; row < menu->tableView()->rowCount(); ++row) {
            SettingsMenuTableRowView *rowView = menu->rowViewForRow(row);
            titles.append(rowView && rowView->cellView() ? rowView->cellView()->title()->text() : QString());
        }
        return titles;
    }
    QPoint rowCentreInWindow(int row) const
    {
        // visualRect answers in the viewport's coordinates, not the table's, so the mapping to the
        // panel has to start from the viewport.
        QTableWidget *table = menu->tableView();
        return table->viewport()->mapTo(panel.get(), table->visualRect(table->model()->index(row, 0)).center());
    }
    void clickRow(int row)
    {
        // The click goes to the window and Qt finds the widget under the point, as with a real
        // mouse. Anything lying over the row would catch it, and the panel must have been shown
        // for windowHandle() to exist.
        QTest::mouseClick(panel->windowHandle(), Qt::LeftButton, {}, rowCentreInWindow(row));
    }

    QRect titleArea(int row) const
    {
        QLabel *title = menu->rowViewForRow(row)->cellView()->title();
        return QRect(title->mapTo(panel.get(), QPoint(0, 0)), title->size());
    }

private slots:
    // Qt Test calls this before each test and each data row, so every one of them starts with
    // default colours and a new menu.
    void init()
    {
        InterfaceColors::restoreDefaults();
        panel = std::make_unique<QWidget>();
        panel->setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, panelColor);
        panel->setPalette(palette);
        panel->resize(160, 120);
        menu = new SettingsMenuView(panel.get());
        // Leaves a margin of 10 pixels of bare panel all round the menu.
        menu->setGeometry(10, 10, 140, 100);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    }
    void cleanup()
    {
        // The panel, and the menu with it, goes before the colours are restored, so that change no
        // longer has a menu to act on.
        panel.reset();
        InterfaceColors::restoreDefaults();
    }

    void threeTitledRowsFirstSelected()
    {
        QCOMPARE(menu->numberOfRowsInTableView(), 3);
        QCOMPARE(shownTitles(), (QStringList{"General", "Quotes", "Quiet hours"}));
        for (int row = 0; row < 3; ++row) {
            QLabel *title = menu->rowViewForRow(row)->cellView()->title();
            // The palette says which colour the label was given; the grab further down shows that
            // it reaches the screen. Row 2 is used there because it isn't selected.
            QCOMPARE(title->palette().color(QPalette::WindowText), InterfaceColors::verticalMenuLabelsColor());
            QVERIFY(title->isVisible());
        }
        QCOMPARE(menu->selectedRow(), 0);
        const QImage img = panel->grab().toImage();
        QVERIFY(showsColour(img, titleArea(2), InterfaceColors::verticalMenuLabelsColor()));
    }

    void clickReportsRow_data()
    {
        // Row 0 is not in the table: it is selected from the start, and a click on the selected
        // row reports nothing.
        QTest::addColumn<int>("row");
        QTest::newRow("Quotes") << 1;
        QTest::newRow("Quiet hours") << 2;
    }
    void clickReportsRow()
    {
        QFETCH(int, row);
        RecordingPage page;
        menu->setDelegate(&page);
        // Delegate and signal are two separate ways to hear of a selection, and one click must
        // reach each of them exactly once.
        QSignalSpy signalled(menu, &SettingsMenuView::menuDidSelectNewItem);
        clickRow(row);
        QCOMPARE(page.selections, QList<int>{row});
        QCOMPARE(signalled.count(), 1);
        QCOMPARE(menu->selectedRow(), row);
        for (int r = 0; r < 3; ++r)
            QCOMPARE(menu->rowViewForRow(r)->isSelected(), r == row);
        // The selected row again is no change.
        clickRow(row);
        QCOMPARE(page.selections.size(), 1);
        menu->setDelegate(nullptr);
    }

    // One Tab stop: Tab reaches the table and leaves it again, the arrows
    // move the selection row by row (the ends stay put), the selected row
    // shows the focus mark, and a click leaves the focus where it was.
    void arrowsMoveTheSelection()
    {
        auto *before = new QLineEdit(panel.get());
        auto *after = new QLineEdit(panel.get());
        // The two fields only meet the menu at its corners, (10, 10) and (150, 110), so they don't
        // cover a row that is clicked.
        before->setGeometry(0, 0, 10, 10);
        after->setGeometry(150, 110, 10, 10);
        before->show();
        after->show();
        QTableWidget *table = menu->tableView();
        // Fixes the Tab order as before, table, after, whatever order the widgets were created in.
        QWidget::setTabOrder(before, table);
        QWidget::setTabOrder(table, after);
        // QApplication::focusWidget() names a widget only while its window is active, so the focus
        // checks have to wait for that.
        panel->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
        RecordingPage page;
        menu->setDelegate(&page);

        before->setFocus(Qt::TabFocusReason);
        clickRow(1);
        QCOMPARE(QApplication::focusWidget(), before);
        QCOMPARE(menu->selectedRow(), 1);
        // Taken after row 1 was selected, so between this picture and the next only the focus
        // moves. Just the row's rectangle is compared, since a line edit changes its own look with
        // the focus too.
        const QImage unfocused = panel->grab().toImage();
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), table);
        const QImage focused = panel->grab().toImage();
        const QRect selectedRow(menu->rowViewForRow(1)->mapTo(panel.get(), QPoint(0, 0)),
                                menu->rowViewForRow(1)->size());
        QVERIFY(focused.copy(selectedRow) != unfocused.copy(selectedRow));
        // In the colour that reads on the row's selection fill.
        QVERIFY(showsColour(focused, selectedRow,
                            FocusMark::colorOn(composedOver(InterfaceColors::verticalMenuSelectionColor(),
                                                            InterfaceColors::verticalMenuBackgroundColor()))));

        // From row 1 the keys give 2, 2 (already at the end), 1, 0 and 0 (already at the top).
        // With the click on row 1 that makes four real changes, so the delegate hears 1, 2, 1, 0
        // and nothing for the two keys at the ends.
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(menu->selectedRow(), 2);
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(menu->selectedRow(), 2);
        QTest::keyClick(table, Qt::Key_Up);
        QTest::keyClick(table, Qt::Key_Up);
        QTest::keyClick(table, Qt::Key_Up);
        QCOMPARE(menu->selectedRow(), 0);
        QCOMPARE(page.selections, (QList<int>{1, 2, 1, 0}));
        for (int r = 0; r < 3; ++r)
            QCOMPARE(menu->rowViewForRow(r)->isSelected(), r == 0);
        // Tab must leave the table instead of stepping through its cells, and the selection stays
        // behind.
        QTest::keyClick(table, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QCOMPARE(menu->selectedRow(), 0);
        menu->setDelegate(nullptr);
    }

    void selectionWithoutDelegate()
    {
        // init attaches no delegate, so this covers a menu that has nobody to call: the row still
        // changes and the signal is still sent.
        QSignalSpy signalled(menu, &SettingsMenuView::menuDidSelectNewItem);
        clickRow(2);
        QCOMPARE(menu->selectedRow(), 2);
        QCOMPARE(signalled.count(), 1);
    }

    void recolourKeepsSelection_data()
    {
        QTest::addColumn<int>("selected");
        QTest::newRow("last row") << 2;
        QTest::newRow("none") << -1;
    }
    void recolourKeepsSelection()
    {
        QFETCH(int, selected);
        // Done before the delegate is attached, because selecting a row from code is reported as
        // well and would spoil the check for an empty list below.
        menu->selectRow(selected);
        RecordingPage page;
        menu->setDelegate(&page);
        // A QPointer turns null when its widget is destroyed. A plain pointer could equal the new
        // row's address if that memory were used again.
        QPointer<SettingsMenuTableRowView> oldRow = menu->rowViewForRow(0);
        const QColor newLabels(255, 170, 0);
        // Nothing is called on the menu: the static setter alone must make it rebuild its rows in
        // the new colour.
        InterfaceColors::setVerticalMenuLabelsColor(newLabels);
        QVERIFY(menu->rowViewForRow(0) != oldRow.data());
        QCOMPARE(menu->selectedRow(), selected);
        QCOMPARE(shownTitles(), (QStringList{"General", "Quotes", "Quiet hours"}));
        for (int row = 0; row < 3; ++row) {
            SettingsMenuTableRowView *rowView = menu->rowViewForRow(row);
            QCOMPARE(rowView->cellView()->title()->palette().color(QPalette::WindowText), newLabels);
            QCOMPARE(rowView->isSelected(), row == selected);
        }
        // The rebuild brings the selection back without telling the delegate, so a recolour can't
        // look like a user's choice.
        QVERIFY(page.selections.isEmpty());
        QVERIFY(showsColour(panel->grab().toImage(), titleArea(1), newLabels));
        menu->setDelegate(nullptr);
    }

    void onlySelectedRowIsFilled()
    {
        clickRow(0);
        QTest::qWait(20);
        const QImage img = panel->grab().toImage();
        QTableWidget *table = menu->tableView();
        // The expected fill is the selection colour laid straight over the panel. That holds only
        // if the menu paints nothing solid behind its rows, which the exact match on the
        // unselected ones confirms.
        const QColor fill = blend(InterfaceColors::verticalMenuSelectionColor(), panelColor);
        for (int row = 0; row < 3; ++row) {
            // Right of the titles, away from the edges the shadow softens.
            const QRect r = table->visualRect(table->model()->index(row, 0));
            const QPoint p = table->viewport()->mapTo(panel.get(), QPoint(r.right() - 10, r.center().y()));
            const QColor seen(img.pixel(p));
            if (row == 0)
                QVERIFY2(near(seen, fill, 12), qPrintable(seen.name() + " vs " + fill.name()));
            else
                QCOMPARE(seen, panelColor);
        }
        // No separator where two unselected rows meet.
        const QRect middle = table->visualRect(table->model()->index(1, 0));
        // bottom() is row 1's last line of pixels and the line below it is row 2's first. Both
        // must be bare panel, so a separator on either side would be caught.
        const QPoint seam = table->viewport()->mapTo(panel.get(), QPoint(middle.right() - 10, middle.bottom()));
        QCOMPARE(QColor(img.pixel(seam)), panelColor);
        QCOMPARE(QColor(img.pixel(seam + QPoint(0, 1))), panelColor);
        // A new selection colour shows at once.
        InterfaceColors::setVerticalMenuSelectionColor(QColor(255, 0, 0, 255));
        QTest::qWait(20);
        const QRect first = table->visualRect(table->model()->index(0, 0));
        const QPoint inFirst = table->viewport()->mapTo(panel.get(), QPoint(first.right() - 10, first.center().y()));
        // The new colour is fully opaque, so nothing of the panel mixes in and the match can be
        // exact.
        QCOMPARE(QColor(panel->grab().toImage().pixel(inFirst)), QColor(255, 0, 0));
    }

    void replacedTitles()
    {
        menu->setTableItemTitles({QStringLiteral("Break"), QStringLiteral("Sounds")});
        QCOMPARE(menu->numberOfRowsInTableView(), 2);
        // Going from three titles to two shows that the table also loses rows and isn't merely
        // relabelled.
        QCOMPARE(menu->tableView()->rowCount(), 2);
        QCOMPARE(shownTitles(), (QStringList{"Break", "Sounds"}));
        // The rows let go of are not seen over the new ones, even before the
        // table deletes them.
        QStringList visible;
        // findChildren also returns labels in old rows that still await deletion. isVisibleTo
        // tells whether a label would show with the panel, so an old row passes once it is hidden,
        // even if it still exists.
        for (const QLabel *label : menu->findChildren<QLabel *>())
            if (label->isVisibleTo(panel.get()) && !label->text().trimmed().isEmpty())
                visible << label->text();
        // The labels come in the order of the object tree, which need not be that of the rows, so
        // they are sorted before comparing.
        visible.sort();
        QCOMPARE(visible, (QStringList{"Break", "Sounds"}));
        QCOMPARE(menu->selectedRow(), 0);
        RecordingPage page;
        menu->setDelegate(&page);
        clickRow(1);
        QCOMPARE(page.selections, QList<int>{1});
        menu->setDelegate(nullptr);
    }

    void cellsOnlyForTheCellColumn_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("made");
        QTest::newRow("cell") << "cell" << 1 << true;
        QTest::newRow("other column") << "title" << 1 << false;
        QTest::newRow("no column") << "" << 0 << false;
        // The three titles have rows 0 to 2, so 3 is the first row beyond them and yields no cell
        // even under the right column name.
        QTest::newRow("past the titles") << "cell" << 3 << false;
    }
    void cellsOnlyForTheCellColumn()
    {
        QFETCH(QString, identifier);
        QFETCH(int, row);
        QFETCH(bool, made);
        SettingsMenuTableCellView *cell = menu->viewForTableColumn(identifier, row);
        QCOMPARE(cell != nullptr, made);
        if (cell)
            QCOMPARE(cell->title()->text(), QStringLiteral("Quotes"));
        // A table whose column is named otherwise shows empty rows.
        menu->tableView()->setHorizontalHeaderLabels({identifier});
        // Makes the menu build its rows again, now under the changed column name; the rows already
        // there had their cells from before.
        menu->updateVerticalMenuLabelsColorWithNot();
        // This depends on the name alone and not on made: the row for a position past the titles
        // keeps the name "cell", so row 0 still gets its cell.
        QCOMPARE(menu->rowViewForRow(0)->cellView() != nullptr, identifier == QLatin1String("cell"));
    }

    void destroyedMenuReportsNothing()
    {
        RecordingPage page;
        menu->setDelegate(&page);
        // Selecting from code reaches the delegate just as a click does.
        menu->selectRow(2);
        QCOMPARE(page.selections, QList<int>{2});
        // The delegate is still attached on purpose, so a report sent while the menu is torn down
        // would show up in the list. Deleting a child also takes it off its parent, so resetting
        // the panel in cleanup doesn't delete it twice.
        delete menu;
        menu = nullptr;
        QCOMPARE(page.selections, QList<int>{2});
    }
};

TEMPELO_TEST_MAIN(TestSettingsMenuView)

} // namespace tst_SettingsMenuView

#include "tst_SettingsMenuView.moc"
