#include "clocks/face/ClockFace.h"

#include "clocks/face/AlarmIndicator.h"

#include "platform/Clock.h"

#include <QMouseEvent>

#include <algorithm>
#include <climits>
#include <limits>

namespace {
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
