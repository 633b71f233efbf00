/*
 * Shows a list of titles as a one-column table whose rows are custom widgets. reloadData makes a
 * row view and a cell for each row, while the table's selection model stays the one source of what
 * is selected. A selection change runs through tableViewSelectionDidChange, which first updates
 * the row views, then tells the delegate and last emits the signal. A change of the interface
 * colours rebuilds the rows, as each cell gets its colour when it is made.
 */
#include "ui/controls/navigation/SettingsMenuView.h"

#include "platform/NotificationCenter.h"
#include "ui/controls/navigation/SettingsMenuTableCellView.h"
#include "ui/controls/navigation/SettingsMenuTableRowView.h"
#include "ui/controls/navigation/VerticalMenuTableView.h"
#include "ui/theme/InterfaceColors.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

SettingsMenuView::SettingsMenuView(QWidget *parent) : QWidget(parent), m_tableView(new VerticalMenuTableView(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableView);

    m_tableView->setColumnCount(1);
    // The header is never seen; its text is the column's identifier, which reloadData reads back
    // and viewForTableColumn compares.
    m_tableView->setHorizontalHeaderLabels({QString::fromLatin1(cellIdentifier)});
    m_tableView->horizontalHeader()->hide();
    m_tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_tableView->verticalHeader()->hide();
    m_tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tableView->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_tableView->setShowGrid(false);
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows draw the selection themselves; the table shows only the page behind it.
    QPalette palette = m_tableView->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Highlight, QPalette::AlternateBase})
        palette.setColor(role, Qt::transparent);
    m_tableView->setPalette(palette);
    m_tableView->viewport()->setAutoFillBackground(false);
    m_tableView->setAutoFillBackground(false);

    // Connected before the first selectRow, so the initial selection passes through the same
    // handler.
    connect(m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SettingsMenuView::tableViewSelectionDidChange);
    NotificationCenter::defaultCenter().addObserver(this, QString::fromLatin1(InterfaceColorNotification::verticalMenuRedraw),
                                                    [this](const Notification &) { updateVerticalMenuLabelsColorWithNot(); });

    reloadData();
    selectRow(0);
}

SettingsMenuView::~SettingsMenuView()
{
    // The table dies after this object's members; its last selection change
    // must not reach a half-destroyed menu.
    m_tableView->selectionModel()->disconnect(this);
}

// The selection goes by row number, not by title: if row 2 is selected and still exists, it stays
// selected under its new title.
void SettingsMenuView::setTableItemTitles(const QStringList &titles)
{
    m_tableItemTitles = titles;
    reloadData();
}

// Returns null for another column or a row outside the titles, and the row view then stays empty.
// The new cell belongs to the menu only until a row view takes it over.
SettingsMenuTableCellView *SettingsMenuView::viewForTableColumn(const QString &columnIdentifier, int row)
{
    if (columnIdentifier != QLatin1String(cellIdentifier) || row < 0 || row >= m_tableItemTitles.size())
        return nullptr;
    auto *cell = new SettingsMenuTableCellView(this);
    // setCellView shows it again once it lies in its row.
    cell->hide();
    if (QLabel *title = cell->title()) {
        title->setText(m_tableItemTitles.at(row));
        QPalette palette = title->palette();
        palette.setColor(QPalette::WindowText, InterfaceColors::verticalMenuLabelsColor());
        title->setPalette(palette);
    }
    return cell;
}

SettingsMenuTableRowView *SettingsMenuView::rowViewForRow(int row) const
{
    return qobject_cast<SettingsMenuTableRowView *>(m_tableView->cellWidget(row, 0));
}

// Gives -1 when nothing is selected. Taking the first is enough, as the table allows only one
// selected row.
int SettingsMenuView::selectedRow() const
{
    const QModelIndexList rows = m_tableView->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Any number outside the rows clears the selection, so a -1 from selectedRow can be passed
// straight back.
void SettingsMenuView::selectRow(int row)
{
    if (row < 0 || row >= m_tableView->rowCount())
        m_tableView->clearSelection();
    else
        m_tableView->selectRow(row);
}

void SettingsMenuView::updateVerticalMenuLabelsColorWithNot()
{
    // Read before the reload, so the same row can be selected again afterwards.
    const int selected = selectedRow();
    reloadData();
    selectRow(selected);
}

void SettingsMenuView::reloadData()
{
    const int rows = numberOfRowsInTableView();
    // The table lets go of the row views it drops or replaces only later:
    // hidden now, they never show over the new ones.
    for (int row = 0; row < m_tableView->rowCount(); ++row)
        if (QWidget *old = m_tableView->cellWidget(row, 0))
            old->hide();
    // Dropping the selected row can change the selection and so run the handler in the middle of
    // this reload.
    m_tableView->setRowCount(rows);
    const QTableWidgetItem *column = m_tableView->horizontalHeaderItem(0);
    const QString identifier = column ? column->text() : QString();
    for (int row = 0; row < rows; ++row) {
        // Rows that remain keep their item; only added ones need one. The item carries the flags
        // that make the row selectable, while the widget above it does the drawing.
        if (!m_tableView->item(row, 0)) {
            auto *item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            m_tableView->setItem(row, 0, item);
        }
        // A new row view every time, as the colours may have changed; the
        // table deletes the one it replaces.
        auto *rowView = new SettingsMenuTableRowView;
        rowView->setCellView(viewForTableColumn(identifier, row));
        m_tableView->setCellWidget(row, 0, rowView);
    }
    // The new row views all start unselected, so the selection has to be handed to them again.
    showSelectionInRows();
}

void SettingsMenuView::tableViewSelectionDidChange()
{
    showSelectionInRows();
    // Can be -1 when the selection was cleared; the delegate and the signal's receivers get that
    // value too.
    const int row = selectedRow();
    if (m_delegate)
        m_delegate->menuDidSelectNewItemWithIndexOfItem(row);
    emit menuDidSelectNewItem(row);
}

void SettingsMenuView::showSelectionInRows()
{
    const int selected = selectedRow();
    for (int row = 0; row < m_tableView->rowCount(); ++row) {
        // Rows can lack a view while a reload is under way. With nothing selected the comparison
        // is with -1, which turns every row off.
        if (SettingsMenuTableRowView *rowView = rowViewForRow(row))
            rowView->setSelected(row == selected);
    }
}
