/*
 * Waits for a wall-clock moment in a chain of single-shot legs. Each expiry runs check, which
 * reads the clock and either arms another leg or calls the handler, at most once. After firing or
 * invalidate, check and rearm do nothing.
 */
#include "alarms/AlarmTimer.h"

#include "alarms/AlarmCalendar.h"

#include <algorithm>

AlarmTimer::AlarmTimer(const AlarmObject &alarm, const QDateTime &fireDate, FireHandler fire, QObject *parent)
    : QObject(parent), m_alarm(alarm), m_fireDate(fireDate), m_fire(std::move(fire))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &AlarmTimer::check);
    arm(std::max<qint64>(0, AlarmCalendar::current().now().msecsTo(m_fireDate)));
}

void AlarmTimer::invalidate()
{
    m_invalid = true;
    m_timer.stop();
}

void AlarmTimer::check()
{
    if (m_invalid || m_fired)
        return;
    const qint64 remaining = AlarmCalendar::current().now().msecsTo(m_fireDate);
    if (remaining > 0) {
        arm(remaining);
        return;
    }
    m_timer.stop();
    // Set before the handler runs, so a check or rearm made from inside it returns at once.
    m_fired = true;
    m_firing = true;
    if (m_fire)
        m_fire(m_alarm);
    m_firing = false;
}

void AlarmTimer::rearm()
{
    if (m_invalid || m_fired)
        return;
    arm(std::max<qint64>(0, AlarmCalendar::current().now().msecsTo(m_fireDate)));
}

void AlarmTimer::arm(qint64 remainingMs)
{
    // Long waits go in coarse legs and end in one precise leg: a coarse timer
    // may be off by 5 %, which near the end would be seconds.
    const bool lastLeg = remainingMs <= preciseLegMs;
    m_lastLeg = lastLeg;
    m_timer.setTimerType(lastLeg ? Qt::PreciseTimer : Qt::CoarseTimer);
    // Stopping half of preciseLegMs short leaves room for coarse error: 10 minutes go as 5, then
    // 4, then a precise leg of about 1.
    const qint64 leg = lastLeg ? remainingMs : std::min(remainingMs - preciseLegMs / 2, maxLegMs);
    m_timer.start(int(std::max<qint64>(0, leg)));
}
