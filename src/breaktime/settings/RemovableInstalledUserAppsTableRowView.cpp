#include "breaktime/settings/RemovableInstalledUserAppsTableRowView.h"

#include "ui/theme/InterfaceColors.h"

#include <QHBoxLayout>
#include <QPainter>

RemovableInstalledUserAppsTableRowView::RemovableInstalledUserAppsTableRowView(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void RemovableInstalledUserAppsTableRowView::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void RemovableInstalledUserAppsTableRowView::setCellView(QWidget *cell)
{
    delete m_cell;
    m_cell = cell;
    if (cell) {
        cell->setParent(this);
        layout()->addWidget(cell);
        cell->show();
    }
}

void RemovableInstalledUserAppsTableRowView::drawSelectionInRect(QPainter &p, const QRectF &r) const
{
    if (!m_selected)
        return;
    p.fillRect(QRectF(0, 0, r.width(), r.height()), InterfaceColors::worldClockDifferencesSelectionColor());
}

void RemovableInstalledUserAppsTableRowView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawSelectionInRect(p, rect());
}
