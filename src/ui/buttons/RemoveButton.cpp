#include "ui/buttons/RemoveButton.h"

#include <QPainter>

void RemoveButton::drawRemove(QPainter &p, const QRectF &r, const QColor &color, qreal controlHeight)
{
    const qreal lineWidth = controlHeight / 30.0;
    if (lineWidth <= 0)
        return;
    p.save();
    p.setPen(QPen(color, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal y = r.y() + 0.5 * r.height();
    p.drawLine(QPointF(r.x() + 0.16667 * r.width(), y), QPointF(r.x() + 0.83333 * r.width(), y));
    p.restore();
}
