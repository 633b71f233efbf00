#include "clocks/face/ClockFace.h"

#include "clocks/face/AlarmIndicator.h"
#include "clocks/face/DeviceBands.h"

#include "platform/Clock.h"
#include "ui/controls/windows/ContentShape.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <cstring>
#include <limits>

namespace {
// `ground` (opaque) beneath `drawn` (premultiplied) within `band`, in place;
// `ground` is offset by `offset`. Covered pixels stay, clear ones take the
// ground as it is: one pass, mostly a copy.
void layFaceOverWallpaper(QImage &drawn, const QImage &ground, const QRect &band, const QPoint &offset)
{
    const QRect within = band.intersected(ground.rect().translated(-offset));
    for (int y = within.top(); y <= within.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(drawn.scanLine(y));
        const auto *under = reinterpret_cast<const QRgb *>(ground.constScanLine(y + offset.y())) + offset.x();
        for (int x = within.left(); x <= within.right(); ++x) {
            const QRgb s = line[x];
            const uint a = qAlpha(s);
            if (a == 255)
                continue;
            if (a == 0) {
                line[x] = under[x];
                continue;
            }
            // Two channels at a time, each times (255 - a) / 255, rounded.
            const QRgb d = under[x];
            const uint ia = 255 - a;
            uint rb = (d & 0x00ff00ffu) * ia;
            rb = ((rb + ((rb >> 8) & 0x00ff00ffu) + 0x00800080u) >> 8) & 0x00ff00ffu;
            uint ag = ((d >> 8) & 0x00ff00ffu) * ia;
            ag = (ag + ((ag >> 8) & 0x00ff00ffu) + 0x00800080u) & 0xff00ff00u;
            line[x] = s + (rb | ag);
        }
    }
}

std::int64_t wallMilliseconds(const Clock::WallTime &wall)
{
    std::int64_t ms = 0;
    if (__builtin_mul_overflow(wall.seconds, std::int64_t(1000), &ms)
        || __builtin_add_overflow(ms, std::int64_t(wall.nanosecond / 1'000'000), &ms))
        return wall.seconds < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return ms;
}
} // namespace

ClockFace::ClockFace(QWidget *parent) : QWidget(parent)
{
    m_offsetChange.setSingleShot(true);
    m_offsetChange.setTimerType(Qt::PreciseTimer);
    connect(&m_offsetChange, &QTimer::timeout, this, &ClockFace::offsetChangeTimedOut);
}

void ClockFace::followOffsetChanges(bool active)
{
    m_offsetChange.stop();
    if (!active)
        return;
    const Clock::WallTime wall = Clock::current().wallTime();
    const std::optional<std::int64_t> at = FaceTime::nextOffsetChange(wall);
    if (!at)
        return;
    m_offsetChangeAtMs = *at;
    // A millisecond late rather than early; a far change is armed for in
    // steps, as a timer holds an int.
    const std::int64_t wait = std::clamp<std::int64_t>(*at - wallMilliseconds(wall) + 1, 0, INT_MAX);
    m_offsetChange.start(int(wait));
}

void ClockFace::offsetChangeTimedOut()
{
    // Early (a capped step, or a wall clock running slow against the
    // steady one): wait on for the change itself.
    if (wallMilliseconds(Clock::current().wallTime()) < m_offsetChangeAtMs) {
        followOffsetChanges(true);
        return;
    }
    clockWasSet();
    // A face restarting in its own way arms again there; never leave it unarmed.
    if (!m_offsetChange.isActive())
        followOffsetChanges(true);
}

int ClockFace::offsetChangeDue() const
{
    return m_offsetChange.isActive() ? m_offsetChange.remainingTime() : -1;
}

void ClockFace::cancelHover()
{
    if (AlarmIndicator *bell = alarmIndicator())
        bell->cancelHover();
}

void ClockFace::paintEvent(QPaintEvent *event)
{
    const QRegion &region = event->region();
    const bool translucent = window()->testAttribute(Qt::WA_TranslucentBackground);
    // Over the desktop's wallpaper, or the root's own background where none
    // is published, the window paints its piece beneath the face itself,
    // and the face over it as over a compositor.
    const QImage *wallpaper = m_shape && !translucent ? m_shape->backdrop() : nullptr;
    // A translucent window (a compositor runs) draws as it always has.
    if (!wallpaper && (!m_shape || !m_shape->shapes() || translucent)) {
        QPainter p(this);
        paintRegion(p, region);
        return;
    }
    // Without a compositor the face is drawn over nothing first (its parts
    // are copied in as they are, clear pixels too). Cut to its shape, the
    // window then holds what the face draws: what a moving part leaves goes
    // out of it, where it arrives comes in, faint pixels too.
    const qreal dpr = devicePixelRatioF();
    const QSize pixels(qCeil(width() * dpr), qCeil(height() * dpr));
    if (m_drawn.size() != pixels)
        m_drawn = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_drawn.setDevicePixelRatio(dpr);
    // Cleared row by row: a painter's fill under a clip of several
    // rectangles wakes its worker threads.
    DeviceBands::forEach(region, dpr, m_drawn.size(), [&](const QRect &band) {
        for (int y = band.top(); y <= band.bottom(); ++y)
            std::memset(m_drawn.scanLine(y) + band.left() * 4, 0, std::size_t(band.width()) * 4);
    });
    {
        QPainter drawn(&m_drawn);
        // As a painter on the face starts.
        drawn.setPen(QPen(palette().brush(foregroundRole()), 1));
        drawn.setBackground(palette().brush(backgroundRole()));
        drawn.setFont(font());
        drawn.setClipRegion(region);
        paintRegion(drawn, region);
    }
    // Over the wallpaper's piece, laid under the face where it is not fully
    // covered (the one copy of the wallpaper a frame), or over black, as the
    // opaque window shows it, and its shape does the rest. Copied in bands
    // of device rows under a plain clip, as a layer is.
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    const QPoint offset(qFloor(origin.x() * dpr), qFloor(origin.y() * dpr));
    QPainter p(this);
    p.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    p.setCompositionMode(QPainter::CompositionMode_Source);
    DeviceBands::forEach(region, dpr, m_drawn.size(), [&](const QRect &band) {
        if (wallpaper)
            layFaceOverWallpaper(m_drawn, *wallpaper, band, offset);
        p.setClipRect(band);
        p.drawImage(band, m_drawn, band);
    });
    // Cut once to the face's area over the wallpaper: no shape follows a frame.
    if (!wallpaper)
        m_shape->traced(m_drawn, origin, region.translated(origin));
}

void ClockFace::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setActive(true);
}

void ClockFace::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    setActive(false);
}

void ClockFace::mouseMoveEvent(QMouseEvent *event)
{
    if (AlarmIndicator *bell = alarmIndicator())
        bell->pointerMoved(event->position(), QSizeF(size()));
    // The window beneath drags the clock.
    event->ignore();
}

void ClockFace::leaveEvent(QEvent *event)
{
    if (AlarmIndicator *bell = alarmIndicator())
        bell->pointerLeft();
    QWidget::leaveEvent(event);
}
