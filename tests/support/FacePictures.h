#pragma once

// Pictures of clock faces for pixel probes.

#include "clocks/face/ClockFace.h"
#include "clocks/face/StaticPart.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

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

// Points inside the face's circle (within `within` of its radius) the
// picture leaves empty around them, nearest the middle of the lower
// half first: where a drag or a click reaches only the window itself.
inline std::vector<QPoint> undrawnPoints(const QImage &picture, double within)
{
    const QPointF centre(picture.width() / 2.0, picture.height() / 2.0);
    const double r = std::min(picture.width(), picture.height()) / 2.0 * within;
    std::vector<QPoint> points;
    for (int y = 4; y < picture.height() - 4; y += 3)
        for (int x = 4; x < picture.width() - 4; x += 3) {
            const QPointF d = QPointF(x, y) - centre;
            if (d.x() * d.x() + d.y() * d.y() > r * r)
                continue;
            bool empty = true;
            for (int dy = -4; dy <= 4 && empty; ++dy)
                for (int dx = -4; dx <= 4 && empty; ++dx)
                    empty = qAlpha(picture.pixel(x + dx, y + dy)) == 0;
            if (empty)
                points.emplace_back(x, y);
        }
    const QPointF aim = centre + QPointF(0, r * 0.4);
    std::sort(points.begin(), points.end(), [&](const QPoint &a, const QPoint &b) {
        const QPointF da = a - aim, db = b - aim;
        return da.x() * da.x() + da.y() * da.y() < db.x() * db.x() + db.y() * db.y();
    });
    return points;
}

} // namespace tempelo_test
