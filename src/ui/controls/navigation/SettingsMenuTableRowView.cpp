/*
 * Paints the selected look of a menu row and holds the cell that lies on it. setSelected only
 * stores the state and asks for a repaint; paintEvent then draws shadow, fill and, when the table
 * has the focus, the focus mark, in that order.
 */
#include "ui/controls/navigation/SettingsMenuTableRowView.h"

#include "core/ColorHelpers.h"
#include "ui/controls/ControlDrawing.h"
#include "ui/controls/navigation/SettingsMenuTableCellView.h"
#include "ui/buttons/FocusMark.h"
#include "ui/theme/InterfaceColors.h"

#include <QAbstractItemView>

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

SettingsMenuTableRowView::SettingsMenuTableRowView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void SettingsMenuTableRowView::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void SettingsMenuTableRowView::setCellView(SettingsMenuTableCellView *cell)
{
    // Keeps the current cell from being deleted when it is passed again.
    if (cell == m_cell)
        return;
    delete m_cell;
    m_cell = cell;
    if (m_cell) {
        m_cell->setParent(this);
        layout()->addWidget(m_cell);
        m_cell->show();
    }
}

void SettingsMenuTableRowView::drawSelectionInRect(QPainter &p, const QRectF &r) const
{
    // Only the size of r counts; the fill starts at the row's own origin.
    if (m_selected)
        paintSelection(p, QRectF(0, 0, r.width(), r.height()), InterfaceColors::verticalMenuSelectionColor(), m_col);
}

void SettingsMenuTableRowView::paintSelection(QPainter &p, const QRectF &area, const QColor &fill,
                                                const QColor &col)
{
    QPainterPath shape;
    shape.addRect(area);
    // A shadow takes the alpha of what casts it: a translucent fill casts a
    // faint one, seen through the fill. Offset (0.1, 0.1) upward, y down here.
    QColor shadow = col;
    // For example, an opaque col under a fill of alpha 0.4 casts a shadow of alpha 0.4.
    shadow.setAlphaF(col.alphaF() * fill.alphaF());
    p.save();
    // Keeps the blur from spilling onto neighbouring rows; the save and restore around it give the
    // caller its own clip back.
    p.setClipRect(area);
    ControlDrawing::drawSoftShadow(p, shape, shadow, QPointF(0.1, -0.1), shadowBlurRadius);
    p.fillRect(area, fill);
    p.restore();
}

// Empty on purpose: menu rows have no separators.
void SettingsMenuTableRowView::drawSeparatorInRect(QPainter &, const QRectF &) const
{
}

void SettingsMenuTableRowView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawSelectionInRect(p, rect());
    // The table has the focus; the selected row shows it, on its own fill.
    if (m_selected && parentWidget())
        if (const auto *table = qobject_cast<const QAbstractItemView *>(parentWidget()->parentWidget()))
            FocusMark::drawIfFocused(p, table, 4, rect(),
                                     {composedOver(InterfaceColors::verticalMenuSelectionColor(),
                                                   InterfaceColors::verticalMenuBackgroundColor()),
                                      QColor()});
}
