#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>

class FaceTime;
struct FantasyVariant;

// The minute chain of a fantasy face. Every turning part is a function of
// the time; what they share is the revolution: it runs from a start to the
// end of the minute (60 − x seconds, x on the 1.02e9 time base) and starts
// the next one from a fresh clock reading. Starting anew (clock set, wake,
// resize) replaces the running revolution: it ends unfinished and starts
// nothing. The variant's follow-up notifications are posted at starts and
// ends as its parts expect them.
class FantasyRevolution : public QObject
{
    Q_OBJECT
public:
    FantasyRevolution(const FantasyVariant &variant, FaceTime *time, QObject *parent);

    void start(std::int64_t nowNs);
    // The face hides: the chain stops quietly.
    void stop();
    // The end of the minute; the timer calls it.
    void finish();

    bool isRunning() const { return m_running; }
    std::int64_t startNs() const { return m_start; }
    std::int64_t endNs() const { return m_end; }

signals:
    void started(std::int64_t startNs);
    void ended(bool finished);

private:
    void end(bool finished);

    const FantasyVariant &m_v;
    FaceTime *m_time;
    QTimer m_timer;
    bool m_running = false;
    std::int64_t m_start = 0;
    std::int64_t m_end = 0;
};
