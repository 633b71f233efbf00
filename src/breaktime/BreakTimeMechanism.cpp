/*
 * Drives the cycle of work interval, warning and break through one shared timer slot.
 * armBreakTimer() schedules prepareForBreak(), which either starts another interval or gives the
 * warning and schedules launchBreak(). The slot and the replaceable scheduler, application source
 * and screen opener are function-local statics, so all callers share them. schedule() does not
 * cancel an earlier timer; its callers run cancelPending() first.
 */
#include "breaktime/BreakTimeMechanism.h"

#include "breaktime/BreakTimeOptions.h"
#include "breaktime/BreakTimeWindow.h"
#include "core/Globals.h"
#include "platform/ActiveApplication.h"
#include "platform/Clock.h"
#include "platform/UserNotifications.h"

#include <QPointer>

#include <algorithm>

namespace {

struct BreakTimer
{
    // Becomes null by itself if the timer object is destroyed elsewhere, so cancelPending() does
    // not delete it a second time.
    QPointer<QObject> timer;
    BreakTimeMechanism::Pending action = BreakTimeMechanism::Pending::none;
};

BreakTimer &breakTimer()
{
    static BreakTimer pending;
    return pending;
}

BreakTimeMechanism::Scheduler &scheduler()
{
    static BreakTimeMechanism::Scheduler s;
    return s;
}

std::function<QString()> &activeApplicationSource()
{
    static std::function<QString()> source;
    return source;
}

std::function<void()> &breakScreenOpener()
{
    static std::function<void()> opener;
    return opener;
}

void cancelPending()
{
    BreakTimer &pending = breakTimer();
    delete pending.timer.data();
    pending.timer = nullptr;
    pending.action = BreakTimeMechanism::Pending::none;
}

// The timer that fired goes once its signal has returned.
void retireFired()
{
    BreakTimer &pending = breakTimer();
    if (pending.timer)
        pending.timer->deleteLater();
    pending.timer = nullptr;
    pending.action = BreakTimeMechanism::Pending::none;
}

void schedule(qint64 seconds, BreakTimeMechanism::Pending action)
{
    BreakTimer &pending = breakTimer();
    pending.action = action;
    pending.timer = PreciseOneShot::arm(
        seconds * 1000,
        [action] {
            // The slot is emptied before the step runs, because the step may put the next timer in
            // it; retiring afterwards would drop that new timer.
            retireFired();
            if (action == BreakTimeMechanism::Pending::prepareForBreak)
                BreakTimeMechanism::prepareForBreak();
            else
                BreakTimeMechanism::launchBreak();
        },
        scheduler());
}

int minutesOfDay(int hour, int minute)
{
    return hour * 60 + minute;
}

} // namespace

void BreakTimeMechanism::setScheduler(Scheduler s)
{
    scheduler() = std::move(s);
}

void BreakTimeMechanism::setActiveApplicationSource(std::function<QString()> source)
{
    activeApplicationSource() = std::move(source);
}

void BreakTimeMechanism::setBreakScreenOpener(std::function<void()> opener)
{
    breakScreenOpener() = std::move(opener);
}

BreakTimeMechanism::Pending BreakTimeMechanism::pending()
{
    return breakTimer().action;
}

qint64 BreakTimeMechanism::workIntervalSeconds()
{
    // 30 minutes give 30 * 60 - 120 = 1680 seconds; 2 minutes would leave 0 and are raised to 60.
    const int minutes = BreakTimeOptions::asShown(BreakTimeOptions::Choice::interval, BreakTimeOptions::timeBetweenBreaks);
    return std::max<qint64>(qint64(minutes) * 60 - warningSeconds, minimumWorkSeconds);
}

int BreakTimeMechanism::dayNumber(const QString &name)
{
    // The names the settings store, whatever the user's language: days are
    // compared by number.
    static const QLatin1String names[] = {QLatin1String("Mo"), QLatin1String("Tu"), QLatin1String("We"),
                                          QLatin1String("Th"), QLatin1String("Fr"), QLatin1String("Sa"),
                                          QLatin1String("Su")};
    for (int i = 0; i < 7; ++i) {
        if (name == names[i])
            return i + 1;
    }
    return 0;
}

void BreakTimeMechanism::armBreakTimer()
{
    // Cancelled even with the reminder off, so calling this after switching it off ends the cycle.
    cancelPending();
    if (!BreakTimeOptions::enableBreakTime)
        return;
    schedule(workIntervalSeconds(), Pending::prepareForBreak);
}

void BreakTimeMechanism::prepareForBreak()
{
    // A break that is not due is skipped without a warning and a whole work interval starts again.
    // launchBreak() does not repeat these checks, so bringing an exception application to the
    // front during the warning does not call the break off.
    if (!isWithinBreakProgramme() || isExceptionAppActive()) {
        armBreakTimer();
        return;
    }
    deliverBreakWarning();
    // Finds an empty slot when the timer led here; it matters when this is called directly while
    // an interval is running.
    cancelPending();
    schedule(warningSeconds, Pending::launchBreak);
}

void BreakTimeMechanism::launchBreak()
{
    // The screen that shows re-arms when it ends.
    if (isBreakScreenShowing)
        return;
    // Set before the screen opens, so a second call made during the opening returns above.
    isBreakScreenShowing = true;
    if (breakScreenOpener())
        breakScreenOpener()();
    else
        BreakTimeWindow::openBreak();
}

bool BreakTimeMechanism::isWithinBreakProgramme()
{
    return isWithinBreakProgramme(Clock::current().nowLocal());
}

bool BreakTimeMechanism::isWithinBreakProgramme(const QDateTime &localNow)
{
    // Lifts the limits on days and hours only; exception applications still hold a break back.
    if (BreakTimeOptions::enableBreakTimeAlways)
        return true;
    const int today = localNow.date().dayOfWeek();
    // "Mo|We" yields 1 and 3, so Wednesday, day 3, matches. An empty setting splits into one empty
    // name, which becomes 0 and matches no weekday.
    const QStringList days = BreakTimeOptions::activeDays.split(QLatin1Char('|'));
    if (std::none_of(days.begin(), days.end(), [today](const QString &d) { return dayNumber(d) == today; }))
        return false;
    // Strict at both ends: 9:00 to 17:00 covers 9:01 to 16:59.
    const int now = minutesOfDay(localNow.time().hour(), localNow.time().minute());
    using Choice = BreakTimeOptions::Choice;
    const int begin = minutesOfDay(BreakTimeOptions::asShown(Choice::hour, BreakTimeOptions::programBeginTimeHour),
                                   BreakTimeOptions::asShown(Choice::minute, BreakTimeOptions::programBeginTimeMinute));
    const int end = minutesOfDay(BreakTimeOptions::asShown(Choice::hour, BreakTimeOptions::programEndTimeHour),
                                 BreakTimeOptions::asShown(Choice::minute, BreakTimeOptions::programEndTimeMinute));
    // 9:00 to 17:00 is 540 to 1020, so minutes 541 to 1019 pass. Seconds are dropped: 9:00:59 is
    // still 540 and outside.
    return now > begin && now < end;
}

bool BreakTimeMechanism::isExceptionAppActive()
{
    const QString active =
        activeApplicationSource() ? activeApplicationSource()() : ActiveApplication::identifier();
    // An unknown front application gives an empty identifier, which must not match an empty entry
    // in the list.
    return !active.isEmpty() && BreakTimeOptions::activeAppsIDs().contains(active);
}

void BreakTimeMechanism::deliverBreakWarning()
{
    UserNotifications::deliver(QStringLiteral("2 minutes"), QStringLiteral("You have 2 minutes until your next break."));
}
