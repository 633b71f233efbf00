#pragma once

// Small helpers for looking at painted icons: a transparent canvas to paint
// into and the pixels that ended up painted.

#include <QImage>
#include <QPainter>
#include <QRect>

#include <functional>

namespace icon_images {

inline QImage paint(QSize size, const std::function<void(QPainter &)> &draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    draw(p);
    return image;
}

inline int alphaAt(const QImage &image, QPoint at)
{
    return qAlpha(image.pixel(at));
}

// The smallest rectangle holding every pixel whose alpha exceeds `threshold`.
inline QRect paintedBounds(const QImage &image, int threshold = 0)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > threshold)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace icon_images
