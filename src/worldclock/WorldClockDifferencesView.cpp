/*
 * Shows the stored city pairs as table rows and keeps those rows in step with the table's
 * selection and focus. reloadData rereads the list shared through converterPairs, builds a new row
 * and cell for each pair, then puts the selection back. The table's selection model holds the
 * selection and the row widgets only mirror it, so showSelectionInRows has to run after rows are
 * rebuilt or removed. The table accepts focus only while it has rows.
 */
#include "worldclock/WorldClockDifferencesView.h"

#include "worldclock/CityTableCellView.h"
#include "worldclock/TableViewWithReturnKeyAction.h"
#include "worldclock/WorldClockConverterInfo.h"
#include "worldclock/WorldClockConverterTableRow.h"
#include "worldclock/ZoneTimeArithmetic.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr double degreesToRadians = 0.017453292519943295;
constexpr double earthRadiusKm = 6371;

void fillCity(const std::optional<ClockInfo> &clock, QLabel *city, QLabel *zone, QLabel *time)
{
    // A pair stored without one of its cities shows that side blank.
    city->setText(clock ? clock->clockCity : QString());
    zone->setText(clock ? clock->timeZone : QString());
    time->setText(clock ? ZoneTimeArithmetic::timeAsStringForTimeZoneIdentifier(clock->timeZone) : QString());
}

} // namespace

WorldClockDifferencesView::WorldClockDifferencesView(QWidget *parent)
    : QWidget(parent),
      // The rows let the pointer through: the table shows the whole name of
      // a city that ends in "…".
      m_table(new TableViewWithReturnKeyAction(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);

    m_table->setColumnCount(1);
    // The hidden header's text doubles as the column's identifier: reloadData reads it back and
    // viewForTableColumn compares it.
    m_table->setHorizontalHeaderLabels({QString::fromLatin1(cityColumnIdentifier)});
    m_table->horizontalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_table->setShowGrid(false);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows draw the selection themselves; the table shows the converter behind it.
    QPalette palette = m_table->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Highlight, QPalette::AlternateBase})
        palette.setColor(role, Qt::transparent);
    m_table->setPalette(palette);
    m_table->viewport()->setAutoFillBackground(false);
    m_table->setAutoFillBackground(false);

    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WorldClockDifferencesView::showSelectionInRows);
    m_table->installEventFilter(this);
}

bool WorldClockDifferencesView::eventFilter(QObject *watched, QEvent *event)
{
    // Only the selected row wears the focus mark, so it is the one row to repaint when focus comes
    // or goes.
    if (watched == m_table && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const auto *focus = static_cast<QFocusEvent *>(event);
        // Focus arriving by keyboard with nothing selected picks the first row, so the arrows have
        // a start and the mark a place. A mouse press is left out, as the click makes its own
        // selection.
        if (event->type() == QEvent::FocusIn && focus->reason() != Qt::MouseFocusReason && selectedRow() < 0)
            selectRow(0);
        if (WorldClockConverterTableRow *view = rowView(selectedRow()))
            view->update();
    }
    // The event is only observed: the base returns false, so the table still handles its own focus
    // change.
    return QWidget::eventFilter(watched, event);
}

WorldClockDifferencesView::~WorldClockDifferencesView()
{
    // The table dies after this object's members; its last selection change
    // must not reach a half-destroyed view.
    m_table->selectionModel()->disconnect(this);
}

int WorldClockDifferencesView::reloadConverterPairs()
{
    QList<WorldClockConverterInfo> &pairs = WorldClockConverterInfo::converterPairs();
    // Assigned through the reference, so the list is replaced for everyone who shares it; changes
    // not yet saved to the defaults are lost here.
    pairs = WorldClockConverterInfo::load();
    return int(pairs.size());
}

int WorldClockDifferencesView::numberOfRowsInTableView()
{
    return reloadConverterPairs();
}

// Haversine great-circle distance from latitudes and longitudes in degrees. From (0, 0) to (0,
// 90), halfLon is sin 45° = 0.707, a is 0.5, c is π/2, and the result about 10007.5 km. Crossing
// the 180° meridian needs no special case: 179 to -179 differs by -358, whose half-angle sine
// squares to the same value as for 2.
double WorldClockDifferencesView::distanceInKmWithLat1(double lat1, double lon1, double lat2, double lon2)
{
    const double halfLat = std::sin((lat2 - lat1) * degreesToRadians / 2);
    const double halfLon = std::sin((lon2 - lon1) * degreesToRadians / 2);
    double a = halfLat * halfLat + std::cos(lat1 * degreesToRadians) * std::cos(lat2 * degreesToRadians) * halfLon * halfLon;
    // Rounding can carry a just past 1 for antipodes, where sqrt(1 - a) has no value.
    a = std::clamp(a, 0.0, 1.0);
    const double c = 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
    return earthRadiusKm * c;
}

QString WorldClockDifferencesView::distanceText(double km)
{
    // Truncated, not rounded: 10007.5 reads as 10007. NaN and infinity become 0, since converting
    // them to an integer is undefined.
    const qint64 whole = std::isfinite(km) ? qint64(std::trunc(km)) : 0;
    return QString::number(whole) + QStringLiteral(" Km distance ");
}

CityTableCellView *WorldClockDifferencesView::viewForTableColumn(const QString &columnIdentifier, int row)
{
    const QList<WorldClockConverterInfo> &pairs = WorldClockConverterInfo::converterPairs();
    // Null for a foreign column or a row outside the shared list; setCellView takes that as a row
    // without a cell.
    if (columnIdentifier != QLatin1String(cityColumnIdentifier) || row < 0 || row >= pairs.size())
        return nullptr;
    const WorldClockConverterInfo &pair = pairs.at(row);
    // Parented here only until setCellView moves it into its row, and hidden so that it does not
    // show up in this view meanwhile.
    auto *cell = new CityTableCellView(this);
    cell->hide();
    // The third argument is the zone, so the cell's country labels show time zone identifiers.
    fillCity(pair.firstCity, cell->city(), cell->country(), cell->time());
    fillCity(pair.secondCity, cell->secondCity(), cell->secondCountry(), cell->secondTime());
    cell->difference()->setText(pair.pairDifferenceText());
    // A distance needs both cities; otherwise the label is left as the cell made it.
    if (pair.firstCity && pair.secondCity)
        cell->distance()->setText(distanceText(distanceInKmWithLat1(pair.firstCity->latitude, pair.firstCity->longitude,
                                                                     pair.secondCity->latitude,
                                                                     pair.secondCity->longitude)));
    return cell;
}

WorldClockConverterTableRow *WorldClockDifferencesView::rowViewForRow() const
{
    // Made without a parent; setCellWidget hands it to the table, which then owns it.
    return new WorldClockConverterTableRow;
}

WorldClockConverterTableRow *WorldClockDifferencesView::rowView(int row) const
{
    return qobject_cast<WorldClockConverterTableRow *>(m_table->cellWidget(row, 0));
}

void WorldClockDifferencesView::reloadData()
{
    // Read before the row count changes, as shrinking the table drops the selection of a row that
    // goes.
    const int selected = selectedRow();
    // This call also refreshes the shared pairs that viewForTableColumn indexes, so it must come
    // before the loop.
    const int rows = numberOfRowsInTableView();
    m_table->setRowCount(rows);
    const QTableWidgetItem *column = m_table->horizontalHeaderItem(0);
    const QString identifier = column ? column->text() : QString();
    for (int row = 0; row < rows; ++row) {
        // Items survive a reload and only missing ones are made, without the editable flag.
        if (!m_table->item(row, 0)) {
            auto *item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            m_table->setItem(row, 0, item);
        }
        // A new row every time: the times have moved on. The table deletes the one it replaces.
        WorldClockConverterTableRow *rowView = rowViewForRow();
        rowView->setFocusOwner(m_table);
        rowView->setCellView(viewForTableColumn(identifier, row));
        m_table->setCellWidget(row, 0, rowView);
        // Inked again now that it lies on the converter.
        if (CityTableCellView *cell = rowView->cellView())
            cell->updateColors();
    }
    // Reloading keeps the selection, as a table does.
    if (selected >= 0 && selected < rows && selected != selectedRow())
        selectRow(selected);
    // The new row widgets start unselected, and a selection that did not change sends no signal to
    // tell them.
    showSelectionInRows();
    takeTabWithRowsOnly();
}

int WorldClockDifferencesView::selectedRow() const
{
    // Single selection of whole rows leaves at most one entry; -1 stands for none, and rowView(-1)
    // then gives null.
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void WorldClockDifferencesView::selectRow(int row)
{
    // A row out of range clears the selection, so -1 from selectedRow can be passed straight in.
    if (row < 0 || row >= m_table->rowCount())
        m_table->clearSelection();
    else
        m_table->selectRow(row);
}

void WorldClockDifferencesView::removeRow(int row)
{
    if (row < 0 || row >= m_table->rowCount())
        return;
    // Only the table's row goes. The shared and stored pairs are untouched, so the next reload
    // brings it back unless the stored list has changed too.
    m_table->removeRow(row);
    showSelectionInRows();
    takeTabWithRowsOnly();
}

void WorldClockDifferencesView::takeTabWithRowsOnly()
{
    const bool rows = m_table->rowCount() > 0;
    // An empty table has nothing to select, so Tab passes it by.
    m_table->setFocusPolicy(rows ? Qt::StrongFocus : Qt::NoFocus);
    if (rows || !m_table->hasFocus())
        return;
    // Taking away the focus policy does not take away focus already held, so it is handed on. The
    // focus chain is a ring: coming back to the table means no other widget qualified, and focus
    // stays put.
    for (QWidget *w = m_table->nextInFocusChain(); w && w != m_table; w = w->nextInFocusChain()) {
        // TabFocus is one bit of the policy, so it is tested by mask; StrongFocus, for one,
        // contains it.
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisible() &&
            w->window() == window()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void WorldClockDifferencesView::showSelectionInRows()
{
    const int selected = selectedRow();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        // Rows whose state is unchanged return early from setSelected, so only the row losing the
        // selection and the one gaining it repaint.
        if (WorldClockConverterTableRow *view = rowView(row))
            view->setSelected(row == selected);
    }
}

void WorldClockDifferencesView::mousePressEvent(QMouseEvent *event)
{
    // Accepted so that the press does not travel on to the parent widget; the release below is
    // stopped likewise.
    event->accept();
}

void WorldClockDifferencesView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}
