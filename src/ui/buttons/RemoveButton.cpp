#include "ui/buttons/RemoveButton.h"

#include "ui/theme/Ink.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

void RemoveButton::drawRemove(QPainter &p, const QRectF &r, const QColor &color, qreal controlHeight)
{
    if (controlHeight <= 0)
        return;
    // A whole number of device pixels, at least one, on whole pixels: a
    // thinner stroke, or one across a pixel row's edge, never reaches its
    // colour at 1x.
    const qreal ratio = (p.device() ? p.device()->devicePixelRatioF() : 1.0) * std::abs(p.transform().m22());
    const qreal lineWidth = std::max<qreal>(1, std::round(controlHeight / 30.0 * ratio)) / ratio;
    p.save();
    p.setPen(QPen(color, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal y = r.y() + 0.5 * r.height();
    p.drawLine(Ink::alignedLine(QLineF(r.x() + 0.16667 * r.width(), y, r.x() + 0.83333 * r.width(), y), lineWidth,
                                ratio));
    p.restore();
}
