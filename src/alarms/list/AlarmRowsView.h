#pragma once

#include "alarms/AlarmObject.h"

#include <QList>
#include <QMap>
#include <QScrollArea>

#include <functional>

class AlarmCellView;
class FocusMarkOverlay;

// The scrolling column of alarm rows both alarm lists show, with at most one
// selected row. Row i shows element i of the list it was filled from; a
// click on a row selects it.
//
// The list is a Tab stop: the arrows, Home, End and the page keys move the
// selection, which a click also moves, and a ring round the list shows the
// focus. A click leaves the focus where it was. A double click on a row, or
// Return on the selected one, opens it (rowOpened).
//
// Rows are made as they scroll into view and released as they leave it, so a
// list of a thousand alarms holds a screenful of row widgets. A row keeps
// what its check box stored when it is released: it comes back as it left.
class AlarmRowsView : public QScrollArea
{
    Q_OBJECT
public:
    using CellMaker = std::function<AlarmCellView *()>;
    // Called once for each row made, after it was filled.
    using CellPrepare = std::function<void(AlarmCellView *)>;

    explicit AlarmRowsView(CellMaker makeCell, QWidget *parent = nullptr);

    // Replaces every row by the alarms; the selection stays on the same index
    // when it still exists.
    void reload(const QList<AlarmObject> &alarms, CellPrepare prepare = {});
    void removeRow(int row);

    int count() const { return int(m_alarms.size()); }
    // The row's widget, made now if it is out of view (it goes again at the
    // next scroll); null out of range.
    AlarmCellView *cell(int row);
    // Every row's widget, in order; makes the rows that are out of view.
    QList<AlarmCellView *> cells();
    // The widgets that exist now, in row order.
    QList<AlarmCellView *> madeCells() const { return m_made.values(); }

    // -1 for no selection; an index out of range clears it.
    int selectedRow() const { return m_selected; }
    void selectRow(int row);

    // The ground the list stands on, for a focus mark that reads there;
    // none is the preferences window's main area.
    void setFocusGround(const QColor &ground);

signals:
    void selectionChanged(int row);
    // A double click on the row, or Return or Enter while it is selected.
    void rowOpened(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    AlarmCellView *makeCell(int row);
    void releaseCell(int row);
    void placeCell(int row, AlarmCellView *cell) const;
    void sizeContent();
    // Makes the rows in view (and one either side) and releases the others.
    void followView();

    CellMaker m_makeCell;
    CellPrepare m_prepare;
    QWidget *m_content;
    QList<AlarmObject> m_alarms;
    QMap<int, AlarmCellView *> m_made;
    int m_selected = -1;
    FocusMarkOverlay *m_focusMark;
};
