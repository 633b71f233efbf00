/*
 * Builds the rows, grids and columns of a page from Qt layouts and puts a finished grid in Tab
 * order. A page starts with pageColumn, fills a captionGrid through addRow, and calls tabRowByRow
 * once the cells are filled, since that walks only what the grid holds at that moment. Nothing is
 * kept between calls.
 */
#include "ui/controls/layout/PanelRows.h"

#include "ui/controls/text/UnifiedTextField.h"
#include "ui/controls/text/UnifiedTextFieldTitle.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace PanelRows {

void setChecked(QAbstractButton *button, bool on)
{
    // Holds back the button's own signals, toggled included, until the end of the scope. Whatever
    // a caller hangs on toggled, such as greying other controls, does not run here.
    const QSignalBlocker blocker(button);
    button->setChecked(on);
}

UnifiedTextField *caption(const QString &text, QWidget *parent)
{
    auto *label = new UnifiedTextField(text, parent);
    label->setAlignType(0);
    label->setAlign(0);
    return label;
}

QHBoxLayout *buttonRow(QAbstractButton *button, QWidget *label)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(button);
    row->addWidget(label);
    // The stretch takes the spare width, so the button and its caption stay together.
    row->addStretch(1);
    return row;
}

QHBoxLayout *buttonRow(QAbstractButton *button, const QString &text, QWidget *parent)
{
    return buttonRow(button, caption(text, parent));
}

QGridLayout *captionGrid()
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(14);
    grid->setColumnMinimumWidth(0, 130);
    return grid;
}

void addRow(QGridLayout *grid, int row, QWidget *caption, QWidget *control)
{
    grid->addWidget(caption, row, 0);
    // With an alignment the control keeps its own size; without one the grid would stretch it over
    // the cell.
    grid->addWidget(control, row, 1, Qt::AlignLeft);
}

void addRow(QGridLayout *grid, int row, QLayout *caption, QWidget *control)
{
    grid->addLayout(caption, row, 0);
    grid->addWidget(control, row, 1, Qt::AlignLeft);
}

QVBoxLayout *pageColumn(QWidget *page, const QString &title)
{
    auto *heading = new UnifiedTextFieldTitle(page);
    heading->setAlign(0);
    heading->setText(title);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(40, 24, 40, 24);
    column->setSpacing(16);
    column->addWidget(heading);
    return column;
}

void setEnabled(const QList<QWidget *> &controls, bool enabled)
{
    // The list must hold no null pointer, as each entry is used unchecked.
    for (QWidget *control : controls)
        control->setEnabled(enabled);
}

namespace {

// Appends to stops, going down through nested layouts; a spacer is neither widget nor layout and
// adds nothing.
void tabStopsIn(QLayoutItem *item, QList<QWidget *> &stops)
{
    if (QWidget *w = item->widget()) {
        // Comparing the masked bits lets StrongFocus through as well as TabFocus, but not
        // ClickFocus.
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            stops << w;
        // A cell holding several controls (a row of radios) in their order.
        for (QWidget *inner : w->findChildren<QWidget *>())
            if ((inner->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !inner->isWindow())
                stops << inner;
    } else if (QLayout *nested = item->layout()) {
        for (int i = 0; i < nested->count(); ++i)
            tabStopsIn(nested->itemAt(i), stops);
    }
}

} // namespace

void tabRowByRow(QGridLayout *grid)
{
    QList<QWidget *> stops;
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column) {
            // A spanning item comes back for each cell it covers. One over columns 0 and 1 of row
            // 0 is found twice, but its position is (0, 0) both times, so only the first visit
            // counts.
            QLayoutItem *item = grid->itemAtPosition(row, column);
            int r = 0, c = 0, rows = 0, columns = 0;
            if (!item)
                continue;
            // A cell spanning several is taken once, where it starts.
            grid->getItemPosition(grid->indexOf(item), &r, &c, &rows, &columns);
            if (r == row && c == column)
                tabStopsIn(item, stops);
        }
    // Links neighbours from front to back: a, b, c gives a to b, then b to c. With fewer than two
    // stops nothing changes.
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

} // namespace PanelRows

