#pragma once

#include "core/DevicePixels.h"

#include <QPainter>
#include <QPixmap>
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
    // Antialiased or turned drawing yields several spans a row: in strips of
    // this many rows it stays below that hand-over too.
    static constexpr int drawRows = 16;

    // Calls `paint` with each band, in device pixels, of the widget `region`
    // within a layer of `devicePixels` at pixel ratio `dpr`.
    template <typename Paint>
    static void forEach(const QRegion &region, qreal dpr, const QSize &devicePixels, Paint &&paint)
    {
        const QRect whole(QPoint(0, 0), devicePixels);
        for (const QRect &logical : region) {
            const QRect area = DevicePixels::of(logical, dpr).intersected(whole);
            for (int top = area.top(); top <= area.bottom(); top += rows)
                paint(QRect(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top)));
        }
    }

    // Copies `pixmap` (the widget's size at its own pixel ratio) into the
    // widget `region`, replacing what the painter holds there, band by band;
    // after each band calls `over` with the band (widget coordinates) and the
    // painter untransformed and clipped to it.
    template <typename Over>
    static void copy(QPainter &p, const QRegion &region, const QPixmap &pixmap, Over &&over)
    {
        const qreal dpr = pixmap.devicePixelRatio();
        const QTransform toDevice = QTransform::fromScale(1 / dpr, 1 / dpr);
        forEach(region, dpr, pixmap.size(), [&](const QRect &band) {
            p.setWorldTransform(toDevice);
            p.setClipRect(band);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawPixmap(band, pixmap, band);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.resetTransform();
            over(QRectF(band.left() / dpr, band.top() / dpr, band.width() / dpr, band.height() / dpr));
        });
    }

    // Calls `draw` once per strip of `drawRows` device rows of `area` (widget
    // coordinates), with the painter clipped to the strip, then clips it to
    // `area` again. The painter's transform must be the identity here.
    template <typename Draw>
    static void drawInStrips(QPainter &p, const QRectF &area, qreal dpr, Draw &&draw)
    {
        const QTransform toDevice = QTransform::fromScale(1 / dpr, 1 / dpr);
        const QRect device(QPoint(qFloor(area.left() * dpr), qFloor(area.top() * dpr)),
                           QPoint(qCeil(area.right() * dpr) - 1, qCeil(area.bottom() * dpr) - 1));
        for (int top = device.top(); top <= device.bottom(); top += drawRows) {
            p.setWorldTransform(toDevice);
            p.setClipRect(QRect(device.left(), top, device.width(), std::min(drawRows, device.bottom() + 1 - top)));
            p.resetTransform();
            draw();
        }
        p.setClipRect(area);
    }
};
