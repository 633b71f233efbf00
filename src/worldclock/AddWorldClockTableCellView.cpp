/*
 * Shows a city and the time there as two labels in one table row, and fills and highlights whole
 * tables of such rows. fillTable builds the cells and showCity writes their texts once, so a time
 * stands still until showCity runs again. highlightSelectedRow tells the cells whether they are
 * lit, and applyColours then picks inks to suit the ground the cell lies on.
 */
#include "worldclock/AddWorldClockTableCellView.h"

#include "core/ColorHelpers.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "worldclock/AddNewClockTableRow.h"
#include "worldclock/ZoneTimeArithmetic.h"
#include "worldclock/city_timezone.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableWidget>

AddWorldClockTableCellView::AddWorldClockTableCellView(QWidget *parent)
    : QWidget(parent)
    , m_city(new ElidedLabel(this))
    , m_timeInCity(new QLabel(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(8);
    // The flag starts true in the class; this clears it and gives both labels their first style
    // sheets.
    setHighlighted(false);
    m_timeInCity->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(m_city, 1);
    layout->addWidget(m_timeInCity);
}

QString AddWorldClockTableCellView::cityText(const city_timezone &record)
{
    return record.city + QStringLiteral(", ") + record.country + QStringLiteral(" - Time zone: ") + record.timezone;
}

void AddWorldClockTableCellView::showCity(const city_timezone &record)
{
    m_city->setText(cityText(record));
    m_timeInCity->setText(ZoneTimeArithmetic::timeAsStringForTimeZoneIdentifier(record.timezone));
}

void AddWorldClockTableCellView::setHighlighted(bool highlighted)
{
    // Taken again when it stays: the style may have changed meanwhile.
    m_highlighted = highlighted;
    applyColours();
}

void AddWorldClockTableCellView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // In its table now: the ground it lies on is known.
    applyColours();
}

void AddWorldClockTableCellView::applyColours()
{
    // The ground is settled first because both inks are fitted to it: the selection band when lit,
    // else what lies under the cell.
    const QColor ground = m_highlighted ? AddNewClockTableRow::selectionBand() : Ink::groundUnder(this);
    QColor text = InterfaceColors::allLabelsColors();
    const QString city =
        QStringLiteral("font-size: 13px; color: %1;").arg(Ink::on(ground, text).name(QColor::HexArgb));
    // The time is quieter than the city, as far as it still reads.
    text.setAlphaF(0.7f);
    // The faded colour is composed over the ground before it is fitted, so the ink is chosen from
    // the colour as it would look.
    const QString time = QStringLiteral("font-size: 13px; color: %1;")
                             .arg(Ink::on(ground, composedOver(text, ground)).name(QColor::HexArgb));
    // A style sheet is set only when its text differs, as setting one makes Qt restyle the label.
    if (m_city->styleSheet() != city)
        m_city->setStyleSheet(city);
    if (m_timeInCity->styleSheet() != time)
        m_timeInCity->setStyleSheet(time);
}

void AddWorldClockTableCellView::highlightSelectedRow(const QTableWidget *table)
{
    const bool emphasized = table->hasFocus();
    for (int row = 0; row < table->rowCount(); ++row) {
        if (auto *cell = qobject_cast<AddWorldClockTableCellView *>(table->cellWidget(row, 0)))
            cell->setHighlighted(emphasized && table->selectionModel()->isRowSelected(row, {}));
    }
}

void AddWorldClockTableCellView::fillTable(QTableWidget *table, const QList<city_timezone> &cities)
{
    table->clearSelection();
    // Going through zero rows removes the old cells before new ones are put in.
    table->setRowCount(0);
    table->setRowCount(int(cities.size()));
    for (int row = 0; row < cities.size(); ++row) {
        auto *cell = new AddWorldClockTableCellView;
        cell->setObjectName(QStringLiteral("cell"));
        cell->showCity(cities.at(row));
        // The table takes ownership of the cell, which was made without a parent.
        table->setCellWidget(row, 0, cell);
    }
}
