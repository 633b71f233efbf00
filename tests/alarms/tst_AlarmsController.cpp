#include "TestMain.h"

#include "AlarmFixtures.h"
#include "alarms/AlarmStore.h"
#include "alarms/AlarmTimer.h"
#include "alarms/AlarmsController.h"
#include "core/ActiveAlarms.h"
#include "core/ClockNotifications.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "platform/SystemTimeZone.h"
#include "platform/TimeZoneWatcher.h"
#include "platform/UserNotifications.h"
#include "storage/ObjectDatabase.h"
#include "PrivateZones.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QThread>
#include <QTranslator>

#include <ctime>
#include <limits>
#include <memory>
#include <optional>

namespace tst_AlarmsController {

using namespace alarm_test;

namespace {

const QDateTime wednesdayNoon = at(2024, 4, 10, 12, 0);

AlarmObject dailyAt(int hour, int minute, const QString &name = "daily")
{
    AlarmObject a;
    a.name = name;
    a.repeatInterval = "Daily";
    a.alarmTimeHour = hour;
    a.alarmTimeMinute = minute;
    return a;
}

AlarmObject on(const QDateTime &date)
{
    AlarmObject a;
    a.repeatInterval = "Specific date";
    a.specificDate = date;
    return a;
}

constexpr int kMachineOffset = std::numeric_limits<int>::min();

// Puts TZ and TZDIR back as they were, and the C library with them.
struct ZoneEnvironmentGuard
{
    ZoneEnvironmentGuard()
    {
        for (const char *name : {"TZ", "TZDIR"})
            saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    }
    ~ZoneEnvironmentGuard()
    {
        int i = 0;
        for (const char *name : {"TZ", "TZDIR"}) {
            if (saved[i])
                qputenv(name, *saved[i]);
            else
                qunsetenv(name);
            ++i;
        }
        ::tzset();
        // The program's zone follows, and a notice told goes.
        SystemTimeZone::current();
    }
    std::vector<std::optional<QByteArray>> saved;
};

// Sets a variable, or unsets it for a null value.
void setOrUnset(const char *name, const QByteArray &value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace

class TestAlarmsController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QSqlDatabase m_db;
    int m_file = 0;
    std::unique_ptr<FixedCalendar> m_calendar;
    std::unique_ptr<QObject> m_observer;
    QStringList m_posted;
    QStringList m_rung;
    QStringList m_stopped;

    void observe(const QString &name)
    {
        NotificationCenter::defaultCenter().addObserver(m_observer.get(), name,
                                                        [this](const Notification &n) { m_posted << n.name; });
    }

    void schedule(const QList<AlarmObject> &alarms)
    {
        allAlarms = alarms;
        AlarmsController::rescheduleAllAlarms();
        m_posted.clear();
    }

private slots:
    void init()
    {
        m_calendar = std::make_unique<FixedCalendar>(wednesdayNoon);
        m_db = ObjectDatabase::openDatabase(QStringLiteral("controller-%1").arg(m_file),
                                            m_dir.filePath(QStringLiteral("db%1.sqlite").arg(m_file)));
        ++m_file;
        AlarmsController::useDatabase(m_db);
        m_observer = std::make_unique<QObject>();
        m_posted.clear();
        m_rung.clear();
        m_stopped.clear();
        for (const QString &name : {QString(notificationRedrawAlarms938457), QString(notificationDigitalRedrawAlarms938457),
                                    QString(notificationBendRedrawAlarms938457),
                                    QString(notificationFanatsyMsRedrawAlarms938457),
                                    QString(notificationFanatssySsRedrawAlarms938457),
                                    QString(notificationRedrawHybridAlarm87436),
                                    QString(notificationUpdateAllAlarmsTable)})
            observe(name);
        AlarmsController::setRingHandler([this](const AlarmObject &a) { m_rung << a.name; });
        AlarmsController::setStopRingingHandler([this](const QString &uuid) { m_stopped << uuid; });
        isEditingAlarm = false;
    }

    void cleanup()
    {
        allAlarms.clear();
        AlarmsController::invalidateAllAlarmTimers();
        AlarmsController::setRingHandler({});
        AlarmsController::setStopRingingHandler({});
        AlarmsController::useDatabase(std::nullopt);
        ObjectDatabase::setConnectionHook({});
        m_observer.reset();
        m_calendar.reset();
    }

    // A timer due within 5 seconds survives a reschedule (no double ring, no
    // missed ring); one further off is replaced by an identical one.
    void keepsTimersDueWithinFiveSeconds_data()
    {
        QTest::addColumn<int>("secondsBefore");
        QTest::addColumn<bool>("kept");
        QTest::newRow("3 s before") << 3 << true;
        QTest::newRow("5 s before") << 5 << false;
        QTest::newRow("6 s before") << 6 << false;
    }
    void keepsTimersDueWithinFiveSeconds()
    {
        QFETCH(int, secondsBefore);
        QFETCH(bool, kept);
        const AlarmObject alarm = dailyAt(13, 0);
        schedule({alarm});
        // Watched through a guard: a replacement may reuse the address.
        const QPointer<AlarmTimer> before = const_cast<AlarmTimer *>(AlarmsController::timerFor(alarm.uuid));
        QVERIFY(before);
        QCOMPARE(before->fireDate(), at(2024, 4, 10, 13, 0));
        m_calendar->setNow(at(2024, 4, 10, 13, 0).addSecs(-secondsBefore));
        AlarmsController::rescheduleAllAlarms();
        const AlarmTimer *after = AlarmsController::timerFor(alarm.uuid);
        QVERIFY(after);
        QCOMPARE(!before.isNull(), kept);
        QCOMPARE(after->fireDate(), at(2024, 4, 10, 13, 0));
        QVERIFY(after->isPending());
    }

    // A fired alarm has its next date armed at once, its ringing forgotten or
    // not, and the faces announce that date; a clock change drops every timer,
    // fired ones too, and builds the next one again.
    void firedEntriesAndClockChanges()
    {
        const AlarmObject alarm = dailyAt(13, 0, "tea");
        schedule({alarm});
        QCOMPARE(::nextAlarmText, "Today at 13:00");
        m_calendar->setNow(at(2024, 4, 10, 13, 0, 0, 200));
        const_cast<AlarmTimer *>(AlarmsController::timerFor(alarm.uuid))->check();
        QCOMPARE(m_rung, QStringList{"tea"});
        QVERIFY(AlarmsController::ringingTimerFor(alarm.uuid));
        QVERIFY(AlarmsController::timerFor(alarm.uuid)->isPending());
        QCOMPARE(AlarmsController::timerFor(alarm.uuid)->fireDate(), at(2024, 4, 11, 13, 0));
        QCOMPARE(::nextAlarmText, "Tomorrow at 13:00");
        QVERIFY(hasActiveAlarms);
        QCOMPARE(m_posted.count(notificationRedrawHybridAlarm87436), 1);
        QCOMPARE(m_posted.count(notificationRedrawAlarms938457), 1);

        m_calendar->setNow(at(2024, 4, 10, 13, 1));
        AlarmsController::rescheduleAllAlarms();
        QCOMPARE(AlarmsController::timerFor(alarm.uuid)->fireDate(), at(2024, 4, 11, 13, 0));

        AlarmsController::invalidateAllAlarmTimers();
        QVERIFY(AlarmsController::scheduledUuids().isEmpty());
        AlarmsController::rescheduleAllAlarms();
        QCOMPARE(AlarmsController::timerFor(alarm.uuid)->fireDate(), at(2024, 4, 11, 13, 0));

        // Forgetting the ringing leaves the next date armed.
        m_calendar->setNow(at(2024, 4, 11, 13, 0, 0, 200));
        const_cast<AlarmTimer *>(AlarmsController::timerFor(alarm.uuid))->check();
        AlarmsController::closeRunningAlarmWindow(alarm.uuid);
        QCOMPARE(m_stopped, QStringList{alarm.uuid});
        QVERIFY(!AlarmsController::ringingTimerFor(alarm.uuid));
        QCOMPARE(AlarmsController::timerFor(alarm.uuid)->fireDate(), at(2024, 4, 12, 13, 0));
        QCOMPARE(m_rung, (QStringList{"tea", "tea"}));
    }

    // A clock change while alarms are overdue (their moment came while the
    // program was busy, ringing another) lets them ring; a timer not yet due
    // is built again.
    void clockChangeKeepsOverdueAlarms()
    {
        const AlarmObject first = dailyAt(13, 0, "first");
        const AlarmObject second = dailyAt(13, 0, "second");
        const AlarmObject later = dailyAt(14, 0, "later");
        m_calendar->setNow(at(2024, 4, 10, 12, 59, 59, 990));
        schedule({first, second, later});
        const QPointer<AlarmTimer> laterTimer = const_cast<AlarmTimer *>(AlarmsController::timerFor(later.uuid));
        // Their last legs run out while nothing turns the event loop.
        QThread::msleep(50);
        QVERIFY(AlarmsController::timerFor(first.uuid)->isOverdue());
        QVERIFY(!laterTimer->isOverdue());
        m_calendar->setNow(at(2024, 4, 10, 13, 0, 3));
        AlarmsController::invalidateAllAlarmTimers();
        AlarmsController::rescheduleAllAlarms();
        QVERIFY(laterTimer.isNull());
        QCOMPARE(AlarmsController::timerFor(later.uuid)->fireDate(), at(2024, 4, 10, 14, 0));
        QTRY_COMPARE(m_rung.size(), 2);
        QCOMPARE(QSet<QString>(m_rung.cbegin(), m_rung.cend()), (QSet<QString>{"first", "second"}));
        QCOMPARE(AlarmsController::timerFor(first.uuid)->fireDate(), at(2024, 4, 11, 13, 0));
    }

    // Nothing but the timers themselves: each ring arms the next date, and
    // no window is ever closed.
    void repeatingAlarmsKeepRinging_data()
    {
        QTest::addColumn<AlarmObject>("alarm");
        QTest::addColumn<QList<QDateTime>>("moments");
        QTest::addColumn<QString>("textAfterLast");
        AlarmObject everyMinute = dailyAt(0, 0, "every minute");
        everyMinute.repeatInterval = "Specific interval";
        everyMinute.specificIntervalMinute = 1;
        everyMinute.settingDate = at(2024, 4, 10, 11, 30);
        AlarmObject monthly = dailyAt(13, 0, "monthly");
        monthly.repeatInterval = "Monthly";
        monthly.monthDayToRepeat = 10;
        QTest::newRow("daily, three days")
            << dailyAt(13, 0) << QList<QDateTime>{at(2024, 4, 10, 13, 0), at(2024, 4, 11, 13, 0), at(2024, 4, 12, 13, 0)}
            << "Tomorrow at 13:00";
        QTest::newRow("every minute, three minutes")
            << everyMinute << QList<QDateTime>{at(2024, 4, 10, 12, 1), at(2024, 4, 10, 12, 2), at(2024, 4, 10, 12, 3)}
            << "Today at 12:04";
        QTest::newRow("monthly, three months")
            << monthly << QList<QDateTime>{at(2024, 4, 10, 13, 0), at(2024, 5, 10, 13, 0), at(2024, 6, 10, 13, 0)}
            << "Jul 10";
    }
    void repeatingAlarmsKeepRinging()
    {
        QFETCH(AlarmObject, alarm);
        QFETCH(QList<QDateTime>, moments);
        QFETCH(QString, textAfterLast);
        m_calendar->setNow(at(2024, 4, 10, 12, 0, 30));
        schedule({alarm});
        for (qsizetype i = 0; i < moments.size(); ++i) {
            const AlarmTimer *timer = AlarmsController::timerFor(alarm.uuid);
            QVERIFY2(timer && timer->isPending(), qPrintable(QString::number(i)));
            QCOMPARE(timer->fireDate(), moments[i]);
            m_calendar->setNow(moments[i].addMSecs(300));
            const_cast<AlarmTimer *>(timer)->check();
            QCOMPARE(m_rung.size(), i + 1);
        }
        QCOMPARE(::nextAlarmText, textAfterLast);
        QVERIFY(m_stopped.isEmpty());
    }

    // Fired in the very millisecond of its date, the rule still names that
    // date; the next one is armed as soon as the clock has moved on.
    void nextDateWhenRungOnTheDot()
    {
        const AlarmObject alarm = dailyAt(13, 0, "tea");
        schedule({alarm});
        m_calendar->setNow(at(2024, 4, 10, 13, 0));
        const_cast<AlarmTimer *>(AlarmsController::timerFor(alarm.uuid))->check();
        QCOMPARE(m_rung, QStringList{"tea"});
        m_calendar->setNow(at(2024, 4, 10, 13, 0, 0, 2));
        QTRY_VERIFY_WITH_TIMEOUT(AlarmsController::timerFor(alarm.uuid)->isPending(), 2000);
        QCOMPARE(AlarmsController::timerFor(alarm.uuid)->fireDate(), at(2024, 4, 11, 13, 0));
        QCOMPARE(::nextAlarmText, "Tomorrow at 13:00");
    }

    // The zone file TZ names by its path is replaced with new rules, and the
    // zone watch reports it (dropping every timer, rescheduling) in the very
    // millisecond the alarm's time comes by those rules: the rule named that
    // moment, which is not ahead, so the alarm lost its timer, never rang,
    // and the faces said "No active alarms" until something else
    // rescheduled. It rings, and its next date is announced.
    void zoneReloadInTheMillisecondAnAlarmIsDue()
    {
        tempelo_test::PrivateZones zones;
        if (!zones.compile("Zone Test/Here 1:00 - +01"))
            QSKIP("zic, the zone compiler, is not installed");
        const ZoneEnvironmentGuard guard;
        const auto restore = qScopeGuard([] { AlarmCalendar::install(FixedCalendar::calendar()); });
        qputenv("TZ", zones.file(QStringLiteral("Test/Here")).toUtf8());
        qunsetenv("TZDIR");
        TimeZoneWatcher::dropCachedTimeZone();
        AlarmCalendar::install(std::nullopt);
        TimeZoneWatcher::Options options;
        options.useTimedated = false;
        options.settleMs = 20;
        TimeZoneWatcher watcher(options);
        QVERIFY(watcher.watchesZoneFile());
        // As the program follows a zone change.
        connect(&watcher, &TimeZoneWatcher::timeZoneChanged, m_observer.get(), [] {
            AlarmsController::invalidateAllAlarmTimers();
            AlarmsController::rescheduleAllAlarms();
        });
        QSignalSpy reloaded(&watcher, &TimeZoneWatcher::timeZoneChanged);
        // 12:00 here; the alarm is an hour ahead.
        const QDateTime now(QDate(2024, 4, 10), QTime(11, 0), QTimeZone::utc());
        m_calendar->setNow(now);
        const AlarmObject alarm = dailyAt(13, 0, "tea");
        schedule({alarm});
        QCOMPARE(AlarmsController::timerFor(alarm.uuid)->fireDate(), now.addSecs(3600));

        // 13:00 by the new rules, this very millisecond.
        QVERIFY(zones.compile("Zone Test/Here 2:00 - +02"));
        QTRY_COMPARE(reloaded.count(), 1);
        QTRY_COMPARE(m_rung, QStringList{"tea"});
        m_calendar->setNow(now.addMSecs(5));
        QTRY_COMPARE(::nextAlarmText, QStringLiteral("Tomorrow at 13:00"));
        QVERIFY(::hasActiveAlarms);
        QCOMPARE(AlarmsController::timerFor(alarm.uuid)->fireDate(), now.addDays(1));
        QCOMPARE(m_rung, QStringList{"tea"});
    }

    // A clock set back unnoticed brings the moment that is still ringing
    // round again: it does not ring twice.
    void noSecondRingForTheSameMoment()
    {
        const AlarmObject alarm = dailyAt(13, 0, "tea");
        schedule({alarm});
        m_calendar->setNow(at(2024, 4, 10, 13, 0, 0, 200));
        const_cast<AlarmTimer *>(AlarmsController::timerFor(alarm.uuid))->check();
        m_calendar->setNow(at(2024, 4, 10, 12, 59, 58));
        AlarmsController::rescheduleAllAlarms();
        QCOMPARE(AlarmsController::timerFor(alarm.uuid)->fireDate(), at(2024, 4, 10, 13, 0));
        m_calendar->setNow(at(2024, 4, 10, 13, 0, 0, 100));
        const_cast<AlarmTimer *>(AlarmsController::timerFor(alarm.uuid))->check();
        QCOMPARE(m_rung, QStringList{"tea"});
        QCOMPARE(AlarmsController::timerFor(alarm.uuid)->fireDate(), at(2024, 4, 11, 13, 0));
    }

    // A one-time or specific-date alarm is not armed again while it rings:
    // its ringing switches it off.
    void oneOffAlarmsRingOnce_data()
    {
        QTest::addColumn<AlarmObject>("alarm");
        AlarmObject oneTime = dailyAt(13, 0, "once");
        oneTime.repeatInterval = "One time";
        QTest::newRow("one time") << oneTime;
        QTest::newRow("specific date") << on(at(2024, 4, 10, 13, 0));
    }
    void oneOffAlarmsRingOnce()
    {
        QFETCH(AlarmObject, alarm);
        schedule({alarm});
        m_calendar->setNow(at(2024, 4, 10, 13, 0, 0, 200));
        const_cast<AlarmTimer *>(AlarmsController::timerFor(alarm.uuid))->check();
        QCOMPARE(m_rung.size(), 1);
        m_calendar->setNow(at(2024, 4, 10, 13, 5));
        AlarmsController::rescheduleAllAlarms();
        QCOMPARE(AlarmsController::timerFor(alarm.uuid), AlarmsController::ringingTimerFor(alarm.uuid));
        AlarmObject off = alarm;
        off.isEnabled = false;
        off.hasRingAndDisabledCorrectly = true;
        QVERIFY(AlarmsController::updateAlarm(off));
        AlarmsController::closeRunningAlarmWindow(alarm.uuid);
        QVERIFY(!AlarmsController::timerFor(alarm.uuid));
        QCOMPARE(::nextAlarmText, "No active alarms");
    }

    // A leg counts no time asleep; after a wake the reschedule rings an alarm
    // that fell due meanwhile at once, not when its leg runs out.
    void overdueAfterSleepRingsAtOnce()
    {
        const AlarmObject alarm = dailyAt(13, 0, "tea");
        schedule({alarm});
        QCOMPARE(AlarmsController::timerFor(alarm.uuid)->armedIntervalMs(), int(AlarmTimer::maxLegMs));
        // Wall time moves, steady time does not: a suspend.
        m_calendar->setNow(at(2024, 4, 10, 13, 3));
        AlarmsController::rescheduleAllAlarms();
        QTRY_COMPARE_WITH_TIMEOUT(m_rung, QStringList{"tea"}, 2000);
        QCOMPARE(AlarmsController::timerFor(alarm.uuid)->fireDate(), at(2024, 4, 11, 13, 0));
    }

    // However TZ gives the zone, the alarms count in the one the C library,
    // and so the face, counts in: a daily alarm two minutes ahead of the
    // local time is armed for that moment, the next-alarm line and the bell
    // say so, and it rings when the moment comes. A zone nobody can read is
    // told, and the alarms go by the C library's local time (UTC) meanwhile.
    // "@" stands for the test's own zone folder, which has Test/Zone.
    void dailyAlarmComesDueInEveryFormOfZone_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<bool>("tzdir");
        // Local minus UTC at Wednesday 10 April 2024, 12:00 UTC; the
        // system's own where it is left to the machine.
        QTest::addColumn<int>("offsetMinutes");
        QTest::addColumn<bool>("told");
        const int machine = kMachineOffset;
        QTest::newRow("unset") << QByteArray() << false << machine << false;
        QTest::newRow("the system's file") << QByteArray(":/etc/localtime") << false << machine << false;
        QTest::newRow("name") << QByteArray("Asia/Tokyo") << false << 540 << false;
        QTest::newRow(":name") << QByteArray(":Asia/Tokyo") << false << 540 << false;
        QTest::newRow("path") << QByteArray("/usr/share/zoneinfo/Asia/Tokyo") << false << 540 << false;
        QTest::newRow(":path") << QByteArray(":/usr/share/zoneinfo/Asia/Tokyo") << false << 540
                               << false;
        QTest::newRow("rule") << QByteArray("TST-1") << false << 60 << false;
        QTest::newRow("rule, no summer time") << QByteArray("EST5") << false << -300 << false;
        QTest::newRow("rule with summer time") << QByteArray("EST5EDT,M3.2.0,M11.1.0") << false
                                               << -240 << false;
        QTest::newRow("name only under TZDIR") << QByteArray("Test/Zone") << true << 345 << false;
        QTest::newRow(":name only under TZDIR") << QByteArray(":Test/Zone") << true << 345 << false;
        QTest::newRow("path outside the zone folder") << QByteArray("@/Test/Zone") << false << 345
                                                      << false;
        QTest::newRow("TZDIR hides the zone folder") << QByteArray("Asia/Tokyo") << true << 0 << true;
        QTest::newRow("no such zone") << QByteArray("Nowhere/Zone") << false << 0 << true;
    }
    void dailyAlarmComesDueInEveryFormOfZone()
    {
        QFETCH(QByteArray, tz);
        QFETCH(bool, tzdir);
        QFETCH(int, offsetMinutes);
        QFETCH(bool, told);
        tempelo_test::PrivateZones zones;
        if (!zones.compile("Zone Test/Zone 5:45 - +0545"))
            QSKIP("zic, the zone compiler, is not installed");
        QStringList notices;
        UserNotifications::setSender([&notices](const QString &title, const QString &) {
            notices << title;
            return true;
        });
        const ZoneEnvironmentGuard guard;
        const auto restore = qScopeGuard([] {
            UserNotifications::setSender({});
            AlarmCalendar::install(FixedCalendar::calendar());
        });
        setOrUnset("TZ", tz.isNull() ? tz : tz.replace('@', zones.folder().toUtf8()));
        setOrUnset("TZDIR", tzdir ? zones.folder().toUtf8() : QByteArray());
        ::tzset();
        AlarmCalendar::install(std::nullopt);
        const QDateTime now(QDate(2024, 4, 10), QTime(12, 0), QTimeZone::utc());
        m_calendar->setNow(now);
        // What the C library shows, as the face does.
        const QDateTime shown = now.toLocalTime();
        if (offsetMinutes != kMachineOffset)
            QCOMPARE(shown.offsetFromUtc(), offsetMinutes * 60);

        const QTime due = shown.time().addSecs(120);
        const AlarmObject alarm = dailyAt(due.hour(), due.minute(), "due");
        schedule({alarm});
        const AlarmTimer *timer = AlarmsController::timerFor(alarm.uuid);
        QVERIFY2(timer, "the alarm never comes due");
        QCOMPARE(timer->fireDate(), now.addSecs(120));
        QCOMPARE(::nextAlarmText, QStringLiteral("Today at ") + due.toString(QStringLiteral("hh:mm")));
        QVERIFY(::hasActiveAlarms);
        QCOMPARE(UserNotifications::isTold(SystemTimeZone::unreadableNoticeKey()), told);
        QCOMPARE(notices.size(), told ? 1 : 0);

        m_calendar->setNow(now.addSecs(121));
        const_cast<AlarmTimer *>(timer)->check();
        QCOMPARE(m_rung, QStringList{"due"});
        QCOMPARE(AlarmsController::timerFor(alarm.uuid)->fireDate(), now.addSecs(120).addDays(1));
    }

    // Only enabled alarms with a date ahead get a timer and make the faces
    // show the bell.
    void excludedAlarms_data()
    {
        QTest::addColumn<AlarmObject>("alarm");
        QTest::addColumn<bool>("active");
        AlarmObject disabled = dailyAt(13, 0);
        disabled.isEnabled = false;
        AlarmObject noDays = dailyAt(13, 0);
        noDays.repeatInterval = "Weekly";
        AlarmObject noDate = on(QDateTime());
        noDate.specificDate.reset();
        AlarmObject zeroInterval;
        zeroInterval.repeatInterval = "Specific interval";
        QTest::newRow("enabled daily") << dailyAt(13, 0) << true;
        QTest::newRow("disabled") << disabled << false;
        QTest::newRow("weekly without days") << noDays << false;
        QTest::newRow("specific date missing") << noDate << false;
        QTest::newRow("zero interval") << zeroInterval << false;
    }
    void excludedAlarms()
    {
        QFETCH(AlarmObject, alarm);
        QFETCH(bool, active);
        schedule({alarm});
        QCOMPARE(hasActiveAlarms, active);
        QCOMPARE(AlarmsController::timerFor(alarm.uuid) != nullptr, active);
        QCOMPARE(AlarmsController::upcomingAlarms().size(), active ? 1 : 0);
        if (!active)
            QCOMPARE(::nextAlarmText, "No active alarms");
    }

    // The earliest enabled alarm names the text; 2024-04-10 is a Wednesday
    // and an English week starts on Sunday.
    void nextAlarmText_data()
    {
        QTest::addColumn<QDateTime>("next");
        QTest::addColumn<QString>("text");
        QTest::newRow("today") << at(2024, 4, 10, 17, 5) << "Today at 17:05";
        QTest::newRow("tomorrow") << at(2024, 4, 11, 23, 30) << "Tomorrow at 23:30";
        QTest::newRow("this week") << at(2024, 4, 13, 9, 0) << "Sat at 09:00";
        QTest::newRow("next week, within 7 days") << at(2024, 4, 16, 9, 0) << "Apr 16";
        QTest::newRow("three weeks on") << at(2024, 5, 1, 7, 0) << "May 01";
    }
    void nextAlarmText()
    {
        QFETCH(QDateTime, next);
        QFETCH(QString, text);
        AlarmObject later = on(next.addDays(40));
        AlarmObject disabledSooner = on(at(2024, 4, 10, 12, 30));
        disabledSooner.isEnabled = false;
        schedule({later, on(next), disabledSooner});
        QCOMPARE(::nextAlarmText, text);
        QVERIFY(hasActiveAlarms);
    }

    // Shown in English, the line says "Tomorrow"; a translation is still
    // found by the key it was always filed under, misspelt as it is.
    void tomorrowTranslatedByItsKey()
    {
        struct ByKey : QTranslator {
            QString translate(const char *context, const char *source, const char *, int) const override
            {
                return QByteArray(context) == "AlarmsController" && QByteArray(source) == "Tomorow at %02d:%02d"
                           ? QStringLiteral("Morgen um %02d:%02d")
                           : QString();
            }
            bool isEmpty() const override { return false; }
        } translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        schedule({on(at(2024, 4, 11, 23, 30))});
        QCOMPARE(::nextAlarmText, "Morgen um 23:30");
    }

    // No alarm: the five redraws twice (the bell goes), the hybrid line once.
    void redrawNotifications_data()
    {
        QTest::addColumn<bool>("withAlarm");
        QTest::addColumn<int>("redraws");
        QTest::newRow("no alarms") << false << 2;
        QTest::newRow("one alarm") << true << 1;
    }
    void redrawNotifications()
    {
        QFETCH(bool, withAlarm);
        QFETCH(int, redraws);
        allAlarms = withAlarm ? QList<AlarmObject>{dailyAt(13, 0)} : QList<AlarmObject>{};
        AlarmsController::rescheduleAllAlarms();
        for (const QString name : {notificationRedrawAlarms938457, notificationDigitalRedrawAlarms938457,
                                   notificationBendRedrawAlarms938457, notificationFanatsyMsRedrawAlarms938457,
                                   notificationFanatssySsRedrawAlarms938457})
            QCOMPARE(m_posted.count(name), redraws);
        QCOMPARE(m_posted.count(notificationRedrawHybridAlarm87436), 1);
        QCOMPARE(m_posted.last(), QString(notificationRedrawHybridAlarm87436));
    }

    // Stored, listed, scheduled and announced; an edit keeps its place.
    void writeFlows()
    {
        intermediateAlarm = dailyAt(13, 0, "first");
        QVERIFY(AlarmsController::commitEditedAlarm());
        const AlarmObject second = dailyAt(14, 0, "second");
        intermediateAlarm = second;
        QVERIFY(AlarmsController::commitEditedAlarm());
        QCOMPARE(m_posted.count(notificationUpdateAllAlarmsTable), 2);
        QCOMPARE(allAlarms.size(), 2);
        QVERIFY(AlarmsController::timerFor(second.uuid));

        AlarmObject edited = allAlarms.first();
        edited.name = "first, edited";
        intermediateAlarm = edited;
        isEditingAlarm = true;
        QVERIFY(AlarmsController::commitEditedAlarm());
        QCOMPARE(allAlarms, (QList<AlarmObject>{edited, second}));

        AlarmObject off = second;
        off.isEnabled = false;
        QVERIFY(AlarmsController::updateAlarm(off));
        QVERIFY(!AlarmsController::timerFor(second.uuid));
        QCOMPARE(AlarmStore::allAlarms(m_db), (QList<AlarmObject>{edited, off}));

        // Not in the list: stored only.
        const AlarmObject stranger = dailyAt(15, 0, "stranger");
        QVERIFY(AlarmsController::updateAlarm(stranger));
        QCOMPARE(allAlarms.size(), 2);
        QVERIFY(AlarmStore::find(m_db, stranger.uuid));

        QVERIFY(AlarmsController::removeAlarm(edited.uuid));
        QCOMPARE(allAlarms, QList<AlarmObject>{off});
        QVERIFY(!AlarmStore::find(m_db, edited.uuid));
        QVERIFY(!AlarmsController::timerFor(edited.uuid));

        // An editor still open on the removed alarm cannot bring it back.
        const int posted = int(m_posted.size());
        intermediateAlarm = edited;
        isEditingAlarm = true;
        QString error;
        QVERIFY(!AlarmsController::commitEditedAlarm(&error));
        QVERIFY(error.contains("removed"));
        QVERIFY(!AlarmStore::find(m_db, edited.uuid));
        QCOMPARE(allAlarms, QList<AlarmObject>{off});
        QCOMPARE(int(m_posted.size()), posted);
        isEditingAlarm = false;
    }

    // A write the database refuses changes nothing: no ghost in the list, no
    // timer, no table reload; the caller gets the reason.
    void failedWritesLeaveEverythingAsItWas()
    {
        const AlarmObject stored = dailyAt(13, 0, "stored");
        schedule({stored});
        QSqlDatabase bare = QSqlDatabase::addDatabase("QSQLITE", "no-alarm-table");
        bare.setDatabaseName(":memory:");
        QVERIFY(bare.open());
        AlarmsController::useDatabase(bare);

        intermediateAlarm = dailyAt(14, 0, "ghost");
        QString error;
        QVERIFY(!AlarmsController::commitEditedAlarm(&error));
        QVERIFY(!error.isEmpty());
        AlarmObject off = stored;
        off.isEnabled = false;
        QVERIFY(!AlarmsController::updateAlarm(off));
        QVERIFY(!AlarmsController::removeAlarm(stored.uuid));

        QCOMPARE(allAlarms, QList<AlarmObject>{stored});
        QCOMPARE(AlarmsController::scheduledUuids(), QStringList{stored.uuid});
        QVERIFY(m_posted.isEmpty());
        AlarmsController::useDatabase(m_db);
        bare.close();
    }

    // The data file needed a write at the start, and the disk was full: an
    // alarm set then is refused for that reason; once there is room, the
    // alarm set next is kept, with no new start.
    void fullDiskAtStartThenRoomKeepsTheAlarm()
    {
        const QString path = m_dir.filePath(QStringLiteral("full-at-start.sqlite"));
        const QString connection = QStringLiteral("controller-full-at-start");
        {
            // A file an earlier build left: one table short of this build's.
            QSqlDatabase earlier = ObjectDatabase::openDatabase(QStringLiteral("earlier-build"), path);
            QVERIFY(QSqlQuery(earlier).exec(QStringLiteral("DROP TABLE ShippedData")));
            QVERIFY(QSqlQuery(earlier).exec(QStringLiteral("VACUUM")));
            earlier.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("earlier-build"));
        ObjectDatabase::setConnectionHook(
            [](QSqlDatabase &db) { QSqlQuery(db).exec(QStringLiteral("PRAGMA max_page_count = 1")); });
        QSqlDatabase db = ObjectDatabase::openDatabase(connection, path);
        AlarmsController::useDatabase(db);

        intermediateAlarm = dailyAt(7, 30, "while full");
        QString error;
        QVERIFY(!AlarmsController::commitEditedAlarm(&error));
        QCOMPARE(error, QStringLiteral("the disk is full"));
        QVERIFY(allAlarms.isEmpty());

        ObjectDatabase::setConnectionHook({});
        QTRY_VERIFY_WITH_TIMEOUT(!ObjectDatabase::isWaiting(connection), 20000);
        intermediateAlarm = dailyAt(7, 30, "with room");
        QVERIFY(AlarmsController::commitEditedAlarm(&error));
        QCOMPARE(allAlarms.size(), 1);
        AlarmsController::useDatabase(m_db);
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
        QSqlDatabase reread = ObjectDatabase::openDatabase(QStringLiteral("reread"), path);
        const std::optional<AlarmObject> kept = AlarmStore::find(reread, allAlarms.first().uuid);
        QVERIFY(kept);
        QCOMPARE(kept->name, QStringLiteral("with room"));
        reread.close();
        reread = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("reread"));
    }

    // The launch reads the rows in stored order and schedules them.
    void loadsStoredAlarms()
    {
        const AlarmObject a = dailyAt(13, 0, "a");
        const AlarmObject b = dailyAt(8, 0, "b");
        QVERIFY(AlarmStore::addOrUpdate(m_db, a));
        QVERIFY(AlarmStore::addOrUpdate(m_db, b));
        AlarmsController::clearAllAlarms();
        QVERIFY(AlarmsController::loadAlarms(m_db));
        QCOMPARE(allAlarms, (QList<AlarmObject>{a, b}));
        QCOMPARE(AlarmsController::scheduledUuids().size(), 2);
        QCOMPARE(::nextAlarmText, "Today at 13:00");
    }

    // A start under load: an alarm that falls due between the program's
    // start and its first schedule rings at once, as one missed asleep does;
    // one due before the start was missed while the program was not running
    // and keeps its rule. The first schedule is at 07:00:29.
    void alarmDueWhileStartingRings_data()
    {
        QTest::addColumn<bool>("onDate");
        QTest::addColumn<QTime>("dueAt");
        QTest::addColumn<QTime>("started");
        QTest::addColumn<bool>("rings");
        QTest::newRow("daily, due after the start") << false << QTime(7, 0) << QTime(6, 59, 59) << true;
        QTest::newRow("daily, due as it started") << false << QTime(7, 0) << QTime(7, 0) << true;
        QTest::newRow("daily, due before the start") << false << QTime(6, 59) << QTime(6, 59, 30) << false;
        QTest::newRow("date, due after the start") << true << QTime(7, 0) << QTime(6, 59, 59) << true;
        QTest::newRow("date, due before the start") << true << QTime(6, 59, 30) << QTime(6, 59, 59) << false;
    }
    void alarmDueWhileStartingRings()
    {
        QFETCH(bool, onDate);
        QFETCH(QTime, dueAt);
        QFETCH(QTime, started);
        QFETCH(bool, rings);
        const auto today = [](const QTime &t) { return at(2024, 4, 10, t.hour(), t.minute(), t.second()); };
        AlarmObject alarm = onDate ? on(today(dueAt)) : dailyAt(dueAt.hour(), dueAt.minute());
        alarm.name = "seven";
        QVERIFY(AlarmStore::addOrUpdate(m_db, alarm));
        const auto restore = qScopeGuard([] { AlarmsController::setProgramStart(std::nullopt); });
        AlarmsController::setProgramStart(today(started));
        m_calendar->setNow(at(2024, 4, 10, 7, 0, 29));

        AlarmsController::clearAllAlarms();
        QVERIFY(AlarmsController::loadAlarms(m_db));
        if (rings) {
            QTRY_COMPARE_WITH_TIMEOUT(m_rung, QStringList{"seven"}, 2000);
        } else {
            QCoreApplication::processEvents();
            QVERIFY(m_rung.isEmpty());
        }
        if (!onDate)
            QCOMPARE(AlarmsController::timerFor(alarm.uuid)->fireDate(), today(dueAt).addDays(1));

        // Only the first load counts from the start.
        m_rung.clear();
        AlarmsController::clearAllAlarms();
        AlarmsController::invalidateAllAlarmTimers();
        QVERIFY(AlarmsController::loadAlarms(m_db));
        QCoreApplication::processEvents();
        QVERIFY(m_rung.isEmpty());
    }

    // Ascending by next date; equal dates keep list order.
    void upcomingOrder()
    {
        const AlarmObject late = dailyAt(18, 0, "late");
        const AlarmObject soonA = dailyAt(13, 0, "soon a");
        const AlarmObject tomorrow = dailyAt(9, 0, "tomorrow");
        const AlarmObject soonB = dailyAt(13, 0, "soon b");
        schedule({late, soonA, tomorrow, soonB});
        QStringList names;
        for (const AlarmObject &a : AlarmsController::upcomingAlarms())
            names << a.name;
        QCOMPARE(names, (QStringList{"soon a", "soon b", "late", "tomorrow"}));
    }

    void ringtonesFolder()
    {
        const QString folder = AlarmsController::createRingtonesFolder();
        QVERIFY(folder.endsWith("/Ringtones/"));
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(AlarmsController::createRingtonesFolder(), folder);

        // A file where the folder should be is no folder.
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder.chopped(1));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QCOMPARE(AlarmsController::createRingtonesFolder(), QStringLiteral("nil"));
        QVERIFY(blocker.remove());
    }
};

TEMPELO_TEST_MAIN(TestAlarmsController)

} // namespace tst_AlarmsController

#include "tst_AlarmsController.moc"
