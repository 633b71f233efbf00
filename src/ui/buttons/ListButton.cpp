#include "ui/buttons/ListButton.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

void ListButton::drawList(QPainter &p, const QRectF &r, const QColor &color)
{
    p.save();
    p.setPen(QPen(color, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // A one-pixel line centred on a pixel row's middle covers that row; on
    // its edge it smears over two rows at half strength.
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const qreal scale = ratio * std::max(1e-9, std::abs(p.transform().m22()));
    const bool oddRows = std::lround(scale) % 2 == 1;
    const auto onPixel = [&](qreal y) {
        const qreal device = p.transform().map(QPointF(0, y)).y() * ratio;
        const qreal snapped = oddRows ? std::floor(device) + 0.5 : std::round(device);
        return y + (snapped - device) / scale;
    };
    for (qreal below : {6.0, 13.0, 20.0}) {
        const qreal y = onPixel(r.top() + below);
        p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
    }
    p.restore();
}
