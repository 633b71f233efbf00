/*
 * Draws a part of a clock face once into a shared scratch picture, cuts the result down to the
 * pixels it covers and keeps that piece as a pixmap. paint() asks pixmap() for it, which draws
 * again only when isCurrent() finds another size, another ratio or a stale mark, and then lays the
 * piece back at its stored offset. A notification or setNeedsDisplay() only marks the piece stale;
 * the drawing waits until the pixmap is next asked for.
 */
#include "clocks/face/StaticPart.h"

#include "clocks/face/ScratchImage.h"
#include "platform/LargeImage.h"
#include "platform/NotificationCenter.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>

StaticPart::StaticPart(const QString &notification, QObject *parent)
    : QObject(parent)
{
    NotificationCenter::defaultCenter().addObserver(this, notification,
                                                    [this](const Notification &) { setNeedsDisplay(); });
}

void StaticPart::setNeedsDisplay()
{
    m_dirty = true;
    emit needsDisplay();
}

namespace {

// The smallest rectangle holding every pixel that is not fully transparent.
QRect coveredBounds(const QImage &image)
{
    // The edges start inside out, so the first covered row sets all four; bottom still at -1
    // afterwards means that nothing was drawn.
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int x = 0;
        while (x < image.width() && !qAlpha(line[x]))
            ++x;
        if (x == image.width())
            continue;
        int last = image.width() - 1;
        // Needs no bounds check: this row is known to hold a covered pixel, so the scan stops at x
        // at the latest.
        while (!qAlpha(line[last]))
            --last;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, x);
        right = std::max(right, last);
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The pixels of `image` within `area`, as a picture of their own.
QImage copied(const QImage &image, const QRect &area)
{
    QImage copy = LargeImage::make(area.size(), image.format());
    // Memory refused: the part shows nothing rather than taking the program down.
    if (copy.isNull())
        return copy;
    const qsizetype bytes = qsizetype(area.width()) * 4;
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(copy.scanLine(y), image.constScanLine(area.top() + y) + qsizetype(area.left()) * 4, bytes);
    return copy;
}

} // namespace

bool StaticPart::isCurrent(const QSize &size, qreal dpr) const
{
    // Rounded up so that a fractional ratio does not cut the last pixel: 101 at ratio 1.25 is
    // 126.25, which gives 127.
    const QSize px(qCeil(size.width() * dpr), qCeil(size.height() * dpr));
    return !m_dirty && m_drawnSize == px && qFuzzyCompare(m_drawnDpr, dpr);
}

const QPixmap &StaticPart::pixmap(const QSize &size, qreal dpr)
{
    const QSize px(qCeil(size.width() * dpr), qCeil(size.height() * dpr));
    if (!isCurrent(size, dpr)) {
        QImage &image = ScratchImage::cleared(px);
        image.setDevicePixelRatio(dpr);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        draw(p, QSizeF(size));
        // The painter must let go of the picture before its pixels are read.
        p.end();
        const QRect covered = coveredBounds(image);
        m_offset = covered.topLeft();
        m_pixmap = covered.isEmpty() ? QPixmap() : QPixmap::fromImage(copied(image, covered));
        m_pixmap.setDevicePixelRatio(dpr);
        m_drawnSize = px;
        m_drawnDpr = dpr;
        m_dirty = false;
        ++m_renders;
    }
    return m_pixmap;
}

void StaticPart::paint(QPainter &p, const QSize &size, qreal dpr)
{
    const QPixmap &part = pixmap(size, dpr);
    if (part.isNull())
        return;
    // Laid pixel for pixel, in device space, whatever the ratio.
    p.save();
    // Undoes the ratio: at 2 the scale is 0.5, so one unit is one device pixel, the measure
    // m_offset is kept in.
    p.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr), true);
    p.drawPixmap(QRect(m_offset, part.size()), part, part.rect());
    p.restore();
}
