#pragma once

#include "ui/controls/text/ElidedLabel.h"

#include <QWidget>

class QLabel;
class QTableWidget;
struct city_timezone;

// One row of the add-clock results: the city with its country and time
// zone, and the time it is there now. The cell lets the pointer through to
// the table, so clicks select the row under it.
class AddWorldClockTableCellView : public QWidget
{
    Q_OBJECT
public:
    explicit AddWorldClockTableCellView(QWidget *parent = nullptr);

    // The city cut short with "…" where the row is too narrow for it.
    ElidedLabel *city() const { return m_city; }
    QLabel *timeInCity() const { return m_timeInCity; }

    // "City, Country - Time zone: Area/Zone" and the zone's current time.
    void showCity(const city_timezone &record);
    // Makes the table one row of these cells per city, selection cleared.
    static void fillTable(QTableWidget *table, const QList<city_timezone> &cities);
    static QString cityText(const city_timezone &record);
    // The ink of the light band of a selected row, the style's elsewhere.
    void setHighlighted(bool highlighted);
    // Lights the selected row of `table`'s cells while the table has the
    // keyboard focus (the band shows only then), and no other.
    static void highlightSelectedRow(const QTableWidget *table);
    bool isHighlighted() const { return m_highlighted; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyColours();

    ElidedLabel *m_city;
    QLabel *m_timeInCity;
    bool m_highlighted = true;
};
