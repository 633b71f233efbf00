#pragma once

#include <QString>
#include <QWidget>

class CityTableCellView;
class QTableWidget;
class WorldClockConverterTableRow;

// The time converter's table: one row per stored pair of cities, each with
// both cities' names, zones and current times, the time difference and the
// great-circle distance between them. It keeps no state of its own: every
// reload reads the stored pairs afresh into the shared pair list, so what it
// shows is always what is stored. Clicks on the view around the table stop
// here and never reach the page below. The table is a Tab stop while it
// holds a pair: coming to it by keyboard selects the first pair when none
// is, the arrows select, and the selected pair wears the focus mark while
// the table has the focus. Empty, it has nothing to show the focus on, and
// Tab passes it by.
class WorldClockDifferencesView : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *cityColumnIdentifier = "firstCity";
    static constexpr int rowHeight = 64;

    explicit WorldClockDifferencesView(QWidget *parent = nullptr);
    ~WorldClockDifferencesView() override;

    QTableWidget *tableView() const { return m_table; }

    // Replaces the shared pairs with the stored ones and counts them.
    int numberOfRowsInTableView();
    static int reloadConverterPairs();
    // The cell of a row, for the pair column only; null for any other
    // column or a row beyond the pairs.
    CityTableCellView *viewForTableColumn(const QString &columnIdentifier, int row);
    WorldClockConverterTableRow *rowViewForRow() const;
    WorldClockConverterTableRow *rowView(int row) const;

    // Great-circle distance in kilometres between two points in degrees;
    // always finite, antipodes included.
    static double distanceInKmWithLat1(double lat1, double lon1, double lat2, double lon2);
    // "343 Km distance ": whole kilometres, the fraction dropped.
    static QString distanceText(double km);

    void reloadData();
    int selectedRow() const;
    // Selects the row, replacing any selection; out of range clears it.
    void selectRow(int row);
    // Takes the row out of the table, the rows below moving up.
    void removeRow(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showSelectionInRows();
    // A Tab stop only with rows; the focus an emptied table had goes on.
    void takeTabWithRowsOnly();

    QTableWidget *m_table;
};
