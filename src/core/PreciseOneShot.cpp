/*
 * Arms a single-shot timer under the application object, or passes the wait to the caller's
 * scheduler instead.
 */
#include "core/PreciseOneShot.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <limits>

QObject *PreciseOneShot::arm(qint64 msec, std::function<void()> fire, const Scheduler &scheduler)
{
    // Clamped before narrowing to int, for the scheduler too; a negative wait becomes 0.
    const int wait = int(std::clamp<qint64>(msec, 0, std::numeric_limits<int>::max()));
    if (scheduler)
        return scheduler(wait, std::move(fire));
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // As its own context object, the timer takes the callback with it when deleted.
    QObject::connect(timer, &QTimer::timeout, timer, std::move(fire));
    timer->start(wait);
    return timer;
}
