/*
 * Paints one row of the converter's table and hosts the cell that shows its texts. Changes arrive
 * through setSelected and setCellView, which also have the cell refresh its colours. On a repaint
 * the selection fill goes down first, then the edge lines, then the focus mark; the cell, a child
 * widget, paints over them all.
 */
#include "worldclock/WorldClockConverterTableRow.h"

#include "ui/buttons/FocusMark.h"
#include "ui/controls/navigation/SettingsMenuTableRowView.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "worldclock/CityTableCellView.h"

#include <QHBoxLayout>
#include <QPainter>

WorldClockConverterTableRow::WorldClockConverterTableRow(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void WorldClockConverterTableRow::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    // What the cell's texts lie on: the selection over the converter.
    Ink::setGround(this, selected ? InterfaceColors::worldClockDifferencesSelectionColor() : QColor());
    if (m_cell)
        m_cell->updateColors();
    update();
}

void WorldClockConverterTableRow::setCellView(CityTableCellView *cell)
{
    // Handing back the current cell must stop here, or the delete below would free the very cell
    // about to be installed.
    if (cell == m_cell)
        return;
    delete m_cell;
    m_cell = cell;
    if (m_cell) {
        m_cell->setParent(this);
        layout()->addWidget(m_cell);
        // A cell that was hidden explicitly does not appear with its parent, so it has to be shown
        // here.
        m_cell->show();
        m_cell->updateColors();
    }
}

void WorldClockConverterTableRow::drawSelectionInRect(QPainter &p, const QRectF &r) const
{
    if (m_selected)
        SettingsMenuTableRowView::paintSelection(p, QRectF(0, 0, r.width(), r.height()),
                                                   InterfaceColors::worldClockDifferencesSelectionColor(), m_col);
}

void WorldClockConverterTableRow::drawSeparatorInRect(QPainter &p, const QRectF &r) const
{
    // For a row 200 wide and 60 high, the top triangle is (10, 0.14), (180, 0.14), (100, 0), and
    // the bottom one mirrors it at 59.86 and 60.
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // The right end stands at w - 20 whatever x is, as the rows always start at 0.
    const QPolygonF top({QPointF(x + 10, y + hairline), QPointF(w - 20, y + hairline), QPointF(x + w / 2, y)});
    const QPolygonF bottom(
        {QPointF(x + 10, y + h - hairline), QPointF(w - 20, y + h - hairline), QPointF(x + w / 2, y + h)});
    p.save();
    // Triangles this thin cover no pixel centre; antialiasing turns them into a faint tint instead
    // of nothing.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(InterfaceColors::worldClockTopAndBotopmLinesColor());
    p.drawPolygon(top);
    p.drawPolygon(bottom);
    p.restore();
}

void WorldClockConverterTableRow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawSelectionInRect(p, rect());
    drawSeparatorInRect(p, rect());
    // The mark lies on the selection's fill.
    if (m_selected && m_focusOwner)
        FocusMark::drawIfFocused(p, m_focusOwner, 6, QRectF(rect()).adjusted(2, 2, -2, -2),
                                 {InterfaceColors::worldClockDifferencesSelectionColor(), QColor()});
}
