/*
 * Sends a delayed call to the installed scheduler or, when none is set, to a precise Qt
 * single-shot timer bound to the context object.
 */
#include "ui/buttons/OneShotTimer.h"

#include <QTimer>

namespace {
OneShotTimer::Scheduler &installed()
{
    // Built on first use, so it is ready even during static initialisation.
    static OneShotTimer::Scheduler scheduler;
    return scheduler;
}
} // namespace

void OneShotTimer::schedule(QObject *context, int msec, std::function<void()> fire)
{
    if (installed()) {
        installed()(context, msec, std::move(fire));
        return;
    }
    QTimer::singleShot(msec, Qt::PreciseTimer, context, std::move(fire));
}

void OneShotTimer::setScheduler(Scheduler scheduler)
{
    installed() = std::move(scheduler);
}
