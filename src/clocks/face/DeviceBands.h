#pragma once

#include <QRect>
#include <QRegion>
#include <QtMath>

#include <algorithm>

// Splits a repaint into bands of device-pixel rows. Layers are copied in
// device pixels under a plain rectangular clip: that is the raster engine's
// straight copy. A scaled painter or a clip of several rectangles sends every
// row through the span blenders instead, which hand more than about 95 rows
// at once to worker threads; waking them costs more than the copy itself, so
// rows go in bands below that.
class DeviceBands
{
public:
    static constexpr int rows = 64;

    // Calls `paint` with each band, in device pixels, of the widget `region`
    // within a layer of `devicePixels` at pixel ratio `dpr`.
    template <typename Paint>
    static void forEach(const QRegion &region, qreal dpr, const QSize &devicePixels, Paint &&paint)
    {
        const QRect whole(QPoint(0, 0), devicePixels);
        for (const QRect &logical : region) {
            const QRect area =
                QRect(QPoint(qFloor(logical.left() * dpr), qFloor(logical.top() * dpr)),
                      QPoint(qCeil((logical.right() + 1) * dpr) - 1, qCeil((logical.bottom() + 1) * dpr) - 1))
                    .intersected(whole);
            for (int top = area.top(); top <= area.bottom(); top += rows)
                paint(QRect(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top)));
        }
    }
};
