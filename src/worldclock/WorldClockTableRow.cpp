/*
 * Gives a cell the row's area less a strip at the bottom and draws the split separator in that
 * strip.
 */
#include "worldclock/WorldClockTableRow.h"

#include "worldclock/WorldClockTableCellView.h"

#include <QPainter>

WorldClockTableRow::WorldClockTableRow(WorldClockTableCellView *cell, QWidget *parent) : QWidget(parent), m_cell(cell)
{
    m_cell->setParent(this);
}

std::array<QLineF, 2> WorldClockTableRow::separatorSegments(const QRectF &rect)
{
    const qreal x = rect.x();
    const qreal y = rect.y() + rect.height();
    const qreal w = rect.width();
    // For a band 349 wide at x 0 the lines run from 20 to 154.5 and from 194.5 to 329.
    return {QLineF(x + 20, y, w / 2 - 20, y), QLineF(w / 2 + x + 20, y, w - 20, y)};
}

void WorldClockTableRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 0.5));
    // The separator's rectangle ends half a line above the row's bottom, so
    // the whole line stays inside the row.
    const QRectF band(0, height() - separatorWidth, width(), 0.5);
    for (const QLineF &segment : separatorSegments(band))
        painter.drawLine(segment);
}

void WorldClockTableRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A row 77 high gives its cell 76; the last one is the separator's.
    m_cell->setGeometry(0, 0, width(), std::max(0, height() - separatorWidth));
}
