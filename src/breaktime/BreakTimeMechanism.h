#pragma once

#include "core/PreciseOneShot.h"

#include <QDateTime>
#include <QString>

#include <functional>

// The break cycle. One timer is pending at a time: the work interval, at
// whose end a break is announced two minutes ahead when it is due (inside the
// programme of days and hours, no exception application in front), or the
// two-minute warning, at whose end the break screen opens. The screen calls
// armBreakTimer when the break ends, so the next interval counts from there.
// Main thread only; never instantiated.
class BreakTimeMechanism
{
public:
    enum class Pending { none, prepareForBreak, launchBreak };
    using Scheduler = PreciseOneShot::Scheduler;

    // Announced this long before the break.
    static constexpr int warningSeconds = 120;
    // The shortest work interval: the settings allow intervals that leave
    // nothing once the warning is taken off.
    static constexpr int minimumWorkSeconds = 60;

    BreakTimeMechanism() = delete;

    // Cancels what is pending and, with the reminder on, starts a new work
    // interval.
    static void armBreakTimer();
    // End of the work interval.
    static void prepareForBreak();
    // End of the warning: opens the break screen unless one is open.
    static void launchBreak();

    static bool isWithinBreakProgramme();
    static bool isWithinBreakProgramme(const QDateTime &localNow);
    static bool isExceptionAppActive();
    static void deliverBreakWarning();

    // Work interval of the options, warning taken off, in seconds.
    static qint64 workIntervalSeconds();
    // ISO day number (Monday 1 … Sunday 7) of a stored day name such as
    // "Mo"; 0 for a name that is no day.
    static int dayNumber(const QString &name);

    static Pending pending();

    // Tests run the cycle on fakes; empty restores the real ones.
    static void setScheduler(Scheduler scheduler);
    static void setActiveApplicationSource(std::function<QString()> source);
    // Opens the break screen; empty restores the real one.
    static void setBreakScreenOpener(std::function<void()> opener);
};
