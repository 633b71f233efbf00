/*
 * Strokes a ring of dashes or dots along a rounded outline and, when a ring mode is set, shows how
 * much of its cycle is left. layout() samples the outline and renders the whole ring once in each
 * colour; paintProgress() then only clips the two images at the boundary for drawnNs.
 * setupProperties() starts a cycle, a timer ends it and finishCycle() starts the next. The samples
 * and the cycle also tell the frame scheduler when and where the ring changes, so layout() must
 * have run first.
 */
#include "clocks/analog/AnalogClockTicks.h"

#include "clocks/face/FaceTime.h"
#include "settings/AnalogClockPreferences.h"
#include "core/ClockNotifications.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

using P = AnalogClockPreferences;

namespace {

struct MarkStyle
{
    double width;
    double dash, gap; // in units of the ring length / 1080
    bool round;
};

// Stored codes outside the table fall back to sixty lines.
MarkStyle markStyle(double side)
{
    const int count = std::clamp(P::ticksCount(), 0, 2) == P::ticksCount() ? P::ticksCount() : 1;
    const bool dots = P::ticksStyle() == 1;
    if (!dots) {
        // Dash and gap add up to a whole fraction of the 1080 units: 2 + 88 gives 12 marks, 1 + 17
        // gives 60 and 1 + 2 gives 360.
        static constexpr double dashes[3][2] = {{2, 88}, {1, 17}, {1, 2}};
        return {side * 0.03125, dashes[count][0], dashes[count][1], false};
    }
    static constexpr double dotWidth[3] = {50, 70, 160};
    // Dots have next to no dash, so the gap alone sets about 12, 60 or 216 of them.
    static constexpr double dotGap[3] = {90, 18, 5};
    return {side / dotWidth[count], 0, dotGap[count], true};
}
} // namespace

AnalogClockTicks::AnalogClockTicks(FaceTime *time, QObject *parent)
    : StaticPart(QString(notificationRedrawAnalogTicks), parent), m_time(time)
{
    m_endTimer.setSingleShot(true);
    m_endTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_endTimer, &QTimer::timeout, this, &AnalogClockTicks::finishCycle);
    // The larger polygon needs at most 363 points (centre, 361 samples, boundary), so no frame has
    // to grow it.
    m_clipPolygon.reserve(kSamples + 4);
}

QPainterPath AnalogClockTicks::ticksRingPath(const QRectF &rect, double e)
{
    // Built with y up as a clockwise outline, then reversed and flipped onto
    // the screen, so it starts at the top centre heading left.
    const double w = rect.width(), h = rect.height();
    // a is half the straight piece and r the corner radius: e = 0 gives a = w / 2 and sharp
    // corners, e = 100 gives a = w / 2000 and r = h / 2, almost a circle.
    const double a = (1000 - 9.99 * e) * w / 2000;
    const double r = e * h / 200;
    // The usual handle length for drawing a quarter circle as a cubic curve.
    const double k = r * 0.552284749831;
    const double minX = 0, maxX = w, minY = 0, maxY = h, midX = w / 2, midY = h / 2;
    // Straight pieces of no or negative length (a rounding beyond 100) would
    // fold the outline back on itself and leave miter spikes in the marks.
    auto line = [&](QPainterPath &path, double x, double y) {
        if (a > 0)
            path.lineTo(x, y);
    };
    QPainterPath up;
    up.moveTo(midX, maxY);
    line(up, midX + a, maxY);
    up.cubicTo(midX + a + k, maxY, maxX, midY + a + k, maxX, midY + a);
    line(up, maxX, midY - a);
    up.cubicTo(maxX, midY - a - k, midX + a + k, minY, midX + a, minY);
    line(up, midX - a, minY);
    up.cubicTo(midX - a - k, minY, minX, midY - a - k, minX, midY - a);
    line(up, minX, midY + a);
    up.cubicTo(minX, midY + a + k, midX - a - k, maxY, midX - a, maxY);
    line(up, midX, maxY);
    const QTransform flip(1, 0, 0, -1, rect.x(), rect.y() + h);
    return flip.map(up.toReversed());
}

void AnalogClockTicks::strokeRing(QPainter &p, double side, const QColor &colour, double width) const
{
    // A face 32 wide with the finest dots gets 32 / 160 - 0.2 = 0 here, and the dash lengths are
    // divided by the width.
    if (width <= 0)
        return;
    const MarkStyle m = markStyle(side);
    // The ring line runs 3.8 % of the side inside the edge, which leaves room for the outer half
    // of a line mark, 1.6 %.
    const QRectF frame(0.038 * side, 0.038 * side, 0.924 * side, 0.924 * side);
    const QPainterPath ring = ticksRingPath(frame, P::borderRadius());
    const double unit = ring.length() / 1080;
    QPen pen(colour, width);
    pen.setCapStyle(m.round ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    // Pen dashes are in pen widths; a dot is a dash of (almost) no length.
    const double dash = std::max(m.dash * unit, 1e-3 * width) / width;
    const double gap = (m.gap * unit - (m.round ? 0 : 0)) / width;
    pen.setDashPattern({dash, std::max(gap, 1e-3)});
    pen.setDashOffset(0);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(ring);
}

void AnalogClockTicks::draw(QPainter &p, const QSizeF &size)
{
    const double side = size.width();
    if (!P::ticksIsEnabled() || hasProgress())
        return;
    strokeRing(p, side, P::ticksColor(), markStyle(side).width - 0.2);
}

void AnalogClockTicks::layout(int side, qreal dpr)
{
    // The face calls this on each paint; a settings change at the same size gets through only
    // because setupProperties() clears m_layoutValid.
    if (m_layoutValid && side == m_side && qFuzzyCompare(dpr, m_dpr))
        return;
    m_layoutValid = true;
    m_side = side;
    m_dpr = dpr;
    const QRectF frame(0.038 * side, 0.038 * side, 0.924 * side, 0.924 * side);
    const QPainterPath ring = ticksRingPath(frame, P::borderRadius());
    m_length = ring.length();
    for (int i = 0; i <= kSamples; ++i)
        m_samples[size_t(i)] = ring.pointAtPercent(double(i) / kSamples);
    if (!hasProgress() || !P::ticksIsEnabled()) {
        m_remainingImage = QImage();
        m_elapsedImage = QImage();
        return;
    }
    const QSize px(qCeil(side * dpr), qCeil(side * dpr));
    const double width = markStyle(side).width;
    for (auto [image, colour, w] : {std::tuple{&m_remainingImage, P::ticksColor(), width},
                                    std::tuple{&m_elapsedImage, P::ticksAnimationsColor(), width - 0.2}}) {
        *image = QImage(px, QImage::Format_ARGB32_Premultiplied);
        image->setDevicePixelRatio(dpr);
        image->fill(Qt::transparent);
        QPainter ip(image);
        ip.setRenderHint(QPainter::Antialiasing);
        strokeRing(ip, side, colour, w);
    }
}

QPointF AnalogClockTicks::pointAt(double fraction) const
{
    const double x = std::clamp(fraction, 0.0, 1.0) * kSamples;
    // The cap keeps i + 1 in range at fraction 1. For 0.251, x is 90.36 and the point lies 36 % of
    // the way from sample 90 to 91.
    const int i = std::min(int(x), kSamples - 1);
    const double f = x - i;
    return m_samples[size_t(i)] * (1 - f) + m_samples[size_t(i + 1)] * f;
}

void AnalogClockTicks::paintProgress(QPainter &p)
{
    if (!hasProgress() || !P::ticksIsEnabled() || m_remainingImage.isNull())
        return;
    const double remaining = m_cycle.remainingAt(drawnNs);
    const QPointF c(m_side / 2.0, m_side / 2.0);
    // Pushed out by a fifth, the clip also takes in the half of the marks outside the ring line.
    auto far = [&](const QPointF &pt) { return c + (pt - c) * 1.2; };
    // With a quarter remaining, k is 90 and the wedge runs from the top to the left side of the
    // face.
    const int k = std::clamp(int(remaining * kSamples), 0, kSamples);
    // Remaining marks: from the top centre counter-clockwise to the boundary.
    m_clipPolygon.resize(0);
    m_clipPolygon << c;
    for (int i = 0; i <= k; ++i)
        m_clipPolygon << far(m_samples[size_t(i)]);
    m_clipPolygon << far(pointAt(remaining));
    m_clipPath.clear();
    m_clipPath.addPolygon(m_clipPolygon);
    m_clipPath.closeSubpath();
    // Within the clip the face paints under, which it keeps.
    p.save();
    p.setClipPath(m_clipPath, Qt::IntersectClip);
    p.drawImage(QPointF(0, 0), m_remainingImage);
    p.restore();
    // Elapsed arc: from the boundary on to the end of the path.
    m_clipPolygon.resize(0);
    m_clipPolygon << c << far(pointAt(remaining));
    for (int i = k + 1; i <= kSamples; ++i)
        m_clipPolygon << far(m_samples[size_t(i)]);
    m_clipPath.clear();
    m_clipPath.addPolygon(m_clipPolygon);
    m_clipPath.closeSubpath();
    p.save();
    p.setClipPath(m_clipPath, Qt::IntersectClip);
    p.drawImage(QPointF(0, 0), m_elapsedImage);
    p.restore();
}

void AnalogClockTicks::startCycle(std::int64_t nowNs)
{
    if (m_running)
        emit cycleEnded(false);
    m_cycle = AnalogTime::ringCycle(AnalogTime::ringModeFromCode(P::ticksAnimate()), nowNs);
    m_running = m_cycle.mode != AnalogTime::RingMode::None;
    if (m_running)
        m_endTimer.start(int(std::min<std::int64_t>(m_time->millisecondsUntil(m_cycle.endNs()), INT32_MAX)));
    else
        m_endTimer.stop();
}

void AnalogClockTicks::setupProperties(std::int64_t nowNs)
{
    // The cycle goes first: the next layout() makes the progress images only if it is running.
    startCycle(nowNs);
    m_layoutValid = false; // lay the ring out again with the new settings
    setNeedsDisplay();
    emit jumped();
}

void AnalogClockTicks::stop()
{
    m_endTimer.stop();
    if (m_running)
        emit cycleEnded(false);
    m_running = false;
}

void AnalogClockTicks::finishCycle()
{
    // Cleared first, so startCycle() does not report the same cycle again as unfinished.
    m_running = false;
    emit cycleEnded(true);
    if (AnalogTime::ringModeFromCode(P::ticksAnimate()) != AnalogTime::RingMode::None) {
        startCycle(m_time->now());
        emit jumped();
    }
}

std::int64_t AnalogClockTicks::nextChangeAfter(std::int64_t drawnNs) const
{
    if (!hasProgress() || m_length <= 0)
        return kNever;
    // One device pixel of the boundary's travel along the ring.
    const double pxPerSecond = m_length * m_dpr * m_cycle.remainingAtStart / std::max(1e-9, m_cycle.durationSeconds());
    // A ring 1300 device pixels long that empties in 60 s moves 21.7 pixels a second, so the next
    // change is about 46 ms on.
    const std::int64_t step = std::int64_t(1e9 / std::max(pxPerSecond, 1e-9));
    return std::min(drawnNs + std::max<std::int64_t>(step, 1), m_cycle.endNs());
}

int AnalogClockTicks::changedRects(std::int64_t fromNs, std::int64_t toNs, QRectF *out) const
{
    if (m_side <= 0)
        return 0;
    const double a = m_cycle.remainingAt(fromNs), b = m_cycle.remainingAt(toNs);
    // Beyond a twentieth of the ring the whole face is repainted instead of a box around the
    // boundary's path.
    if (std::abs(a - b) > 0.05 || !hasProgress()) {
        out[0] = QRectF(0, 0, m_side, m_side);
        return 1;
    }
    QRectF r(pointAt(a), pointAt(b));
    r = r.normalized();
    const int i0 = int(std::min(a, b) * kSamples), i1 = int(std::max(a, b) * kSamples);
    for (int i = i0 + 1; i <= i1; ++i)
        r |= QRectF(m_samples[size_t(i)], QSizeF(0, 0));
    // Marks reach to either side of the ring line; at side 400 the box grows by 14.5 while a line
    // mark reaches 6.25.
    const double margin = m_side * 0.03125 + 2;
    out[0] = r.adjusted(-margin, -margin, margin, margin);
    return 1;
}
