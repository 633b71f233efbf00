#include "ui/controls/navigation/VerticalMenuTableView.h"

VerticalMenuTableView::VerticalMenuTableView(QWidget *parent) : QTableWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}
