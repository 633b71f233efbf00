#pragma once

#include <QObject>

#include <functional>

// The buttons' short one-shot timers (press release, hover reset, re-enable).
// A timer belongs to its context object and never fires after it is gone.
// Tests replace the scheduler to run the timers on a fake clock.
class OneShotTimer
{
public:
    using Scheduler = std::function<void(QObject *context, int msec, std::function<void()> fire)>;

    OneShotTimer() = delete;

    static void schedule(QObject *context, int msec, std::function<void()> fire);
    // An empty scheduler restores the event-loop timers.
    static void setScheduler(Scheduler scheduler);
};
