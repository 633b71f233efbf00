#pragma once

#include <QRect>
#include <QtMath>

// The device pixels a logical rectangle touches at a pixel ratio: every pixel
// it covers even in part, so a repaint or a shape change misses no edge.
class DevicePixels
{
public:
    static QRect of(const QRect &logical, qreal dpr)
    {
        return QRect(QPoint(qFloor(logical.left() * dpr), qFloor(logical.top() * dpr)),
                     QPoint(qCeil((logical.right() + 1) * dpr) - 1, qCeil((logical.bottom() + 1) * dpr) - 1));
    }
};
