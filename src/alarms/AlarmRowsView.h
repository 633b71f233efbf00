#pragma once

#include <QList>
#include <QScrollArea>

#include <functional>

class AlarmCellView;
class QVBoxLayout;

// The scrolling column of alarm rows both alarm lists show, with at most one
// selected row. Row i shows element i of the list it was filled from; a
// click on a row selects it.
class AlarmRowsView : public QScrollArea
{
    Q_OBJECT
public:
    using CellMaker = std::function<AlarmCellView *()>;

    explicit AlarmRowsView(CellMaker makeCell, QWidget *parent = nullptr);

    // Rebuilds every row from `count` new cells, each filled by `fill`; the
    // selection stays on the same index when it still exists.
    void reload(int count, const std::function<void(AlarmCellView *, int)> &fill);
    void removeRow(int row);

    int count() const { return int(m_cells.size()); }
    AlarmCellView *cell(int row) const;
    const QList<AlarmCellView *> &cells() const { return m_cells; }

    // -1 for no selection; an index out of range clears it.
    int selectedRow() const { return m_selected; }
    void selectRow(int row);

signals:
    void selectionChanged(int row);

private:
    CellMaker m_makeCell;
    QWidget *m_content;
    QVBoxLayout *m_column;
    QList<AlarmCellView *> m_cells;
    int m_selected = -1;
};
