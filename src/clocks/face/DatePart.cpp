/*
 * Keeps today's date cached and renews it with a single-shot timer: each timeout refreshes the
 * clock, then start() compares dates and arms the next wait.
 */
#include "clocks/face/DatePart.h"

#include "clocks/face/FaceTime.h"

#include <algorithm>

DatePart::DatePart(const QString &notification, FaceTime *time, QObject *parent)
    : StaticPart(notification, parent), m_time(time)
{
    m_midnight.setSingleShot(true);
    m_midnight.setTimerType(Qt::PreciseTimer);
    connect(&m_midnight, &QTimer::timeout, this, [this] {
        m_time->refresh();
        start();
    });
}

// The added millisecond puts the timeout past midnight: started at exactly 23:59:59, the timer
// waits 1001 ms.
void DatePart::start()
{
    const std::int64_t now = m_time->now();
    const QDate today = m_time->date(now);
    if (today != m_date) {
        m_date = today;
        setNeedsDisplay();
    }
    // Timers hold an int of milliseconds; a day fits.
    m_midnight.start(int(std::min<std::int64_t>(m_time->millisecondsUntil(FaceTime::nextMidnight(now)) + 1,
                                                 86'400'000)));
}

void DatePart::stop()
{
    m_midnight.stop();
}

QDate DatePart::dateToShow()
{
    // stop() leaves m_date alone, so a stopped part keeps its last reading.
    if (!m_date.isValid())
        m_date = m_time->date(m_time->now());
    return m_date;
}
