/*
 * Checks the rules by which an alarm finds its next ringing time, along with the defaults of a new
 * record and the reading of mode and weekday texts. A rule test fixes the clock with
 * FixedCalendar, fills the fields that its mode reads, calls computeNextAlarmDate() and compares
 * alarmDate with the row's expectation. The clock has to be fixed before the alarm is made, since
 * a new record takes its dates from it. An invalid QDateTime stands for an alarm with no next
 * date.
 */
#include "TestMain.h"

#include "AlarmFixtures.h"
#include "alarms/AlarmObject.h"

namespace tst_AlarmObject {

using namespace alarm_test;

namespace {

// Sets only the mode and the time of day. The fields of the single modes, such as weekdays or
// interval, keep their defaults until the test fills them.
AlarmObject alarm(const QString &mode, int hour, int minute)
{
    AlarmObject a;
    a.repeatInterval = mode;
    a.alarmTimeHour = hour;
    a.alarmTimeMinute = minute;
    return a;
}

} // namespace

class TestAlarmObject : public QObject
{
    Q_OBJECT

private slots:
    void newRecordDefaults()
    {
        FixedCalendar fixed(at(2024, 4, 10, 8, 15, 42));
        const AlarmObject a;
        QVERIFY(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")
                    .match(a.uuid)
                    .hasMatch());
        // Two records made at the same fixed moment still differ, so the uuid can't be derived
        // from the clock alone.
        QVERIFY(a.uuid != AlarmObject().uuid);
        QCOMPARE(a.name, "MyTheme");
        QCOMPARE(a.repeatInterval, "One time");
        QCOMPARE(a.soundPath, "nil");
        QVERIFY(a.isEnabled && a.progressiveVolumeState && a.allowSnooze);
        QVERIFY(!a.hasRingAndDisabledCorrectly && !a.closeWindowAfterStop);
        QVERIFY(!a.specificDate);
        // Both dates start as the fixed now, seconds included. A rule that finds no date must
        // therefore actively clear alarmDate, or this starting value would stay in it.
        QCOMPARE(a.settingDate, at(2024, 4, 10, 8, 15, 42));
        QCOMPARE(a.alarmDate, at(2024, 4, 10, 8, 15, 42));
    }

    // Every mode runs its own rule; texts are read in any case and anything
    // unknown is one time, which rings like daily.
    void repeatModes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        using M = AlarmObject::RepeatMode;
        QTest::newRow("daily") << "Daily" << int(M::Daily);
        QTest::newRow("weekly upper") << "WEEKLY" << int(M::Weekly);
        QTest::newRow("monthly") << "monthly" << int(M::Monthly);
        QTest::newRow("specific date") << "Specific Date" << int(M::SpecificDate);
        QTest::newRow("specific interval") << "Specific interval" << int(M::SpecificInterval);
        QTest::newRow("one time") << "One time" << int(M::OneTime);
        QTest::newRow("unknown") << "Fortnightly" << int(M::OneTime);
        // Case is ignored but spaces are not trimmed, so the text matches no mode and falls back
        // to one time.
        QTest::newRow("padded is not daily") << " daily" << int(M::OneTime);
    }
    void repeatModes()
    {
        QFETCH(QString, text);
        QFETCH(int, mode);
        AlarmObject a;
        a.repeatInterval = text;
        // The modes are compared as int because the data column holds int.
        QCOMPARE(int(a.repeatMode()), mode);
    }

    // Equal to now is not in the past: the alarm still rings today.
    void dailyRule_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("expected");
        // "whenever" names no mode, so it takes the one-time fallback and must give the same dates
        // as the other two.
        for (const char *mode : {"Daily", "One time", "whenever"}) {
            const QByteArray m(mode);
            QTest::newRow(m + " one second before") << QString(m) << at(2024, 4, 10, 7, 29, 59) << at(2024, 4, 10, 7, 30);
            QTest::newRow(m + " exactly") << QString(m) << at(2024, 4, 10, 7, 30) << at(2024, 4, 10, 7, 30);
            QTest::newRow(m + " one second after") << QString(m) << at(2024, 4, 10, 7, 30, 1) << at(2024, 4, 11, 7, 30);
        }
        // The comparison with now goes down to milliseconds: at 07:30:00.001 today's 07:30 is
        // already past and the alarm moves to the 11th.
        QTest::newRow("a millisecond after") << "Daily" << at(2024, 4, 10, 7, 30, 0, 1) << at(2024, 4, 11, 7, 30);
        QTest::newRow("last day of the year") << "Daily" << at(2024, 12, 31, 9, 0) << at(2025, 1, 1, 7, 30);
    }
    void dailyRule()
    {
        QFETCH(QString, mode);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, expected);
        FixedCalendar fixed(now);
        AlarmObject a = alarm(mode, 7, 30);
        a.computeNextAlarmDate();
        QCOMPARE(a.alarmDate, expected);
    }

    void weekDayCodes_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<int>>("indexes");
        QTest::newRow("empty") << "" << QList<int>{};
        // Indexes count from Monday as 0, so "we|mo|we" gives 2, 0, 2. The list is neither sorted
        // nor freed of duplicates, and the weekly rule has to cope with both.
        QTest::newRow("stored order and duplicates kept") << "we|mo|we" << QList<int>{2, 0, 2};
        QTest::newRow("any case") << "Mo|TU|sU" << QList<int>{0, 1, 6};
        // A piece has to match a code as a whole: "monday" is not taken as "mo", and the empty
        // piece between the two bars is skipped as well.
        QTest::newRow("unknown pieces skipped") << "xx||fr|monday" << QList<int>{4};
    }
    void weekDayCodes()
    {
        QFETCH(QString, stored);
        QFETCH(QList<int>, indexes);
        AlarmObject a;
        a.weekDaysToRepeat = stored;
        QCOMPARE(a.weekDaysToRepeatArray(), indexes);
    }

    // The nearest chosen day whatever the stored order or case; 2024-04-10 is
    // a Wednesday. No recognised day means no date.
    void weeklyRule_data()
    {
        QTest::addColumn<QString>("days");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("expected");
        const QDateTime wed8 = at(2024, 4, 10, 8, 0);
        const QDateTime wed10 = at(2024, 4, 10, 10, 0);
        QTest::newRow("today before the time") << "mo|we" << wed8 << at(2024, 4, 10, 9, 0);
        QTest::newRow("today after the time") << "mo|we" << wed10 << at(2024, 4, 15, 9, 0);
        // From Wednesday, Thursday is one day away and Saturday three. Taking the first stored day
        // would wrongly give Saturday the 13th.
        QTest::newRow("unsorted, later day first") << "sa|th" << wed10 << at(2024, 4, 11, 9, 0);
        QTest::newRow("sunday stored last") << "mo|tu|su" << wed10 << at(2024, 4, 14, 9, 0);
        QTest::newRow("mixed case") << "FR|Th" << wed10 << at(2024, 4, 11, 9, 0);
        // Today's 09:00 has passed at 10:00 and no other day is chosen, so the search has to reach
        // a full seven days ahead, to the 17th.
        QTest::newRow("only today, passed: next week") << "we" << wed10 << at(2024, 4, 17, 9, 0);
        QTest::newRow("saturday from friday") << "sa" << at(2024, 4, 12, 20, 0) << at(2024, 4, 13, 9, 0);
        QTest::newRow("saturday after its time") << "sa" << at(2024, 4, 13, 9, 1) << at(2024, 4, 20, 9, 0);
        // 31 December 2024 is a Tuesday and 09:00 has passed by half an hour, so the next Tuesday
        // is 7 January.
        QTest::newRow("across the year") << "tu" << at(2024, 12, 31, 9, 30) << at(2025, 1, 7, 9, 0);
        QTest::newRow("empty") << "" << wed8 << QDateTime();
        QTest::newRow("nothing recognised") << "monday|x" << wed8 << QDateTime();
    }
    void weeklyRule()
    {
        QFETCH(QString, days);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, expected);
        FixedCalendar fixed(now);
        AlarmObject a = alarm("Weekly", 9, 0);
        a.weekDaysToRepeat = days;
        a.computeNextAlarmDate();
        QCOMPARE(a.alarmDate, expected);
    }

    // Day numbers carry over as the calendar's lenient dates do.
    void monthlyRule_data()
    {
        QTest::addColumn<qint64>("day");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("this month") << qint64(15) << at(2024, 4, 10, 9, 0) << at(2024, 4, 15, 6, 45);
        // April has 30 days, so its 31st carries over to 1 May. The alarm is neither skipped nor
        // moved back to the 30th.
        QTest::newRow("31st of a 30-day month") << qint64(31) << at(2024, 4, 10, 9, 0) << at(2024, 5, 1, 6, 45);
        QTest::newRow("passed: next month") << qint64(5) << at(2024, 4, 10, 9, 0) << at(2024, 5, 5, 6, 45);
        QTest::newRow("december to january") << qint64(5) << at(2024, 12, 20, 9, 0) << at(2025, 1, 5, 6, 45);
        QTest::newRow("today, time ahead") << qint64(10) << at(2024, 4, 10, 6, 0) << at(2024, 4, 10, 6, 45);
        // Day 0 is the day before the 1st. For April that is 31 March, already past, so the rule
        // goes on to day 0 of May, which is 30 April.
        QTest::newRow("day 0: last of this month") << qint64(0) << at(2024, 4, 10, 9, 0) << at(2024, 4, 30, 6, 45);
        QTest::newRow("29th of a leap february") << qint64(29) << at(2024, 2, 1, 9, 0) << at(2024, 2, 29, 6, 45);
    }
    void monthlyRule()
    {
        QFETCH(qint64, day);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, expected);
        FixedCalendar fixed(now);
        AlarmObject a = alarm("Monthly", 6, 45);
        a.monthDayToRepeat = day;
        a.computeNextAlarmDate();
        QCOMPARE(a.alarmDate, expected);
    }

    // A missed date is parked five years ahead; a missing one gives no date.
    void specificDateRule_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QDateTime>("expected");
        const QDateTime now = at(2024, 4, 10, 12, 0);
        QTest::newRow("a minute ahead") << now.addSecs(60) << now.addSecs(60);
        QTest::newRow("exactly now") << now << now;
        // The five years count from now, not from the missed date: that was 11:59, yet 12:00 is
        // expected.
        QTest::newRow("a minute ago") << now.addSecs(-60) << at(2029, 4, 10, 12, 0);
        QTest::newRow("missing") << QDateTime() << QDateTime();
    }
    void specificDateRule()
    {
        QFETCH(QDateTime, date);
        QFETCH(QDateTime, expected);
        FixedCalendar fixed(at(2024, 4, 10, 12, 0));
        // The time of day is 00:00, yet the expected dates keep their own times: this mode takes
        // the whole moment from specificDate.
        AlarmObject a = alarm("Specific date", 0, 0);
        // The "missing" row leaves the optional without a value. Assigning the invalid date would
        // test a set but invalid one instead.
        if (date.isValid())
            a.specificDate = date;
        a.computeNextAlarmDate();
        QCOMPARE(a.alarmDate, expected);
    }

    // The grid runs from the saved minute; an interval that is not positive
    // has no grid at all.
    void intervalRule_data()
    {
        QTest::addColumn<qint64>("hours");
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<QDateTime>("saved");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("expected");
        const QDateTime ten = at(2024, 4, 10, 10, 0);
        // The step is 90 minutes, so the grid from 10:00 runs 11:30, 13:00, 14:30. At 13:10 the
        // next point is 14:30, while the row below shows that a point equal to now still counts.
        QTest::newRow("between grid points")
            << qint64(1) << qint64(30) << ten << at(2024, 4, 10, 13, 10) << at(2024, 4, 10, 14, 30);
        QTest::newRow("on a grid point") << qint64(1) << qint64(30) << ten << at(2024, 4, 10, 13, 0) << at(2024, 4, 10, 13, 0);
        // Saved at 10:00:59, the grid still starts at 10:00:00. Keeping the seconds would give
        // 10:10:59.
        QTest::newRow("seconds of the save dropped")
            << qint64(0) << qint64(10) << at(2024, 4, 10, 10, 0, 59) << at(2024, 4, 10, 10, 5) << at(2024, 4, 10, 10, 10);
        // The save time is itself the first grid point, so nothing is added while it lies ahead.
        QTest::newRow("saved in the future") << qint64(2) << qint64(0) << ten << at(2024, 4, 10, 9, 0) << ten;
        // Some 15.8 million one-minute steps lie between the save and now, which makes walking the
        // grid step by step costly. The single second past 13:10 moves the result to 13:11.
        QTest::newRow("a minute, thirty years of history")
            << qint64(0) << qint64(1) << at(1994, 4, 10, 10, 0) << at(2024, 4, 10, 13, 10, 1) << at(2024, 4, 10, 13, 11);
        // The sign of the total decides, not that of each field: 60 - 30 leaves a step of 30
        // minutes, so 10:40 leads to 11:00.
        QTest::newRow("negative minutes inside an hour")
            << qint64(1) << qint64(-30) << ten << at(2024, 4, 10, 10, 40) << at(2024, 4, 10, 11, 0);
        QTest::newRow("zero") << qint64(0) << qint64(0) << ten << at(2024, 4, 10, 13, 0) << QDateTime();
        QTest::newRow("negative") << qint64(-1) << qint64(0) << ten << at(2024, 4, 10, 13, 0) << QDateTime();
        // 1000 hours are 41 days and 16 hours, which leads from 10 April 10:00 to 22 May 02:00.
        QTest::newRow("longer than the history")
            << qint64(1000) << qint64(0) << ten << at(2024, 4, 10, 13, 0) << at(2024, 5, 22, 2, 0);
    }
    void intervalRule()
    {
        QFETCH(qint64, hours);
        QFETCH(qint64, minutes);
        QFETCH(QDateTime, saved);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, expected);
        FixedCalendar fixed(now);
        AlarmObject a = alarm("Specific interval", 0, 0);
        a.specificIntervalHour = hours;
        a.specificIntervalMinute = minutes;
        a.settingDate = saved;
        a.computeNextAlarmDate();
        QCOMPARE(a.alarmDate, expected);
        // hasValidInterval() has to agree with the rule: it is true for exactly those rows that
        // get a date.
        QCOMPARE(a.hasValidInterval(), expected.isValid());
    }

    // Stored fields are bounded by nothing: extreme ones must not wrap round
    // into a date that rings now.
    void extremeStoredNumbers()
    {
        FixedCalendar fixed(at(2024, 4, 10, 13, 0));
        const QDateTime now = at(2024, 4, 10, 13, 0);
        // Hours turned into smaller units overflow 64 bits at both ends. Either no date or one
        // later than now is accepted, and a date equal to now fails because it would ring at once.
        for (qint64 v : {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()}) {
            AlarmObject a = alarm("Specific interval", 0, 0);
            a.settingDate = at(2024, 4, 10, 10, 0);
            a.specificIntervalHour = v;
            a.computeNextAlarmDate();
            QVERIFY(!a.alarmDate.isValid() || a.alarmDate > now);
        }
    }

    // Europe/Berlin skips 02:00-03:00 on 31 March 2024 and runs 02:00-03:00
    // twice on 27 October 2024.
    void daylightSaving_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<qint64>("expectedUtcSeconds");
        // Expected moments are given in UTC because a local 02:30 on 27 October names two moments
        // an hour apart, and a comparison of local times could not tell which one was chosen.
        const auto utc = [](int mo, int d, int h, int mi) {
            return QDateTime(QDate(2024, mo, d), QTime(h, mi), QTimeZone::utc()).toSecsSinceEpoch();
        };
        // 02:30 does not exist that night. Moved on by the skipped hour it becomes 03:30 summer
        // time, which is 01:30 UTC.
        QTest::newRow("skipped time moves forward by the skip")
            << "Daily" << at(2024, 3, 31, 1, 0) << utc(3, 31, 1, 30);
        // The shift to 03:30 lasts for one day only: on 1 April the alarm is back at 02:30 summer
        // time, 00:30 UTC.
        QTest::newRow("day after the gap keeps its own hour")
            << "Daily" << at(2024, 3, 31, 4, 0) << utc(4, 1, 0, 30);
        QTest::newRow("weekly onto the gap") << "Weekly" << at(2024, 3, 30, 12, 0) << utc(3, 31, 1, 30);
        // The first 02:30 is still in summer time, so it is 00:30 UTC. The second would be 01:30
        // UTC.
        QTest::newRow("repeated hour: the first") << "Daily" << at(2024, 10, 27, 1, 0) << utc(10, 27, 0, 30);
        // 00:40 UTC is 02:40 in the first pass, so the second 02:30 is still ahead at 01:30 UTC.
        // Ringing then would repeat the same day's alarm, so the 28th is expected.
        QTest::newRow("first passed: tomorrow, not the second")
            << "Daily" << QDateTime(QDate(2024, 10, 27), QTime(0, 40), QTimeZone::utc()) << utc(10, 28, 1, 30);
        // The grid starts at local midnight, 23:00 UTC on the 30th, with a step of one hour. Now
        // is 03:10 UTC, so the next point is 04:00 UTC, which is 06:00 on the clock.
        QTest::newRow("interval counts real hours across the gap")
            << "Specific interval" << at(2024, 3, 31, 5, 10) << utc(3, 31, 4, 0);
    }
    void daylightSaving()
    {
        QFETCH(QString, mode);
        QFETCH(QDateTime, now);
        QFETCH(qint64, expectedUtcSeconds);
        FixedCalendar fixed(now);
        AlarmObject a = alarm(mode, 2, 30);
        // Fields of several modes are set on one alarm, and each mode reads only its own. Both
        // clock changes fall on a Sunday, hence "su".
        a.weekDaysToRepeat = "su";
        a.specificIntervalHour = 1;
        a.settingDate = at(2024, 3, 31, 0, 0);
        a.computeNextAlarmDate();
        QCOMPARE(a.alarmDate.toSecsSinceEpoch(), expectedUtcSeconds);
    }

    // Computing the next date changes nothing stored.
    void computingWritesOnlyTheDate()
    {
        FixedCalendar fixed(at(2024, 4, 10, 8, 0));
        AlarmObject a = alarm("Weekly", 9, 0);
        a.weekDaysToRepeat = "fr|mo";
        const AlarmObject before = a;
        a.computeNextAlarmDate();
        // alarmDate has moved from the fixed now to Friday the 12th at 09:00, so this holds only
        // while the comparison of alarms leaves alarmDate out. Adding it there would break the
        // check.
        QCOMPARE(a, before);
        QCOMPARE(a.nextAlarmDate(), a.alarmDate);
    }
};

TEMPELO_TEST_MAIN(TestAlarmObject)

} // namespace tst_AlarmObject

#include "tst_AlarmObject.moc"
