#include "worldclock/AddNewClockTableRow.h"

#include "ui/theme/Ink.h"

#include <QAbstractItemView>
#include <QPainter>

AddNewClockTableRow::AddNewClockTableRow(QObject *parent)
    : QStyledItemDelegate(parent)
    , col(selectionBand())
    , lineColor(QColor::fromRgbF(0.004f, 0.702f, 1.0f, 1.0f))
{
}

QColor AddNewClockTableRow::selectionBand()
{
    return QColor::fromRgbF(0.929f, 0.929f, 0.929f, 1.0f);
}

void AddNewClockTableRow::drawSelectionInRect(QPainter &painter, const QRect &rect) const
{
    painter.save();
    painter.translate(rect.topLeft());
    painter.fillRect(QRect(0, 0, rect.width(), rect.height()), col);
    // The lines are what marks the lit row: they read on its band as a mark
    // must, the band itself being barely off the ground in a light style.
    QPen pen(Ink::on(col, lineColor, Ink::Kind::Mark), 1.0);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // Half a pixel inside, so each 1 px line lands on the row's own pixels.
    painter.drawLine(QPointF(0, 0.5), QPointF(rect.width(), 0.5));
    painter.drawLine(QPointF(0, rect.height() - 0.5), QPointF(rect.width(), rect.height() - 0.5));
    painter.restore();
}

void AddNewClockTableRow::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    Q_UNUSED(index);
    const auto *table = qobject_cast<const QAbstractItemView *>(option.widget);
    const bool emphasized = table && table->hasFocus();
    if ((option.state & QStyle::State_Selected) && emphasized)
        drawSelectionInRect(*painter, option.rect);
}
