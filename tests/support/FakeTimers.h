/*
 * Takes over the one-shot scheduler for the object's lifetime, queues each timer with its due time
 * and fires it from advance().
 */
#pragma once

#include "ui/buttons/OneShotTimer.h"

#include <QPointer>

#include <functional>
#include <vector>

// Runs the buttons' one-shot timers on a clock that moves only when told.
class FakeTimers
{
public:
    FakeTimers()
    {
        OneShotTimer::setScheduler([this](QObject *context, int msec, std::function<void()> fire) {
            m_pending.push_back({QPointer<QObject>(context), m_now + msec, std::move(fire)});
        });
    }
    ~FakeTimers() { OneShotTimer::setScheduler({}); }
    FakeTimers(const FakeTimers &) = delete;
    FakeTimers &operator=(const FakeTimers &) = delete;

    void advance(int msec)
    {
        // The clock jumps to the end first: a 10 ms timer armed by a callback during advance(100)
        // from 0 is due at 110.
        m_now += msec;
        for (bool fired = true; fired;) {
            fired = false;
            // Due timers fire in the order they were armed, not by due time. The scan restarts
            // after each, since a callback may add entries.
            for (size_t i = 0; i < m_pending.size(); ++i) {
                if (m_pending[i].due > m_now)
                    continue;
                Pending p = std::move(m_pending[i]);
                m_pending.erase(m_pending.begin() + qsizetype(i));
                // A timer whose context has been destroyed is dropped without firing.
                if (p.context)
                    p.fire();
                fired = true;
                break;
            }
        }
    }
    size_t pendingCount() const { return m_pending.size(); }

private:
    struct Pending
    {
        QPointer<QObject> context;
        qint64 due;
        std::function<void()> fire;
    };
    qint64 m_now = 0;
    std::vector<Pending> m_pending;
};
