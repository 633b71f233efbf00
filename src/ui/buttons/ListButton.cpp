#include "ui/buttons/ListButton.h"

#include <QPainter>

void ListButton::drawList(QPainter &p, const QRectF &r, const QColor &color)
{
    p.save();
    p.setPen(QPen(color, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    for (qreal below : {6.0, 13.0, 20.0})
        p.drawLine(QPointF(r.left() + 4, r.top() + below), QPointF(r.right() - 4, r.top() + below));
    p.restore();
}
