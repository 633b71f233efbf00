#pragma once

#include <QObject>
#include <QRectF>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <vector>

// A moving part of a face as the scheduler sees it.
class FramePart
{
public:
    static constexpr int kMaxRects = 8;

    virtual ~FramePart() = default;
    virtual bool isMoving() const = 0;
    // Earliest local time after `drawnNs` at which the part looks about one
    // device pixel different; may be its cycle end.
    virtual std::int64_t nextChangeAfter(std::int64_t drawnNs) const = 0;
    // Widget areas that differ between the part drawn at `fromNs` and at `toNs`.
    virtual int changedRects(std::int64_t fromNs, std::int64_t toNs, QRectF *out) const = 0;

    // The time the part is shown at on screen; painting uses it, so a frame
    // never shows a part anywhere else than where its dirty area says.
    std::int64_t drawnNs = 0;
};

// Wakes when the next part changes, repaints only what changed, and does
// nothing at all while inactive or while nothing moves.
class FrameScheduler : public QObject
{
    Q_OBJECT
public:
    using Now = std::function<std::int64_t()>;
    using Invalidate = std::function<void(const QRectF &)>;

    FrameScheduler(Now now, Invalidate invalidate, QObject *parent = nullptr);

    void addPart(FramePart *part);
    // The display rate: frames never come closer together than this.
    void setMinimumInterval(std::int64_t ns) { m_minInterval = ns; }
    std::int64_t minimumInterval() const { return m_minInterval; }

    void setActive(bool active);
    bool isActive() const { return m_active; }

    // A part jumped (a new cycle, new settings): show it at `nowNs` and plan anew.
    void partJumped(FramePart *part, std::int64_t nowNs);
    // Every part shown at `nowNs`, e.g. after a full repaint.
    void resetAll(std::int64_t nowNs);

    // The core, driven by the timer in the program and directly by tests.
    std::int64_t nextWakeNs() const;
    void wake(std::int64_t nowNs);
    int wakeCount() const { return m_wakes; }

private:
    struct Entry
    {
        FramePart *part;
        std::int64_t due;
    };
    void arm();
    void onTimer();

    Now m_now;
    Invalidate m_invalidate;
    std::vector<Entry> m_entries;
    std::int64_t m_minInterval = 1'000'000'000 / 60;
    QTimer m_timer;
    bool m_active = false;
    int m_wakes = 0;
    QRectF m_rects[FramePart::kMaxRects];
};
