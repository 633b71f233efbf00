#pragma once

#include "alarms/AlarmObject.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

// The one-shot timer of one scheduled alarm. Its due moment is kept as a
// wall-clock time, not as an interval: a QTimer counts at most 24.8 days and
// drifts when coarse, so it is armed for at most maxLegMs at a time and the
// clock is read again on every expiry. The last leg (within preciseLegMs of
// the due moment) is a Qt::PreciseTimer, so the alarm rings in its second.
// The alarm is held as a detached copy made when the timer was scheduled.
class AlarmTimer : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 maxLegMs = 5 * 60 * 1000;
    static constexpr qint64 preciseLegMs = 2 * 60 * 1000;

    using FireHandler = std::function<void(const AlarmObject &)>;

    // Arms itself at once; a due moment already reached fires on the next
    // turn of the event loop, never inside the constructor.
    AlarmTimer(const AlarmObject &alarm, const QDateTime &fireDate, FireHandler fire,
               QObject *parent = nullptr);

    const AlarmObject &alarm() const { return m_alarm; }
    QDateTime fireDate() const { return m_fireDate; }
    bool isPending() const { return m_timer.isActive(); }
    bool hasFired() const { return m_fired; }
    // True while its fire handler runs: whoever drops the timer then must
    // use deleteLater().
    bool isFiring() const { return m_firing; }

    // Its last leg has run out, by the steady clock, and it has not fired:
    // the program was busy when its moment came. Whatever the wall clock
    // says since, that moment has come.
    bool isOverdue() const { return m_lastLeg && m_timer.isActive() && m_timer.remainingTime() == 0; }

    // Stops it for good; it will not fire.
    void invalidate();

    // Reads the clock: fires when the due moment has come, re-arms otherwise.
    // Its own expiry runs it; tests run it after moving a FakeClock.
    void check();
    // Reads the clock and arms for what is left. A leg counts no time spent
    // asleep, so after a wake a timer that is already due fires on the next
    // turn of the event loop instead of when its leg runs out.
    void rearm();

    // The leg armed now (tests read these).
    int armedIntervalMs() const { return m_timer.interval(); }
    Qt::TimerType armedTimerType() const { return m_timer.timerType(); }

private:
    void arm(qint64 remainingMs);

    AlarmObject m_alarm;
    QDateTime m_fireDate;
    FireHandler m_fire;
    QTimer m_timer;
    bool m_fired = false;
    bool m_invalid = false;
    bool m_firing = false;
    bool m_lastLeg = false;
};
