#pragma once

// Pictures of clock faces for pixel probes.

#include "clocks/face/ClockFace.h"
#include "clocks/face/StaticPart.h"

#include <QImage>
#include <QPainter>

namespace tempelo_test {

// The face as it is at `localNs`, on a transparent picture of its size.
inline QImage renderFace(ClockFace &face, std::int64_t localNs)
{
    QImage image(face.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    face.renderAt(p, localNs);
    return image;
}

inline QImage renderFace(ClockFace &face)
{
    return renderFace(face, face.time().now());
}

// A part laid in its place on a transparent face of `side` (ratio 1).
inline QImage renderPart(StaticPart &part, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    part.paint(p, size, 1.0);
    return image;
}

inline QImage renderPart(StaticPart &part, int side)
{
    return renderPart(part, QSize(side, side));
}

// Pixels within `box` that pass `test`.
inline int countPixels(const QImage &image, const QRectF &box, bool (*test)(QRgb))
{
    int n = 0;
    const QRect r = box.toAlignedRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += test(image.pixel(x, y));
    return n;
}

} // namespace tempelo_test
