#include "alarms/AlarmsController.h"

#include "alarms/AlarmRepeat.h"
#include "alarms/AlarmStore.h"
#include "alarms/AlarmTimer.h"
#include "core/ActiveAlarms.h"
#include "core/ClockNotifications.h"
#include "core/Globals.h"
#include "core/Notifications.h"
#include "platform/FileWriter.h"
#include "platform/NotificationCenter.h"
#include "platform/ProgramStart.h"
#include "storage/DatabaseErrors.h"
#include "storage/ObjectDatabase.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <utility>

QList<AlarmObject> allAlarms;
AlarmObject intermediateAlarm;
QString editingAlarmUuid;
QPointer<QWidget> alarmEditorWindowController;

namespace {

// A timer dropped from inside its own fire handler (the ringing closed at
// once) goes after the handler has returned.
struct DropTimer
{
    void operator()(AlarmTimer *timer) const
    {
        timer->invalidate();
        if (timer->isFiring())
            timer->deleteLater();
        else
            delete timer;
    }
};

using TimerMap = std::map<QString, std::unique_ptr<AlarmTimer, DropTimer>>;

// Pending timers, one per scheduled alarm.
TimerMap &alarmTimers()
{
    static TimerMap timers;
    return timers;
}

// Fired timers of alarms whose ringing is not yet forgotten: the moment they
// rang does not ring twice, and a one-time or specific-date alarm is not
// armed again until its ringing has switched it off.
TimerMap &ringingTimers()
{
    static TimerMap timers;
    return timers;
}

// Timers are QObjects: they go with the application object, not at exit.
void clearTimersAtShutdown()
{
    alarmTimers().clear();
    ringingTimers().clear();
}

void ensureShutdownHook()
{
    static bool added = false;
    if (!added) {
        qAddPostRoutine(clearTimersAtShutdown);
        added = true;
    }
}

AlarmsController::RingHandler &ringHandler()
{
    static AlarmsController::RingHandler handler;
    return handler;
}

AlarmsController::StopHandler &stopHandler()
{
    static AlarmsController::StopHandler handler;
    return handler;
}

// The soonest upcoming alarms as the last reschedule found them, for the
// bell's popover: it lists a few, and walking thousands of alarms at every
// click froze the GUI. The copy of the list it was taken from shares the
// list's data, so any later change of allAlarms shows as other data.
struct SoonestUpcoming
{
    static constexpr qsizetype kept = 8;
    QList<AlarmObject> alarms; // alarmDate set, soonest first
    QList<AlarmObject> takenFrom;
    QByteArray zone;
    bool valid = false;
};

SoonestUpcoming &soonestUpcoming()
{
    static SoonestUpcoming soonest;
    return soonest;
}

std::optional<QSqlDatabase> &databaseOverride()
{
    static std::optional<QSqlDatabase> db;
    return db;
}

// Runs one change of the alarm table in a write of its own; false with the
// reason in plain words when nothing was kept.
bool writeAlarmTable(const std::function<bool(QSqlDatabase &, QString *)> &change, QString *reason)
{
    QSqlDatabase db = databaseOverride() ? *databaseOverride() : ObjectDatabase::shared();
    QSqlError failure;
    if (ObjectDatabase::write(db, [&](QSqlDatabase &d) { return change(d, reason); }, &failure))
        return true;
    if (reason->isEmpty())
        *reason = DatabaseErrors::reasonFor(failure.type() != QSqlError::NoError ? failure : db.lastError());
    return false;
}

bool storeAlarm(const AlarmObject &alarm, QString *error)
{
    QString reason;
    const bool stored = writeAlarmTable(
        [&alarm](QSqlDatabase &db, QString *why) { return AlarmStore::addOrUpdate(db, alarm, why); }, &reason);
    if (!stored) {
        qWarning().noquote() << "Alarm" << alarm.uuid << "not stored:" << reason;
        if (error)
            *error = reason;
    }
    return stored;
}

void postRedrawAlarmsNotifications()
{
    NotificationCenter &center = NotificationCenter::defaultCenter();
    center.post(notificationRedrawAlarms938457);
    center.post(notificationDigitalRedrawAlarms938457);
    center.post(notificationBendRedrawAlarms938457);
    center.post(notificationFanatsyMsRedrawAlarms938457);
    center.post(notificationFanatssySsRedrawAlarms938457);
}

// Keeps timers due within 5 seconds (and overdue ones): replacing them could
// ring an alarm twice or not at all. A kept timer reads the clock again, since
// its leg counts no time spent asleep: an overdue one rings at once.
void cancelPendingAlarmTimers()
{
    const AlarmCalendar calendar = AlarmCalendar::current();
    TimerMap &timers = alarmTimers();
    for (auto it = timers.begin(); it != timers.end();) {
        const QDateTime keepFrom = it->second->fireDate().addSecs(-5);
        if (calendar.isPast(keepFrom)) {
            it->second->rearm();
            ++it;
            continue;
        }
        it->second->invalidate();
        it = timers.erase(it);
    }
}

// Fills the "%02d" and "%@" slots of a translated format in order; the
// translation is data, so it never reaches printf.
QString fillFormat(const QString &format, const QStringList &values)
{
    QString out;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QStringView rest = QStringView(format).mid(i);
        const qsizetype length = rest.startsWith(u"%02d") ? 4 : rest.startsWith(u"%@") ? 2 : 0;
        if (length > 0 && next < values.size()) {
            out += values[next++];
            i += length - 1;
        } else {
            out += format[i];
        }
    }
    return out;
}

QString localized(const char *format)
{
    return QCoreApplication::translate("AlarmsController", format);
}

// A pending timer whose moment has come too: it fires next.
bool anotherTimerDue()
{
    const AlarmCalendar calendar = AlarmCalendar::current();
    return std::any_of(alarmTimers().cbegin(), alarmTimers().cend(), [&calendar](const auto &entry) {
        return entry.second->isPending() && !calendar.isFuture(entry.second->fireDate());
    });
}

// A reschedule on the next turn of the event loop, once however often asked.
void rescheduleSoon()
{
    static bool asked = false;
    if (!std::exchange(asked, true))
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            asked = false;
            AlarmsController::rescheduleAllAlarms();
        });
}

// The action of every alarm timer. The next date is armed as soon as one has
// rung: a repeating alarm must ring again whether or not anyone closes its
// window, and the faces must stop announcing the moment that has passed. A
// moment that is still ringing does not ring a second time (a clock set back
// unnoticed, then a reschedule).
void alarmTimerFired(const AlarmObject &alarm)
{
    TimerMap &pending = alarmTimers();
    TimerMap &ringing = ringingTimers();
    const auto it = pending.find(alarm.uuid);
    bool again = false;
    QDateTime rang = alarm.alarmDate;
    if (it != pending.end() && it->second->isFiring()) {
        rang = it->second->fireDate();
        const auto previous = ringing.find(alarm.uuid);
        again = previous != ringing.end() && previous->second->fireDate() == rang;
        ringing[alarm.uuid] = std::move(it->second);
        pending.erase(it);
    }
    if (!again)
        AlarmsController::fireAnAlarm(alarm);
    // Alarms due together fire one after another: the reschedule after the
    // last serves them all. One after each (every one walks all the alarms)
    // held up the first alarm's sound for seconds with two hundred due.
    if (anotherTimerDue() && QCoreApplication::instance())
        rescheduleSoon();
    else
        AlarmsController::rescheduleAllAlarms();
}

// A reschedule once the clock has moved on, once however often asked: each
// walks every alarm.
void lookAgainSoon()
{
    static bool asked = false;
    if (QCoreApplication::instance() && !std::exchange(asked, true))
        QTimer::singleShot(1, Qt::PreciseTimer, QCoreApplication::instance(), [] {
            asked = false;
            AlarmsController::rescheduleAllAlarms();
        });
}

struct StartCatchUp
{
    std::optional<QDateTime> start; // the process's own when not set
    bool done = false;
};

StartCatchUp &startCatchUp()
{
    static StartCatchUp catchUp;
    return catchUp;
}

std::optional<QDateTime> programStart(const AlarmCalendar &calendar)
{
    if (startCatchUp().start)
        return startCatchUp().start;
    const std::optional<std::chrono::milliseconds> age = ProgramStart::age();
    if (!age)
        return std::nullopt;
    return calendar.now().addMSecs(-age->count());
}

// An alarm due between the program's start and its first schedule was due
// while the program ran, only not counted yet: it gets a timer for that
// moment, already reached, which rings it at once through the same path as a
// timer overdue after a sleep. Counted as of the start, the rules of one due
// before the start already name its next date, so it keeps that.
void armAlarmsDueSinceStart(const QList<AlarmObject> &alarms)
{
    if (std::exchange(startCatchUp().done, true))
        return;
    const AlarmCalendar calendar = AlarmCalendar::current();
    const std::optional<QDateTime> start = programStart(calendar);
    if (!start || !start->isValid() || calendar.isFuture(*start))
        return;
    const AlarmCalendar atStart = calendar.at(*start);
    TimerMap &timers = alarmTimers();
    for (const AlarmObject &alarm : alarms) {
        if (!alarm.isEnabled || timers.count(alarm.uuid))
            continue;
        AlarmObject due = alarm;
        due.computeNextAlarmDate(atStart);
        if (!due.alarmDate.isValid() || due.alarmDate < *start || calendar.isFuture(due.alarmDate))
            continue;
        qInfo().noquote() << "Alarm" << alarm.name << "fell due at" << due.alarmDate.toString(Qt::ISODate)
                          << "while the program started; it rings now";
        ensureShutdownHook();
        timers.emplace(alarm.uuid, TimerMap::mapped_type(new AlarmTimer(due, due.alarmDate, &alarmTimerFired)));
    }
}

} // namespace

void AlarmsController::rescheduleAllAlarms()
{
    cancelPendingAlarmTimers();
    updateNextAlarmText();
    const AlarmCalendar calendar = AlarmCalendar::current();
    TimerMap &timers = alarmTimers();
    for (const AlarmObject &alarm : std::as_const(allAlarms)) {
        if (!alarm.isEnabled || timers.count(alarm.uuid))
            continue;
        AlarmObject scheduled = alarm;
        scheduled.computeNextAlarmDate(calendar);
        const QDateTime due = scheduled.alarmDate;
        if (!due.isValid() || calendar.isPast(due)
            || (AlarmRepeat::ringsOnce(alarm.repeatMode()) && ringingTimers().count(alarm.uuid)))
            continue;
        // In the very millisecond an alarm is due its rule still names that
        // moment. Just rung, its next date is armed once the clock has moved
        // on. Not rung, it rings: a reschedule from elsewhere that came in
        // that millisecond (the zone watcher's, replacing its timer) dropped
        // it, and the faces said "No active alarms" until the next one.
        if (!calendar.isFuture(due)) {
            const AlarmTimer *rang = AlarmsController::ringingTimerFor(alarm.uuid);
            if (rang && rang->fireDate() == due) {
                lookAgainSoon();
                continue;
            }
        }
        ensureShutdownHook();
        timers.emplace(alarm.uuid, TimerMap::mapped_type(new AlarmTimer(scheduled, due, &alarmTimerFired)));
    }
}

void AlarmsController::invalidateAllAlarmTimers()
{
    TimerMap &timers = alarmTimers();
    for (auto it = timers.begin(); it != timers.end();)
        it = it->second->isOverdue() ? std::next(it) : timers.erase(it);
    ringingTimers().clear();
    soonestUpcoming() = SoonestUpcoming();
}

bool AlarmsController::updateAlarm(const AlarmObject &alarm, QString *error)
{
    if (!storeAlarm(alarm, error))
        return false;
    const auto it = std::find_if(allAlarms.begin(), allAlarms.end(),
                                 [&alarm](const AlarmObject &a) { return a.uuid == alarm.uuid; });
    if (it != allAlarms.end())
        *it = alarm;
    rescheduleAllAlarms();
    NotificationCenter::defaultCenter().post(notificationUpdateAllAlarmsTable);
    return true;
}

bool AlarmsController::commitEditedAlarm(QString *error)
{
    const auto sameUuid = [](const AlarmObject &a) { return a.uuid == intermediateAlarm.uuid; };
    // The database holds one row per uuid; so does the list, even when a new
    // alarm happens to be committed twice.
    const bool listed = std::any_of(allAlarms.cbegin(), allAlarms.cend(), sameUuid);
    if (isEditingAlarm && !listed) {
        const QString reason = QStringLiteral("the alarm was removed while it was being edited");
        qWarning().noquote() << "Alarm" << intermediateAlarm.uuid << "not stored:" << reason;
        if (error)
            *error = reason;
        return false;
    }
    if (!storeAlarm(intermediateAlarm, error))
        return false;
    if (isEditingAlarm || listed) {
        for (AlarmObject &a : allAlarms) {
            if (sameUuid(a))
                a = intermediateAlarm;
        }
    } else {
        allAlarms.append(intermediateAlarm);
    }
    rescheduleAllAlarms();
    NotificationCenter::defaultCenter().post(notificationUpdateAllAlarmsTable);
    return true;
}

std::optional<AlarmObject> AlarmsController::storedAlarm(const QString &uuid)
{
    QSqlDatabase db = databaseOverride() ? *databaseOverride() : ObjectDatabase::shared();
    return AlarmStore::find(db, uuid);
}

bool AlarmsController::removeAlarm(const QString &uuid, QString *error)
{
    QString reason;
    const bool removed = writeAlarmTable(
        [&uuid](QSqlDatabase &db, QString *why) { return AlarmStore::remove(db, uuid, why); }, &reason);
    if (!removed) {
        qWarning().noquote() << "Alarm" << uuid << "not removed:" << reason;
        if (error)
            *error = reason;
        return false;
    }
    allAlarms.removeIf([&uuid](const AlarmObject &a) { return a.uuid == uuid; });
    rescheduleAllAlarms();
    return true;
}

void AlarmsController::fireAnAlarm(const AlarmObject &alarm)
{
    const AlarmObject copy = alarm;
    if (ringHandler())
        ringHandler()(copy);
    else
        qInfo().noquote() << "Alarm" << copy.name << "rings at" << copy.alarmDate.toString(Qt::ISODate);
}

void AlarmsController::closeRunningAlarmWindow(const QString &uuid)
{
    // The alarm's next date, armed when it fired, stays.
    ringingTimers().erase(uuid);
    if (stopHandler())
        stopHandler()(uuid);
}

QList<AlarmObject> AlarmsController::upcomingAlarms()
{
    const AlarmCalendar calendar = AlarmCalendar::current();
    QList<AlarmObject> upcoming;
    for (AlarmObject alarm : std::as_const(allAlarms)) {
        alarm.computeNextAlarmDate(calendar);
        if (alarm.isEnabled && calendar.isFuture(alarm.alarmDate))
            upcoming << alarm;
    }
    std::stable_sort(upcoming.begin(), upcoming.end(),
                     [](const AlarmObject &a, const AlarmObject &b) { return a.alarmDate < b.alarmDate; });
    return upcoming;
}

QList<AlarmObject> AlarmsController::upcomingAlarms(int count)
{
    const SoonestUpcoming &soonest = soonestUpcoming();
    const AlarmCalendar calendar = AlarmCalendar::current();
    // Kept dates move on only once they have passed, and then a timer has
    // rescheduled; until that has run, or after any change of the list or
    // the zone, the list is walked as before.
    const bool fresh = soonest.valid && count <= SoonestUpcoming::kept
                       && soonest.takenFrom.constData() == allAlarms.constData()
                       && soonest.takenFrom.size() == allAlarms.size() && soonest.zone == calendar.zone().id()
                       && std::all_of(soonest.alarms.cbegin(), soonest.alarms.cend(),
                                      [&calendar](const AlarmObject &a) { return calendar.isFuture(a.alarmDate); });
    const QList<AlarmObject> upcoming = fresh ? soonest.alarms : upcomingAlarms();
    return upcoming.first(std::min<qsizetype>(std::max(count, 0), upcoming.size()));
}

QString AlarmsController::createRingtonesFolder()
{
    const QString folder = applicationSupportPath() + QStringLiteral("/Ringtones");
    if (!QFileInfo(folder).isDir() && !FileWriter::makeFolders(folder))
        return QStringLiteral("nil");
    return folder + u'/';
}

void AlarmsController::clearAllAlarms()
{
    allAlarms.clear();
    soonestUpcoming() = SoonestUpcoming();
}

bool AlarmsController::loadAlarms(QSqlDatabase &db)
{
    bool ok = false;
    QString error;
    const QList<AlarmObject> stored = AlarmStore::allAlarms(db, &ok, &error);
    if (!ok) {
        qWarning().noquote() << "Alarms not read:" << error;
        return false;
    }
    allAlarms.append(stored);
    armAlarmsDueSinceStart(stored);
    rescheduleAllAlarms();
    return true;
}

void AlarmsController::setProgramStart(std::optional<QDateTime> start)
{
    startCatchUp() = {std::move(start), false};
}

void AlarmsController::updateNextAlarmText()
{
    const AlarmCalendar calendar = AlarmCalendar::current();
    hasActiveAlarms = true;
    postRedrawAlarmsNotifications();
    std::optional<QDateTime> earliest;
    // The same walk keeps the soonest few for the bell's popover, in the
    // order upcomingAlarms() gives: by date, equal dates in list order.
    SoonestUpcoming soonest;
    for (const AlarmObject &alarm : std::as_const(allAlarms)) {
        if (!alarm.isEnabled)
            continue;
        const QDateTime next = alarm.nextAlarmDate(calendar);
        if (!calendar.isFuture(next))
            continue;
        if (!earliest || next < *earliest)
            earliest = next;
        if (soonest.alarms.size() < SoonestUpcoming::kept || next < soonest.alarms.constLast().alarmDate) {
            const auto at = std::upper_bound(soonest.alarms.cbegin(), soonest.alarms.cend(), next,
                                             [](const QDateTime &d, const AlarmObject &a) { return d < a.alarmDate; });
            AlarmObject kept = alarm;
            kept.alarmDate = next;
            soonest.alarms.insert(at - soonest.alarms.cbegin(), kept);
            if (soonest.alarms.size() > SoonestUpcoming::kept)
                soonest.alarms.removeLast();
        }
    }
    soonest.takenFrom = allAlarms;
    soonest.zone = calendar.zone().id();
    soonest.valid = true;
    soonestUpcoming() = std::move(soonest);
    if (earliest) {
        nextAlarmText = nextAlarmTextFor(*earliest, calendar);
    } else {
        nextAlarmText = QStringLiteral("No active alarms");
        hasActiveAlarms = false;
        postRedrawAlarmsNotifications();
    }
    NotificationCenter::defaultCenter().post(notificationRedrawHybridAlarm87436);
}

QString AlarmsController::nextAlarmTextFor(const QDateTime &d, const AlarmCalendar &calendar)
{
    const auto twoDigits = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const QString hh = twoDigits(calendar.hour(d));
    const QString mm = twoDigits(calendar.minute(d));
    if (calendar.isToday(d))
        return fillFormat(localized(QT_TRANSLATE_NOOP("AlarmsController", "Today at %02d:%02d")), {hh, mm});
    if (calendar.isTomorrow(d)) {
        // The misspelt key is what translations are found by; untranslated,
        // the English word is shown.
        static constexpr const char *key = QT_TRANSLATE_NOOP("AlarmsController", "Tomorow at %02d:%02d");
        QString format = localized(key);
        if (format == QLatin1String(key))
            format = QStringLiteral("Tomorrow at %02d:%02d");
        return fillFormat(format, {hh, mm});
    }
    if (calendar.isThisWeek(d))
        return fillFormat(localized(QT_TRANSLATE_NOOP("AlarmsController", "%@ at %02d:%02d")),
                          {calendar.shortWeekDayName(d), hh, mm});
    return calendar.monthAndDay(d);
}

const AlarmTimer *AlarmsController::timerFor(const QString &uuid)
{
    for (const TimerMap *timers : {&alarmTimers(), &ringingTimers()}) {
        const auto it = timers->find(uuid);
        if (it != timers->end())
            return it->second.get();
    }
    return nullptr;
}

const AlarmTimer *AlarmsController::ringingTimerFor(const QString &uuid)
{
    const auto it = ringingTimers().find(uuid);
    return it == ringingTimers().end() ? nullptr : it->second.get();
}

QStringList AlarmsController::scheduledUuids()
{
    QStringList uuids;
    for (const TimerMap *timers : {&alarmTimers(), &ringingTimers()}) {
        for (const auto &entry : *timers)
            uuids << entry.first;
    }
    uuids.sort();
    uuids.removeDuplicates();
    return uuids;
}

void AlarmsController::setRingHandler(RingHandler handler)
{
    ringHandler() = std::move(handler);
}

void AlarmsController::setStopRingingHandler(StopHandler handler)
{
    stopHandler() = std::move(handler);
}

void AlarmsController::useDatabase(std::optional<QSqlDatabase> db)
{
    databaseOverride() = std::move(db);
}
