#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

namespace tempelo_test {

// How long the interface thread went without turning its event loop, as a
// user clicking meanwhile would feel it: a timer ticks every 5 ms, and the
// longest gap between ticks, or between calls of beat() around work done
// directly on the thread, is the stall.
class InterfaceBeat
{
public:
    InterfaceBeat()
    {
        m_clock.start();
        QObject::connect(&m_ticks, &QTimer::timeout, &m_ticks, [this] { beat(); });
        m_ticks.start(5);
    }
    InterfaceBeat(const InterfaceBeat &) = delete;
    InterfaceBeat &operator=(const InterfaceBeat &) = delete;

    void beat()
    {
        const qint64 now = m_clock.elapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }
    qint64 longest() const { return m_longest; }

private:
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    QTimer m_ticks;
};

} // namespace tempelo_test
