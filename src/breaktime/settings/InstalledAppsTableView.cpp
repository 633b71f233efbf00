/*
 * Shows rows as widgets laid over plain list items: the item carries only size and flags, the row
 * widget paints the selection, and the cell inside it holds the content. The set methods clear and
 * rebuild these layers, and the cell getters walk back down from a row number. The list owns the
 * selection and copies it into the rows through showSelectionInRows(). A change of rows has to end
 * with takeFocusOnlyWithRows(), or the focus policy and Tab chain no longer fit them.
 */
#include "breaktime/settings/InstalledAppsTableView.h"

#include "breaktime/settings/ExceptionRemoveButton.h"
#include "breaktime/settings/InstalledAppsTableRowView.h"
#include "breaktime/settings/InstalledApplicationTableCellView.h"
#include "breaktime/settings/RemovableInstalledAppTableCellView.h"
#include "breaktime/settings/RemovableInstalledUserAppsTableRowView.h"
#include "ui/controls/views/RowWidgetsDelegate.h"
#include "ui/buttons/RoundCheckBoxButton.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace {

// A pixel size does not vary with the font resolution, which suits rows of a fixed 36 pixels.
QFont nameFont()
{
    QFont font;
    font.setPixelSize(14);
    font.setWeight(QFont::ExtraLight);
    return font;
}

} // namespace

InstalledAppsTableView::InstalledAppsTableView(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // Holds because addRow() gives each item the same size hint; rows of differing height would be
    // laid out wrongly.
    setUniformItemSizes(true);
    setItemDelegate(new RowWidgetsDelegate(this));
    // The rows paint the selection; the list shows the page behind it.
    QPalette palette = this->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Highlight, QPalette::AlternateBase})
        palette.setColor(role, Qt::transparent);
    setPalette(palette);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);

    connect(this, &QListWidget::itemSelectionChanged, this, &InstalledAppsTableView::showSelectionInRows);
    takeFocusOnlyWithRows();
}

InstalledAppsTableView::~InstalledAppsTableView()
{
    // The base class clears the rows after this part is gone; their last
    // selection change must not reach it.
    disconnect(this, &QListWidget::itemSelectionChanged, this, nullptr);
}

void InstalledAppsTableView::setCheckableApps(const QList<InstalledApplicationInfo> &apps)
{
    clear();
    for (const InstalledApplicationInfo &app : apps) {
        // Made without a parent: setCellView() gives the cell to the row, and addRow() gives the
        // row to the list.
        auto *cell = new InstalledApplicationTableCellView;
        cell->setAppInfo(app);
        cell->refreshFromAppInfo();
        cell->textField()->setFont(nameFont());
        auto *row = new InstalledAppsTableRowView;
        row->setCellView(cell);
        addRow(row);
    }
    takeFocusOnlyWithRows();
}

void InstalledAppsTableView::setRemovableApps(const QList<InstalledApplicationInfo> &apps)
{
    clear();
    for (const InstalledApplicationInfo &app : apps) {
        auto *cell = new RemovableInstalledAppTableCellView;
        cell->setAppInfo(app);
        cell->textField()->setFont(nameFont());
        auto *row = new RemovableInstalledUserAppsTableRowView;
        row->setCellView(cell);
        addRow(row);
        cell->refreshFromAppInfo();
        // The refresh may have lit a button under the pointer, and a rebuilt row starts as an
        // outline. setHover() does not repaint, hence the update().
        cell->removeButton()->setHover(false);
        cell->removeButton()->update();
    }
    takeFocusOnlyWithRows();
}

void InstalledAppsTableView::removeRow(int row)
{
    if (row < 0 || row >= count())
        return;
    // The view lets go of the row's widget with deleteLater.
    delete takeItem(row);
    // Later rows have moved up by one and the selection may have passed to a neighbour, so the
    // fills and the Tab chain are both redone.
    showSelectionInRows();
    takeFocusOnlyWithRows();
}

InstalledApplicationTableCellView *InstalledAppsTableView::checkCell(int row) const
{
    auto *view = qobject_cast<InstalledAppsTableRowView *>(rowView(row));
    return view ? qobject_cast<InstalledApplicationTableCellView *>(view->cellView()) : nullptr;
}

RemovableInstalledAppTableCellView *InstalledAppsTableView::removableCell(int row) const
{
    // The wizard's row class derives from this one, so this cast accepts both kinds of row; it is
    // the cast of the cell below that tells them apart.
    auto *view = qobject_cast<RemovableInstalledUserAppsTableRowView *>(rowView(row));
    return view ? qobject_cast<RemovableInstalledAppTableCellView *>(view->cellView()) : nullptr;
}

int InstalledAppsTableView::selectedRow() const
{
    const QList<QListWidgetItem *> items = selectedItems();
    return items.isEmpty() ? -1 : row(items.first());
}

void InstalledAppsTableView::keyPressEvent(QKeyEvent *event)
{
    // The list's own space handling selects the current row; only a row
    // selected before the key may toggle.
    const int selected = selectedRow();
    QListWidget::keyPressEvent(event);
    if (event->key() != Qt::Key_Space || !m_myDelegate)
        return;
    // With nothing selected before the key, selected is -1 and no cell is found, so that first
    // Space only selects a row.
    InstalledApplicationTableCellView *cell = checkCell(selected);
    if (!cell)
        return;
    RoundCheckBoxButton *box = cell->appStateButton();
    // The box is flipped first because the handler reads its state, and the handler is called by
    // hand because setChecked() emits no clicked().
    box->setChecked(!box->isChecked());
    cell->onOffButtonAction(box);
    event->accept();
}

void InstalledAppsTableView::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    // Tabbed into, the list shows at once the row its keys act on; given
    // the focus by its window as it opens, it picks nothing for the user.
    const bool tabbed = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    // With no current row, currentRow() is -1 and max() gives row 0; a current row 3 is selected
    // again. A selection already there is kept.
    if (tabbed && selectedRow() < 0 && count() > 0)
        setCurrentRow(std::max(0, currentRow()));
    // The focus mark is painted by the row widgets, which see no change of their own when the list
    // gains focus; updating the viewport beneath redraws them.
    viewport()->update();
}

void InstalledAppsTableView::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    viewport()->update();
}

void InstalledAppsTableView::followInTabOrder(QWidget *before)
{
    // The list has to be placed first, since the rows' controls are chained on from it.
    setTabOrder(before, this);
    chainRowControls();
}

void InstalledAppsTableView::takeFocusOnlyWithRows()
{
    setFocusPolicy(count() > 0 ? Qt::StrongFocus : Qt::NoFocus);
    chainRowControls();
}

void InstalledAppsTableView::chainRowControls()
{
    // Before whatever stands below the list; rows made after the window's
    // other controls would otherwise come last.
    QWidget *previous = this;
    for (int i = 0; i < count(); ++i) {
        QWidget *row = rowView(i);
        for (QWidget *control : row ? row->findChildren<QWidget *>() : QList<QWidget *>())
            if ((control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
                // Each link starts at the control before it: two rows give list, control of row 0,
                // control of row 1. Widgets without the Tab bit in their policy, such as plain
                // labels, are passed over.
                setTabOrder(previous, control);
                previous = control;
            }
    }
}

// Null for a row out of range, -1 included, so callers need no check of their own.
QWidget *InstalledAppsTableView::rowView(int row) const
{
    QListWidgetItem *rowItem = item(row);
    return rowItem ? itemWidget(rowItem) : nullptr;
}

void InstalledAppsTableView::addRow(QWidget *rowView)
{
    // Passing the list as parent appends the item at once, which setItemWidget() needs: it works
    // only on an item already in the list.
    auto *rowItem = new QListWidgetItem(this);
    rowItem->setSizeHint(QSize(0, rowHeight));
    rowItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    setItemWidget(rowItem, rowView);
}

void InstalledAppsTableView::showSelectionInRows()
{
    // No selection gives -1, which equals no index, so each row is cleared. The base row class in
    // the cast covers both kinds.
    const int selected = selectedRow();
    for (int i = 0; i < count(); ++i) {
        QWidget *view = rowView(i);
        if (auto *appRow = qobject_cast<RemovableInstalledUserAppsTableRowView *>(view))
            appRow->setSelected(i == selected);
    }
}
