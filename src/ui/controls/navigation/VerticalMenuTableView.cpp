/*
 * Makes a table that takes focus by Tab alone, installs its item delegate and repaints the rows
 * when focus comes or goes.
 */
#include "ui/controls/navigation/VerticalMenuTableView.h"

#include "ui/controls/views/RowWidgetsDelegate.h"

VerticalMenuTableView::VerticalMenuTableView(QWidget *parent) : QTableWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setTabKeyNavigation(false);
    setItemDelegate(new RowWidgetsDelegate(this));
}

void VerticalMenuTableView::focusInEvent(QFocusEvent *event)
{
    QTableWidget::focusInEvent(event);
    // An item view paints its rows on the viewport, so the update goes there.
    viewport()->update();
}

void VerticalMenuTableView::focusOutEvent(QFocusEvent *event)
{
    QTableWidget::focusOutEvent(event);
    viewport()->update();
}
