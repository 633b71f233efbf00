#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class QMouseEvent;
class QObject;

// Watches mouse presses that land outside every window of the program (the
// clicks "in another application" that reach an open popup through its
// pointer grab) and hands them to a handler while running.
class EventMonitor
{
public:
    // Event-type bits of the mask.
    static constexpr quint64 leftMouseDown = quint64(1) << 1;
    static constexpr quint64 rightMouseDown = quint64(1) << 3;
    static constexpr quint64 mouseDownMask = leftMouseDown | rightMouseDown;

    // The event may be null when a caller simulates one.
    using Handler = std::function<void(QMouseEvent *)>;

    EventMonitor(quint64 mask, Handler handler);
    ~EventMonitor();
    EventMonitor(const EventMonitor &) = delete;
    EventMonitor &operator=(const EventMonitor &) = delete;

    // Starting a running monitor stops the old watch first, so no watch is
    // ever left behind unreachable.
    void start();
    void stop();
    bool isRunning() const { return m_monitor != nullptr; }
    quint64 mask() const { return m_mask; }

    // Watches installed by all monitors together.
    static int installedCount();

private:
    class Watch;
    void deliver(QMouseEvent *event);

    std::unique_ptr<QObject> m_monitor;
    quint64 m_mask;
    Handler m_handler;
};
