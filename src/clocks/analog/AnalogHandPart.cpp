/*
 * Turns one clock hand and tells the frame scheduler when and where it next changes. layout()
 * renders the upright outline into an image, start() takes a cycle from AnalogTime and arms the
 * end timer, and finishCycle() closes that cycle and starts the next. Painting, dirty rectangles
 * and frame times all derive the angle from the same m_cycle, so they agree for a given time. The
 * size must come through layout() first, because setupProperties() only lays out again once a side
 * is known.
 */
#include "clocks/analog/AnalogHandPart.h"

#include "clocks/face/FaceTime.h"
#include "platform/NotificationCenter.h"
#include "settings/AnalogClockPreferences.h"
#include "core/ClockNotifications.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

using P = AnalogClockPreferences;

namespace {
// The image is cut along its height because the bounding box of a slanted strip is mostly empty. A
// 100 by 4 strip at 45 degrees needs a box of about 5400 square units, while four slices of 25 by
// 4 need about 1680 together.
constexpr int kSlices = 4;
constexpr double kTickStepPx = 6;

QColor colourOf(AnalogHand hand)
{
    switch (hand) {
    case AnalogHand::Hours: return P::handsHoursColor();
    case AnalogHand::Minutes: return P::handsMinutesColor();
    case AnalogHand::Seconds: return P::handsSecondsColor();
    }
    return {};
}
} // namespace

AnalogHandPart::AnalogHandPart(AnalogHand hand, FaceTime *time, QObject *parent)
    : QObject(parent), m_hand(hand), m_time(time)
{
    m_endTimer.setSingleShot(true);
    m_endTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_endTimer, &QTimer::timeout, this, &AnalogHandPart::finishCycle);
}

bool AnalogHandPart::isShownSetting() const
{
    switch (m_hand) {
    case AnalogHand::Hours: return P::handsHoursShow();
    case AnalogHand::Minutes: return P::handsMinutesShow();
    case AnalogHand::Seconds: return P::handsSecondsShow();
    }
    return false;
}

void AnalogHandPart::layout(int side, qreal dpr)
{
    const int style = analogHandsStyleOrDefault(P::handsStyle());
    const QColor colour = colourOf(m_hand);
    // Start and settings changes may call this often; the outline is rendered again only when
    // something it depends on differs.
    if (side == m_side && qFuzzyCompare(dpr, m_dpr) && style == m_style && colour == m_colour)
        return;
    m_side = side;
    m_dpr = dpr;
    m_style = style;
    m_colour = colour;
    const AnalogHandLook look = analogHandLook(m_hand, style);
    m_drawn = look.drawn && side > 0;
    if (!m_drawn) {
        // Only the image is dropped. The rectangle, tip and radius keep their former values, so
        // code that uses them should test m_drawn first, as paint() and changedRects() do.
        m_image = QImage();
        return;
    }
    // Outlines are y up; the face is y down.
    const QTransform flip(1, 0, 0, -1, 0, side);
    const QPainterPath path = flip.map(look.outline(side));
    const double width = look.lineWidth(side);
    // A stroke reaches half its width outside the path and mitred corners reach further; the
    // margin keeps both, and the antialiased edge, inside the image.
    const double margin = width + 2;
    QRectF bounds = path.controlPointRect().adjusted(-margin, -margin, margin, margin);
    // Whole device pixels, so the upright image is not resampled when unturned.
    bounds = QRectF(std::floor(bounds.left() * dpr) / dpr, std::floor(bounds.top() * dpr) / dpr,
                    std::ceil(bounds.width() * dpr + 1) / dpr, std::ceil(bounds.height() * dpr + 1) / dpr);
    m_imageRect = bounds;
    m_image = QImage(QSize(qRound(bounds.width() * dpr), qRound(bounds.height() * dpr)),
                     QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(dpr);
    m_image.fill(Qt::transparent);
    QPainter ip(&m_image);
    ip.setRenderHint(QPainter::Antialiasing);
    ip.translate(-bounds.topLeft());
    if (width > 0) {
        QPen pen(colour, width);
        pen.setCapStyle(look.roundCap ? Qt::RoundCap : Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        ip.setPen(pen);
    } else {
        ip.setPen(Qt::NoPen);
    }
    ip.setBrush(look.filled ? QBrush(colour) : QBrush(Qt::NoBrush));
    ip.drawPath(path);
    ip.end();
    // The tip: the point of the frame furthest from the pivot, on the hand's axis.
    const QPointF c(side / 2.0, side / 2.0);
    const QRectF frame = flip.mapRect(QRectF(look.frame.x() * side, look.frame.y() * side,
                                             look.frame.width() * side, look.frame.height() * side));
    // On a face of 200 the style 7 hour hand ends at 0.81278 * 200 = 162.56 with y up, which the
    // flip turns into 37.44, or 62.56 above the centre.
    m_tip = QPointF(c.x(), frame.top());
    double r = 0;
    for (const QPointF &corner : {bounds.topLeft(), bounds.topRight(), bounds.bottomLeft(), bounds.bottomRight()})
        r = std::max(r, std::hypot(corner.x() - c.x(), corner.y() - c.y()));
    // The furthest image corner bounds how far out any pixel of the hand lies, so
    // nextChangeAfter() cannot underestimate the movement.
    m_radiusPx = r * dpr;
}

void AnalogHandPart::start(std::int64_t nowNs)
{
    // Emitted before m_cycle is overwritten, so listeners can still read the cycle that is being
    // replaced.
    if (m_running)
        emit cycleEnded(false); // replaced: reports not finished and restarts nothing
    switch (m_hand) {
    case AnalogHand::Hours: m_cycle = AnalogTime::hoursCycle(nowNs); break;
    case AnalogHand::Minutes:
        m_cycle = AnalogTime::minutesCycle(nowNs);
        NotificationCenter::defaultCenter().post(QString(notificationRedrawDate87346876));
        break;
    case AnalogHand::Seconds:
        // The animation setting is read at each start, so a change takes hold with the next cycle
        // at the latest.
        m_cycle = P::handsSecondAnimation() == 0 ? AnalogTime::secondsTickCycle(nowNs)
                                                 : AnalogTime::secondsSweepCycle(nowNs);
        break;
    }
    m_running = true;
    // The wait is 64 bits wide but QTimer takes an int, so it is capped before the cast.
    m_endTimer.start(int(std::min<std::int64_t>(m_time->millisecondsUntil(m_cycle.endNs()), INT32_MAX)));
    // Comes last, when the new cycle and its timer are in place and the new angle can be read.
    emit jumped();
}

void AnalogHandPart::setupProperties(std::int64_t nowNs)
{
    if (m_side > 0)
        layout(m_side, m_dpr);
    if (isShownSetting())
        start(nowNs);
    else
        stop();
}

void AnalogHandPart::stop()
{
    m_endTimer.stop();
    if (m_running) {
        m_running = false;
        emit cycleEnded(false);
        emit jumped();
    }
}

void AnalogHandPart::finishCycle()
{
    // A timeout that arrives after stop() must not revive the hand.
    if (!m_running)
        return;
    m_running = false;
    // The method is public, so it may run before the timer has fired; stopping it prevents a
    // second end for the same cycle.
    m_endTimer.stop();
    emit cycleEnded(true);
    m_time->refresh();
    if (m_hand == AnalogHand::Minutes) {
        // The full hour: every hand restarts from the clock.
        NotificationCenter::defaultCenter().post(QString(notificationRedrawAanlogHands));
    }
    // The setting is read again, so a hand hidden meanwhile simply stays stopped after its cycle.
    if (isShownSetting())
        start(m_time->now());
}

QTransform AnalogHandPart::rotation(double angle) const
{
    // QTransform applies the last call first: the pivot moves to the origin, the hand turns, and
    // the pivot moves back. Angles are negative clockwise while Qt turns clockwise for positive
    // values on a y down face, hence the minus: -90 points to 3 o'clock.
    const double c = m_side / 2.0;
    QTransform t;
    t.translate(c, c);
    t.rotate(-angle);
    t.translate(-c, -c);
    return t;
}

QPointF AnalogHandPart::tipAt(std::int64_t ns) const
{
    return rotation(m_cycle.angleAt(ns)).map(m_tip);
}

void AnalogHandPart::paint(QPainter &p, const QRectF &area) const
{
    if (!m_running || !m_drawn || m_image.isNull())
        return;
    const double angle = m_cycle.angleAt(drawnNs);
    // At a whole turn the image is copied without resampling, under whatever transform the painter
    // already has.
    if (std::fmod(angle, 360.0) == 0) {
        if (m_imageRect.intersects(area))
            p.drawImage(m_imageRect.topLeft(), m_image);
        return;
    }
    const QTransform t = rotation(angle);
    if (!t.mapRect(m_imageRect).intersects(area))
        return;
    // This replaces the painter's transform and the reset leaves identity, so the painter should
    // arrive untransformed and callers should not count on their own transform afterwards.
    p.setWorldTransform(t);
    p.drawImage(m_imageRect.topLeft(), m_image);
    p.resetTransform();
}

// `out` needs room for kSlices rectangles. Each is widened by one unit per side to take in
// antialiased edges.
int AnalogHandPart::rectsAt(double angle, QRectF *out) const
{
    const QTransform t = rotation(angle);
    const double h = m_imageRect.height() / kSlices;
    for (int i = 0; i < kSlices; ++i) {
        const QRectF slice(m_imageRect.left(), m_imageRect.top() + i * h, m_imageRect.width(), h);
        out[i] = t.mapRect(slice).adjusted(-1, -1, 1, 1);
    }
    return kSlices;
}

int AnalogHandPart::changedRects(std::int64_t fromNs, std::int64_t toNs, QRectF *out) const
{
    if (!m_drawn || m_side <= 0)
        return 0;
    // Old and new slices pairwise: few rectangles make a cheap region to flush.
    QRectF to[kSlices];
    const int n = rectsAt(m_cycle.angleAt(fromNs), out);
    rectsAt(m_cycle.angleAt(toNs), to);
    for (int i = 0; i < n; ++i)
        out[i] |= to[i];
    return n;
}

std::int64_t AnalogHandPart::nextChangeAfter(std::int64_t drawnNs) const
{
    if (!m_running || m_radiusPx <= 0)
        return kNever;
    const std::int64_t end = m_cycle.endNs();
    if (drawnNs >= end)
        return kNever; // the end timer starts the next cycle
    // Arc length over radius, in degrees: one pixel at a radius of 200 is about 0.286 degrees. At
    // a sweep of 6 degrees per second that gives a frame about every 48 ms.
    const double degPerPx = m_pixelStep / m_radiusPx * 180 / M_PI;
    if (m_cycle.kind == AnalogTime::HandCycle::Sweep) {
        const double rate = m_cycle.sweepRate();
        if (rate <= 0)
            return end;
        // At least one nanosecond ahead, so the returned time always advances, and never past the
        // end of the cycle.
        return std::min(end, drawnNs + std::max<std::int64_t>(1, std::int64_t(degPerPx / rate * 1e9)));
    }
    // A tick rests most of the second: step ahead at the frame rate to where it
    // moves. The move itself lasts a quarter of a second, too short to follow
    // pixel by pixel; a few coarse steps read as the same tick at a quarter of
    // the frames.
    const double step = degPerPx * kTickStepPx;
    const double from = m_cycle.angleAt(drawnNs);
    // Needs a positive frame interval, or `t` would never reach the end. With the 0.286 degrees
    // above, a step is about 1.7 degrees.
    for (std::int64_t t = drawnNs + m_frameInterval; t < end; t += m_frameInterval) {
        if (std::abs(m_cycle.angleAt(t) - from) >= step)
            return t;
    }
    // A remaining move smaller than a step is still drawn at the end, so the hand comes to rest in
    // the right place; without one, no frame is needed.
    return std::abs(m_cycle.angleAt(end) - from) > 1e-9 ? end : kNever;
}
