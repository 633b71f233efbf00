/*
 * Chains one-shot timers, each running to the end of its minute. start() records the span and arms
 * the timer; finish() closes it and starts the next. end() announces each close by signal and by
 * the variant's notifications, while stop() breaks the chain without either.
 */
#include "clocks/fantasy/FantasyRevolution.h"

#include "clocks/face/FaceTime.h"
#include "clocks/fantasy/FantasyTime.h"
#include "clocks/fantasy/FantasyVariant.h"
#include "platform/NotificationCenter.h"

#include <algorithm>
#include <climits>

namespace {
void post(QLatin1String name)
{
    if (name.size() > 0)
        NotificationCenter::defaultCenter().post(QString(name));
}
} // namespace

FantasyRevolution::FantasyRevolution(const FantasyVariant &variant, FaceTime *time, QObject *parent)
    : QObject(parent), m_v(variant), m_time(time)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FantasyRevolution::finish);
}

void FantasyRevolution::end(bool finished)
{
    m_running = false;
    m_timer.stop();
    emit ended(finished);
    post(m_v.postAtEnd);
    if (finished)
        post(m_v.postAtFinishedEnd);
}

void FantasyRevolution::start(std::int64_t nowNs)
{
    if (m_running)
        end(false); // replaced: its chain stops here
    m_start = nowNs;
    m_end = FantasyTime::revolutionEnd(nowNs);
    m_running = true;
    post(m_v.postAtStart);
    m_timer.start(int(std::clamp<std::int64_t>(m_time->millisecondsUntil(m_end), 0, INT_MAX)));
    emit started(nowNs);
}

void FantasyRevolution::stop()
{
    m_timer.stop();
    m_running = false;
}

void FantasyRevolution::finish()
{
    if (!m_running)
        return;
    // Ending first clears m_running, so start() does not close the same revolution again as
    // replaced.
    end(true);
    m_time->refresh();
    // A clock reading still short of m_end would chain a second revolution within the same minute.
    start(std::max(m_time->now(), m_end));
}
