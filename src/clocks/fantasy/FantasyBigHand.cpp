/*
 * Draws the hand once into a small image in layout(), and from then on turns that image about the
 * face's centre to the angle of the moment. paint() shows it at drawnNs, while nextChangeAfter()
 * and changedRects() say when the next frame is due and which areas it touches. layout() has to
 * come first: without an image nothing is painted, reported as changed or counted as moving.
 */
#include "clocks/fantasy/FantasyBigHand.h"

#include "clocks/face/FaceTime.h"

#include "clocks/face/DeviceBands.h"
#include "clocks/fantasy/FantasyKit.h"
#include "clocks/fantasy/FantasyRevolution.h"
#include "clocks/fantasy/FantasyTime.h"
#include "clocks/fantasy/FantasyVariant.h"
#include "settings/LiveSettings.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The hand is cut into this many pieces along its length, so that a slanting hand marks a few
// small boxes for repaint and not one large one.
constexpr int kSlices = 4;
} // namespace

FantasyBigHand::FantasyBigHand(const FantasyVariant &variant, const FantasyRevolution *revolution, QObject *parent)
    : QObject(parent), m_v(variant), m_revolution(revolution)
{
}

double FantasyBigHand::angleAt(std::int64_t ns) const
{
    return m_v.fastBigRing ? FantasyTime::fastAngle(ns) : FantasyTime::slowAngle(ns);
}

void FantasyBigHand::layout(int side, qreal dpr)
{
    const QColor colour = m_v.live().colour(m_v.bigHandColor);
    // invalidate() sets the stored side to 0, so the next layout for a real size gets past this
    // test.
    if (side == m_side && qFuzzyCompare(dpr, m_dpr) && colour == m_colour)
        return;
    m_side = side;
    m_dpr = dpr;
    m_colour = colour;
    if (side <= 0) {
        m_image = QImage();
        return;
    }
    const QRectF hand = FantasyKit::upRect(0.48792, 0.63425, 0.02417, 0.26772, side, side);
    QRectF bounds = hand.adjusted(-2, -2, 2, 2);
    // The corner moves out to a whole device pixel and the size gains a pixel to make up for the
    // shift: at ratio 2 a left edge of 10.3 becomes 20.6, then 20, then 10.
    bounds = QRectF(std::floor(bounds.left() * dpr) / dpr, std::floor(bounds.top() * dpr) / dpr,
                    std::ceil(bounds.width() * dpr + 1) / dpr, std::ceil(bounds.height() * dpr + 1) / dpr);
    m_imageRect = bounds;
    m_image = QImage(QSize(qRound(bounds.width() * dpr), qRound(bounds.height() * dpr)), QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(dpr);
    m_image.fill(Qt::transparent);
    QPainter ip(&m_image);
    ip.setRenderHint(QPainter::Antialiasing);
    ip.translate(-bounds.topLeft());
    ip.fillPath(FantasyKit::bladePath(hand), colour);
}

QTransform FantasyBigHand::rotation(double angle) const
{
    const double c = m_side / 2.0;
    QTransform t;
    t.translate(c, c);
    // Qt turns clockwise when y points down, so the minus makes positive angles run anticlockwise.
    t.rotate(-angle);
    t.translate(-c, -c);
    return t;
}

void FantasyBigHand::paint(QPainter &p, const QRectF &area) const
{
    if (m_image.isNull())
        return;
    const QTransform t = rotation(angleAt(drawnNs));
    if (!t.mapRect(m_imageRect).intersects(area))
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    DeviceBands::drawInStrips(p, area, m_dpr, [&] {
        p.setWorldTransform(t);
        p.drawImage(m_imageRect.topLeft(), m_image);
        p.resetTransform();
    });
}

int FantasyBigHand::rectsAt(double angle, QRectF *out) const
{
    const QTransform t = rotation(angle);
    const double h = m_imageRect.height() / kSlices;
    for (int i = 0; i < kSlices; ++i)
        out[i] = t.mapRect(QRectF(m_imageRect.left(), m_imageRect.top() + i * h, m_imageRect.width(), h)).adjusted(-1, -1, 1, 1);
    return kSlices;
}

int FantasyBigHand::changedRects(std::int64_t fromNs, std::int64_t toNs, QRectF *out) const
{
    if (m_image.isNull())
        return 0;
    QRectF to[kSlices];
    const int n = rectsAt(angleAt(fromNs), out);
    rectsAt(angleAt(toNs), to);
    // Old and new place of a slice are joined, so the hand is both wiped and redrawn. `out` needs
    // room for kSlices rectangles.
    for (int i = 0; i < n; ++i)
        out[i] |= to[i];
    return n;
}

bool FantasyBigHand::isMoving() const
{
    return m_revolution->isRunning() && !m_image.isNull();
}

double FantasyBigHand::pixelsPerSecond() const
{
    const double radiusPx = 0.40197 * m_side * m_dpr;
    // Six degrees a second is a turn a minute, a tenth is a turn an hour. At side 400 and ratio 1
    // the radius is about 161 pixels, so the slow tip moves 0.28 pixels a second, a step about
    // every 3.6 seconds.
    const double degreesPerSecond = m_v.fastBigRing ? 6 : 0.1;
    return degreesPerSecond * M_PI / 180 * radiusPx;
}

std::int64_t FantasyBigHand::nextChangeAfter(std::int64_t drawnNs) const
{
    const std::int64_t end = m_revolution->endNs();
    if (!isMoving() || drawnNs >= end)
        return kNever; // the next revolution plans anew
    if (!m_v.fastBigRing && FantasyTime::minuteElapsed(FantasyTime::fields(drawnNs)) >= 59)
        return end; // resting until the boundary step
    const double px = pixelsPerSecond();
    if (px <= 0)
        return end;
    // A step of one pixel at the tip.
    return std::min(end, drawnNs + std::max<std::int64_t>(1, std::int64_t(1e9 / px)));
}
