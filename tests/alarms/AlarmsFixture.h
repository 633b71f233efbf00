#pragma once

// A fresh alarm world per test case: an alarm database in a temporary
// folder, a fixed clock (Wednesday 5 March 2025, 10:00 UTC), a fixed
// calendar (UTC, US English) and an empty alarm list.

#include "alarms/AlarmCalendar.h"
#include "alarms/AlarmStore.h"
#include "alarms/AlarmsController.h"
#include "platform/Clock.h"
#include "storage/ObjectDatabase.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class AlarmsFixture
{
public:
    static QDateTime start() { return QDateTime(QDate(2025, 3, 5), QTime(10, 0), QTimeZone::utc()); }

    AlarmsFixture() : clock(start())
    {
        static int run = 0;
        connection = QStringLiteral("alarms-fixture-%1").arg(++run);
        db = ObjectDatabase::openDatabase(connection, dir.filePath(QStringLiteral("alarms.sqlite")));
        Clock::setCurrent(&clock);
        AlarmCalendar::install(AlarmCalendar(QTimeZone::utc(), QLocale(QLocale::English, QLocale::UnitedStates)));
        AlarmsController::useDatabase(db);
        AlarmsController::invalidateAllAlarmTimers();
        allAlarms.clear();
    }

    ~AlarmsFixture()
    {
        AlarmsController::invalidateAllAlarmTimers();
        allAlarms.clear();
        AlarmsController::useDatabase(std::nullopt);
        AlarmCalendar::install(std::nullopt);
        Clock::setCurrent(nullptr);
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
    }

    static AlarmObject alarm(const QString &name, int hour, int minute, const QString &repeat = QStringLiteral("Daily"))
    {
        AlarmObject a;
        a.name = name;
        a.alarmTimeHour = hour;
        a.alarmTimeMinute = minute;
        a.repeatInterval = repeat;
        return a;
    }

    // Stores the alarm and appends it to the list, as a committed edit does.
    AlarmObject add(const AlarmObject &a)
    {
        intermediateAlarm = a;
        isEditingAlarm = false;
        [&] { QVERIFY(AlarmsController::commitEditedAlarm()); }();
        return a;
    }

    std::optional<AlarmObject> stored(const QString &uuid) { return AlarmStore::find(db, uuid); }

    // From now on every write to the alarm table fails, as on a full disk.
    void breakWrites()
    {
        QSqlQuery q(db);
        for (const char *event : {"INSERT", "UPDATE", "DELETE"})
            QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER fail_%1 BEFORE %1 ON AlarmObject BEGIN "
                                          "SELECT RAISE(ABORT, 'disk is full'); END")
                               .arg(QLatin1String(event))));
    }

    // From now on the file cannot grow, as on a full disk: a write that
    // needs a new page fails with the database's own "full" error.
    void fillDisk()
    {
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count = 1")));
    }

    // Counts the writes to the alarm table from now on.
    void countWrites()
    {
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE writes (n INTEGER)")));
        for (const char *event : {"INSERT", "UPDATE", "DELETE"})
            QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER count_%1 AFTER %1 ON AlarmObject BEGIN "
                                          "INSERT INTO writes VALUES (1); END")
                               .arg(QLatin1String(event))));
    }
    int writes()
    {
        QSqlQuery q(db);
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM writes")) && q.next() ? q.value(0).toInt() : -1;
    }

    QTemporaryDir dir;
    FakeClock clock;
    QString connection;
    QSqlDatabase db;
};
