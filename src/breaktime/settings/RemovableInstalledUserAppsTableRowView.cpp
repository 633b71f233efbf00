/*
 * Holds one cell edge to edge and paints the selection behind it. The list passes the state in
 * through setSelected(), and paintEvent() draws the fill first so that the focus mark stays
 * visible on top.
 */
#include "breaktime/settings/RemovableInstalledUserAppsTableRowView.h"

#include "ui/buttons/FocusMark.h"
#include "ui/theme/InterfaceColors.h"

#include <QAbstractItemView>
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
    // The row owns its cell and deletes the old one at once, so the new one must be a different
    // widget. Null just empties the row.
    delete m_cell;
    m_cell = cell;
    if (cell) {
        cell->setParent(this);
        layout()->addWidget(cell);
        // Changing a widget's parent hides it, so it has to be shown again.
        cell->show();
    }
}

void RemovableInstalledUserAppsTableRowView::drawSelectionInRect(QPainter &p, const QRectF &r) const
{
    if (!m_selected)
        return;
    p.fillRect(QRectF(0, 0, r.width(), r.height()), InterfaceColors::worldClockDifferencesSelectionColor());
}

// Inside a list the row's parent is the viewport and the viewport's parent is the list, hence two
// steps up to ask about focus. Elsewhere no mark is drawn.
void RemovableInstalledUserAppsTableRowView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawSelectionInRect(p, rect());
    // The list has the focus; the selected row shows it, on its own fill.
    if (m_selected && parentWidget())
        if (const auto *list = qobject_cast<const QAbstractItemView *>(parentWidget()->parentWidget()))
            FocusMark::drawIfFocused(p, list, 4, rect(),
                                     {InterfaceColors::worldClockDifferencesSelectionColor(), QColor()});
}
