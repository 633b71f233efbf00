#include "ui/controls/navigation/VerticalMenuTableView.h"

#include <QStyledItemDelegate>

namespace {
// The row views over the items draw the whole row, the selection and the
// focus mark; the style's own focus frame, a tinted fill, would show through
// the row's translucent selection and darken it.
class RowViewsPaintAll : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const override {}
};
} // namespace

VerticalMenuTableView::VerticalMenuTableView(QWidget *parent) : QTableWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setTabKeyNavigation(false);
    setItemDelegate(new RowViewsPaintAll(this));
}

void VerticalMenuTableView::focusInEvent(QFocusEvent *event)
{
    QTableWidget::focusInEvent(event);
    viewport()->update();
}

void VerticalMenuTableView::focusOutEvent(QFocusEvent *event)
{
    QTableWidget::focusOutEvent(event);
    viewport()->update();
}
