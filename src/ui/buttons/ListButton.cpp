#include "ui/buttons/ListButton.h"

#include "ui/theme/Ink.h"

#include <QPainter>

#include <cmath>

void ListButton::drawList(QPainter &p, const QRectF &r, const QColor &color)
{
    p.save();
    p.setPen(QPen(color, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // A one-pixel line on a pixel row's edge smears over two rows at half
    // strength: each lands on whole device pixels.
    const qreal ratio = (p.device() ? p.device()->devicePixelRatioF() : 1.0) * std::abs(p.transform().m22());
    for (qreal below : {6.0, 13.0, 20.0}) {
        const qreal y = r.top() + below;
        p.drawLine(Ink::alignedLine(QLineF(r.left() + 4, y, r.right() - 4, y), 1.0, ratio));
    }
    p.restore();
}
