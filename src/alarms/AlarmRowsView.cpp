/*
 * Keeps a scrolling column of cells whose index in m_cells is also their place in the layout and
 * their row number. Cells come from the maker given at construction; reload replaces them all and
 * removeRow drops one. Clicks and callers both select through selectRow.
 */
#include "alarms/AlarmRowsView.h"

#include "alarms/AlarmCellView.h"

#include <QVBoxLayout>

AlarmRowsView::AlarmRowsView(CellMaker makeCell, QWidget *parent)
    : QScrollArea(parent), m_makeCell(std::move(makeCell)), m_content(new QWidget)
{
    setObjectName(QStringLiteral("alarmsTable"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    m_column = new QVBoxLayout(m_content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // The stretch stays last, since reload inserts each cell before it, and so packs the rows at
    // the top.
    m_column->addStretch(1);
    setWidget(m_content);
    // Only after setWidget, which turns the filling on.
    m_content->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
}

AlarmCellView *AlarmRowsView::cell(int row) const
{
    return row >= 0 && row < m_cells.size() ? m_cells.at(row) : nullptr;
}

void AlarmRowsView::reload(int count, const std::function<void(AlarmCellView *, int)> &fill)
{
    for (AlarmCellView *old : std::as_const(m_cells))
        delete old;
    m_cells.clear();
    for (int row = 0; row < count; ++row) {
        AlarmCellView *cell = m_makeCell();
        m_column->insertWidget(row, cell);
        fill(cell, row);
        // The row is looked up at click time because removeRow shifts indexes.
        connect(cell, &AlarmCellView::clicked, this, [this](AlarmCellView *clicked) {
            selectRow(int(m_cells.indexOf(clicked)));
        });
        m_cells.append(cell);
    }
    const int keep = m_selected < count ? m_selected : -1;
    // Reset first, or selectRow would take keep as unchanged and leave the new cell unmarked. With
    // keep at -1 it returns early, so no selectionChanged is sent.
    m_selected = -1;
    selectRow(keep);
}

void AlarmRowsView::removeRow(int row)
{
    if (row < 0 || row >= m_cells.size())
        return;
    delete m_cells.takeAt(row);
    // With row 4 selected, removing row 1 makes it 3; no signal is sent.
    if (m_selected == row)
        m_selected = -1;
    else if (m_selected > row)
        --m_selected;
}

void AlarmRowsView::selectRow(int row)
{
    if (row < 0 || row >= m_cells.size())
        row = -1;
    if (row == m_selected)
        return;
    m_selected = row;
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells.at(i)->setSelected(i == row);
    if (AlarmCellView *selected = cell(row))
        ensureWidgetVisible(selected);
    emit selectionChanged(row);
}
