#pragma once

#include "alarms/AlarmCalendar.h"
#include "alarms/AlarmObject.h"
#include "core/Globals.h"

#include <QList>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class AlarmTimer;

// Program-wide alarm state, main thread only.
//
// Every stored alarm, in the order the alarm lists show them (row i of a list
// is element i): database order as loaded, new alarms appended, changed ones
// kept in place.
extern QList<AlarmObject> allAlarms;
// The record the alarm editor works on (isEditingAlarm and
// shouldCommitEditedAlarm are in core/Globals).
extern AlarmObject intermediateAlarm;
// The alarm opened for editing, and the open editor (while set, no second
// editor opens).
extern QString editingAlarmUuid;
extern QPointer<QWidget> alarmEditorWindowController;

// The alarm scheduler: one AlarmTimer per enabled alarm whose next date lies
// ahead, the next-alarm state the clock faces read (core/ActiveAlarms:
// hasActiveAlarms, nextAlarmText) and the write flows that store an alarm and
// bring allAlarms in step.
//
// Every change of the alarm set ends in rescheduleAllAlarms(). A timer due
// within 5 seconds survives a reschedule (no double ring); an alarm due in
// the very millisecond of a reschedule is armed for that moment and rings. A timer that fires
// is kept aside while its alarm rings, and the alarm's next date is armed at
// once; the kept timer stops a reschedule from arming the moment that rang
// again, or a one-time or specific-date alarm at all, until the ringing is
// forgotten. Only a system clock change (invalidateAllAlarmTimers) drops
// those too, and every pending timer but one already overdue: its moment
// came before the change, while the program was busy (another alarm
// ringing), and it rings.
//
// A write flow that fails to store leaves allAlarms, the timers and the
// notifications as they were and returns false with the reason: the caller
// tells the user.
class AlarmsController
{
public:
    // Rebuilds the timers and the next-alarm state, then posts the faces'
    // alarm redraws. Kept timers read the clock again, so one that fell due
    // while the machine slept rings at once.
    static void rescheduleAllAlarms();
    // Stops and forgets every timer, fired ones included, but those overdue.
    static void invalidateAllAlarmTimers();

    // Stores a changed (detached) copy of an alarm, replaces the first element
    // of allAlarms with its uuid (a uuid not in the list is stored only),
    // reschedules and posts "notificationUpdateAllAlarmsTable".
    static bool updateAlarm(const AlarmObject &alarm, QString *error = nullptr);
    // Stores intermediateAlarm: replaces the elements with its uuid while
    // isEditingAlarm, appends it otherwise; reschedules and posts
    // "notificationUpdateAllAlarmsTable". An edit of an alarm that is no
    // longer listed (removed while it was being edited) stores nothing and
    // fails, so no ghost comes back at the next start.
    static bool commitEditedAlarm(QString *error = nullptr);
    // The stored record with that uuid, if any.
    static std::optional<AlarmObject> storedAlarm(const QString &uuid);
    // Deletes the stored row first; only then takes the alarm out of
    // allAlarms and reschedules. No notification.
    static bool removeAlarm(const QString &uuid, QString *error = nullptr);

    // Hands a detached copy to the ringing handler. A firing timer runs it and
    // then reschedules; its fired timer stays until closeRunningAlarmWindow().
    static void fireAnAlarm(const AlarmObject &alarm);
    // Forgets the ringing of an alarm: drops its fired timer and tells the
    // ringing side to stop it. The timer of its next date stays.
    static void closeRunningAlarmWindow(const QString &uuid);

    // Enabled alarms whose next date is in the future, ascending by that date;
    // equal dates keep list order. alarmDate is set on each.
    static QList<AlarmObject> upcomingAlarms();
    // The first `count` of them. The last reschedule keeps the soonest few,
    // so a small count (the bell's popover) costs the same for ten alarms or
    // ten thousand; the list is walked only when it changed since.
    static QList<AlarmObject> upcomingAlarms(int count);

    // The folder of the user's sound files, ending in "/"; "nil" when it
    // cannot be made.
    static QString createRingtonesFolder();

    // The delegate's launch step: empties allAlarms / appends every stored row
    // in database order, rescheduling after each. loadAlarms returns false
    // when the rows cannot be read. The first load that reads them rings at
    // once every enabled alarm that fell due since the program started (a
    // start under load takes long), as one missed asleep rings on waking;
    // one due before the start keeps its rule, the next date.
    static void clearAllAlarms();
    static bool loadAlarms(QSqlDatabase &db);
    // The moment the program started, as the first load counts from: the
    // process's own start when not set (tests set it). Setting it makes the
    // next load a first one again.
    static void setProgramStart(std::optional<QDateTime> start);

    // Sets hasActiveAlarms and nextAlarmText from allAlarms and posts the
    // redraw notifications (part of every reschedule).
    static void updateNextAlarmText();
    // The next-alarm text for a next date d: "Today at 07:05",
    // "Tomorrow at 23:30", "Thu at 09:00" (same week), else "Mar 05".
    static QString nextAlarmTextFor(const QDateTime &d, const AlarmCalendar &calendar = AlarmCalendar::current());

    // The alarm's pending timer, else its fired one whose ringing is not yet
    // forgotten; nullptr when it has neither.
    static const AlarmTimer *timerFor(const QString &uuid);
    // Only the fired one.
    static const AlarmTimer *ringingTimerFor(const QString &uuid);
    // Alarms with a pending or fired timer, sorted.
    static QStringList scheduledUuids();

    // What ringing an alarm means. Until the ringing window is installed a
    // fired alarm is only logged. The stop handler is called by
    // closeRunningAlarmWindow.
    using RingHandler = std::function<void(const AlarmObject &)>;
    using StopHandler = std::function<void(const QString &uuid)>;
    static void setRingHandler(RingHandler handler);
    static void setStopRingingHandler(StopHandler handler);

    // The database the write flows use: the shared handle unless set (tests).
    static void useDatabase(std::optional<QSqlDatabase> db);
};
