#include "clocks/face/FrameScheduler.h"

#include "clocks/face/FaceTime.h"

#include <algorithm>
#include <limits>

namespace {
// Parts due within this much of a wake are drawn in the same frame, even at
// the highest display rates.
constexpr std::int64_t kSlack = 2'000'000;
} // namespace

FrameScheduler::FrameScheduler(Now now, Invalidate invalidate, QObject *parent)
    : QObject(parent), m_now(std::move(now)), m_invalidate(std::move(invalidate))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FrameScheduler::onTimer);
}

void FrameScheduler::addPart(FramePart *part)
{
    m_entries.push_back({part, kNever});
}

void FrameScheduler::setActive(bool active)
{
    m_active = active;
    if (!active) {
        m_timer.stop();
        for (Entry &e : m_entries)
            e.due = kNever;
        return;
    }
    resetAll(m_now());
}

void FrameScheduler::resetAll(std::int64_t nowNs)
{
    for (Entry &e : m_entries) {
        e.part->drawnNs = nowNs;
        e.due = e.part->isMoving() ? std::max(nowNs + m_minInterval, e.part->nextChangeAfter(nowNs)) : kNever;
    }
    arm();
}

void FrameScheduler::partJumped(FramePart *part, std::int64_t nowNs)
{
    for (Entry &e : m_entries) {
        if (e.part != part)
            continue;
        const int n = part->changedRects(part->drawnNs, nowNs, m_rects);
        for (int i = 0; i < n; ++i)
            m_invalidate(m_rects[i]);
        part->drawnNs = nowNs;
        e.due = part->isMoving() ? std::max(nowNs + m_minInterval, part->nextChangeAfter(nowNs)) : kNever;
    }
    arm();
}

std::int64_t FrameScheduler::nextWakeNs() const
{
    std::int64_t next = kNever;
    for (const Entry &e : m_entries)
        next = std::min(next, e.due);
    return next;
}

void FrameScheduler::wake(std::int64_t nowNs)
{
    ++m_wakes;
    // A part due before the display rate allows another frame is drawn in
    // this one: a little early rather than in a frame of its own. Parts that
    // step at the same pace then stay in step, instead of taking turns and
    // doubling the frames.
    const std::int64_t until = nowNs + std::max(kSlack, m_minInterval);
    for (Entry &e : m_entries) {
        if (e.due == kNever || e.due > until)
            continue;
        FramePart *p = e.part;
        const int n = p->changedRects(p->drawnNs, nowNs, m_rects);
        for (int i = 0; i < n; ++i)
            m_invalidate(m_rects[i]);
        p->drawnNs = nowNs;
        e.due = p->isMoving() ? std::max(nowNs + m_minInterval, p->nextChangeAfter(nowNs)) : kNever;
    }
}

void FrameScheduler::arm()
{
    if (!m_active) {
        m_timer.stop();
        return;
    }
    const std::int64_t next = nextWakeNs();
    if (next == kNever) {
        m_timer.stop();
        return;
    }
    const std::int64_t ns = next - m_now();
    // Whole milliseconds, rounded up so the part has really changed; capped so
    // a far-off change is re-planned rather than overflowing the timer.
    const std::int64_t ms = std::clamp<std::int64_t>((ns + 999'999) / 1'000'000, 0, 3'600'000);
    m_timer.start(int(ms));
}

void FrameScheduler::onTimer()
{
    wake(m_now());
    arm();
}
