#include "alarms/sounds/AlarmSoundTableRowView.h"

#include <QPainter>

AlarmSoundTableRowView::AlarmSoundTableRowView(QObject *parent) : QStyledItemDelegate(parent) {}

QPainterPath AlarmSoundTableRowView::separatorPath(const QRectF &rect) const
{
    // The right end sits 20 from the row's width, not from its right edge,
    // and the wedges are 0.06 deep: a faint, off-centre hairline, as designed.
    const qreal width = rect.width();
    const qreal h = separatorHeight();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(rect.left() + 10, rect.top() + h);
    path.lineTo(width - 20, rect.top() + h);
    path.lineTo(rect.left() + width / 2, rect.top());
    path.closeSubpath();
    path.moveTo(rect.left() + 10, rect.bottom() - h);
    path.lineTo(width - 20, rect.bottom() - h);
    path.lineTo(rect.left() + width / 2, rect.bottom());
    path.closeSubpath();
    return path;
}

void AlarmSoundTableRowView::drawSelectionInRect(QPainter *painter, const QRectF &rect) const
{
    // The design's shadow lies wholly under this opaque fill and outside the
    // row's clip, so only the fill is drawn.
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->fillRect(rect, selectionFill());
    painter->restore();
}

void AlarmSoundTableRowView::drawSeparatorInRect(QPainter *painter, const QRectF &rect) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(separatorPath(rect), m_separatorColor);
    painter->restore();
}

void AlarmSoundTableRowView::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &) const
{
    // The row's content is its cell widget; the delegate draws only the row.
    const QRectF rect(option.rect);
    if (option.state & QStyle::State_Selected)
        drawSelectionInRect(painter, rect);
    drawSeparatorInRect(painter, rect);
}

QSize AlarmSoundTableRowView::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), 28};
}
