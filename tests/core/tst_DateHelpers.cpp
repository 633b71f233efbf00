/*
 * Tests the date helpers against a fixed Berlin time zone: building dates from fields, moving them
 * by a count of units, reading fields, weekday names, day starts and whole units between two
 * dates. Inputs are mostly local wall-clock texts, parsed by local(), and results are compared as
 * UTC texts from utc(), so an error in the zone offset shows as a different hour. The moves and
 * the differences are looked up by name in two tables, which lets one slot test a whole family.
 * initTestCase must set the zone before any of these dates are built.
 */
#include "TestMain.h"

#include "core/DateHelpers.h"

#include <ctime>
#include <functional>
#include <limits>

namespace tst_DateHelpers {

namespace {

// The format has no zone, so the text is read as local time. Text that does not fit it exactly
// gives an invalid date, and with it a result of "invalid" or 0.
QDateTime local(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Turning an invalid date into the word "invalid" lets one text column hold both good results and
// refusals. Milliseconds are not shown, so they are not compared.
QString utc(const QDateTime &d)
{
    return d.isValid() ? d.toUTC().toString(Qt::ISODate) : QStringLiteral("invalid");
}

using Move = std::function<QDateTime(const QDateTime &, std::uint64_t)>;
using Between = std::function<std::int64_t(const QDateTime &, const QDateTime &)>;

// Keyed by function name so that a data row can choose the operation as text. A new move needs an
// entry here before a row can use it. The table is built on the first call and then shared.
const QHash<QString, Move> &moves()
{
    static const QHash<QString, Move> table{
        {"addingSeconds", Date::addingSeconds},   {"subtractingSeconds", Date::subtractingSeconds},
        {"addingMinutes", Date::addingMinutes},   {"subtractingMinutes", Date::subtractingMinutes},
        {"addingHours", Date::addingHours},       {"subtractingHours", Date::subtractingHours},
        {"addingDays", Date::addingDays},         {"subtractingDays", Date::subtractingDays},
        {"addingWeeks", Date::addingWeeks},       {"subtractingWeeks", Date::subtractingWeeks},
        {"addingMonths", Date::addingMonths},     {"subtractingMonths", Date::subtractingMonths},
        {"addingYears", Date::addingYears},       {"subtractingYears", Date::subtractingYears},
    };
    return table;
}

// The same scheme for the differences, keyed by unit.
const QHash<QString, Between> &betweens()
{
    static const QHash<QString, Between> table{
        {"seconds", Date::secondsBetween}, {"minutes", Date::minutesBetween}, {"hours", Date::hoursBetween},
        {"days", Date::daysBetween},       {"weeks", Date::weeksBetween},     {"months", Date::monthsBetween},
        {"years", Date::yearsBetween},
    };
    return table;
}

} // namespace

// All expectations are for Berlin time: CET (+1) in winter, CEST (+2) from
// 31 March 2024 02:00 to 27 October 2024 03:00.
class TestDateHelpers : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before the other slots and their data functions, and skips them all if it
    // fails.
    void initTestCase()
    {
        // The variable alone is not enough: tzset makes the C library read it again.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        // A fixed default locale keeps language-dependent text, such as the English weekday names
        // expected below, from varying with the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Proves that the zone took effect, with +2 hours in July and +1 in January. Without this,
        // missing zone data would show up as many confusing failures later.
        QCOMPARE(local("2024-07-01 12:00:00").offsetFromUtc(), 7200);
        QCOMPARE(local("2024-01-01 12:00:00").offsetFromUtc(), 3600);
    }

    void makeDate_data()
    {
        QTest::addColumn<QList<qint64>>("fields");
        QTest::addColumn<QString>("expectedUtc");
        // Fields are year, month, day, hour, minute, second, in that order. Fields outside their
        // usual range carry over into the next larger one.
        auto row = [](const char *name, QList<qint64> f, const char *expected) {
            QTest::newRow(name) << f << QString::fromLatin1(expected);
        };
        row("leap day", {2024, 2, 29, 7, 30, 0}, "2024-02-29T06:30:00Z");
        row("summer time", {2024, 7, 1, 12, 0, 0}, "2024-07-01T10:00:00Z");
        row("month 13 is next January", {2023, 13, 5, 8, 0, 0}, "2024-01-05T07:00:00Z");
        row("month 0 is last December", {2024, 0, 10, 8, 0, 0}, "2023-12-10T07:00:00Z");
        // Month 25 of 2022 is 24 months after January 2022, so 1 January 2024 at 00:00 CET, which
        // is 23:00 UTC the day before.
        row("month 25", {2022, 25, 1, 0, 0, 0}, "2023-12-31T23:00:00Z");
        row("31 April is 1 May", {2024, 4, 31, 9, 15, 0}, "2024-05-01T07:15:00Z");
        // February 2023 has 28 days, so day 30 runs two days over, to 2 March.
        row("30 February", {2023, 2, 30, 12, 0, 0}, "2023-03-02T11:00:00Z");
        // Day 0 is one before 1 March, which is 29 February in a leap year.
        row("day 0 is the month before's last", {2024, 3, 0, 12, 0, 0}, "2024-02-29T11:00:00Z");
        row("hour 24 is next midnight", {2024, 12, 31, 24, 0, 0}, "2024-12-31T23:00:00Z");
        row("minute -1", {2024, 1, 1, 0, -1, 0}, "2023-12-31T22:59:00Z");
        // 3600 seconds after 10:00 is 11:00 CET, or 10:00 UTC.
        row("second 3600", {2024, 1, 1, 10, 0, 3600}, "2024-01-01T10:00:00Z");
        // 02:30 does not exist on the spring change; it moves on by the hour lost.
        row("skipped by spring change", {2024, 3, 31, 2, 30, 0}, "2024-03-31T01:30:00Z");
        row("just after spring change", {2024, 3, 31, 3, 0, 0}, "2024-03-31T01:00:00Z");
        // 02:30 happens twice on the autumn change; the first one counts.
        row("repeated by autumn change", {2024, 10, 27, 2, 30, 0}, "2024-10-27T00:30:00Z");
        // 03:30 comes after the repeated hour and exists once, already in winter time: 03:30 - 1
        // hour = 02:30 UTC.
        row("after autumn change", {2024, 10, 27, 3, 30, 0}, "2024-10-27T02:30:00Z");
        // The extreme values must give an invalid date; if the arithmetic wrapped, they could land
        // on a believable one.
        row("year out of range", {std::numeric_limits<qint64>::max(), 1, 1, 0, 0, 0}, "invalid");
        row("day out of range", {2024, 1, std::numeric_limits<qint64>::min(), 0, 0, 0}, "invalid");
        row("hour overflow", {2024, 1, 1, std::numeric_limits<qint64>::max(), 0, 0}, "invalid");
    }

    void makeDate()
    {
        QFETCH(QList<qint64>, fields);
        QFETCH(QString, expectedUtc);
        // The leading :: is needed because this slot has the same name and would hide the global
        // function.
        const QDateTime d = ::makeDate(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
        QCOMPARE(utc(d), expectedUtc);
    }

    void moving_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("start");
        QTest::addColumn<quint64>("count");
        QTest::addColumn<QString>("expectedUtc");
        // The count is unsigned, as in the helpers, so direction comes from the choice of
        // operation and never from a negative number.
        auto row = [](const char *name, const char *op, const char *start, quint64 count, const char *expected) {
            QTest::newRow(name) << QString::fromLatin1(op) << QString::fromLatin1(start) << count
                                << QString::fromLatin1(expected);
        };
        row("zero days", "subtractingDays", "2024-05-05 10:20:30", 0, "2024-05-05T08:20:30Z");
        // A day keeps the time of day across the change; 24 hours do not.
        row("day over spring change", "addingDays", "2024-03-30 12:00:00", 1, "2024-03-31T10:00:00Z");
        // 12:00 CET is 11:00 UTC and stays 11:00 UTC a day later, which the clock on the wall now
        // shows as 13:00.
        row("24 hours over spring change", "addingHours", "2024-03-30 12:00:00", 24, "2024-03-31T11:00:00Z");
        row("day back over autumn change", "subtractingDays", "2024-10-28 12:00:00", 1, "2024-10-27T11:00:00Z");
        // Lands on 02:30 of 31 March, which is skipped, and so moves on to 03:30 CEST = 01:30 UTC,
        // as makeDate does.
        row("day into skipped hour", "addingDays", "2024-03-30 02:30:00", 1, "2024-03-31T01:30:00Z");
        // From 10:00 UTC to 11:00 UTC: keeping 12:00 on the clock makes this week one hour longer
        // than 168 hours.
        row("week over autumn change", "addingWeeks", "2024-10-20 12:00:00", 1, "2024-10-27T11:00:00Z");
        row("weeks back", "subtractingWeeks", "2024-01-10 08:00:00", 2, "2023-12-27T07:00:00Z");
        // 23:45 and 30 minutes is 00:15 on 2 January in Berlin, which is still 1 January in UTC.
        row("minutes carry into hours", "addingMinutes", "2024-01-01 23:45:00", 30, "2024-01-01T23:15:00Z");
        row("second back over midnight", "subtractingSeconds", "2024-01-01 00:00:00", 1, "2023-12-31T22:59:59Z");
        row("minutes back", "subtractingMinutes", "2024-01-01 00:10:00", 20, "2023-12-31T22:50:00Z");
        // Hours count real time: 04:00 CEST is 02:00 UTC, and two hours earlier is 01:00 CET,
        // three hours back on the clock.
        row("hours back", "subtractingHours", "2024-03-31 04:00:00", 2, "2024-03-31T00:00:00Z");
        // There is no 31 February, so the day is held to the month's last, 29 in 2024, rather than
        // running over into March.
        row("month onto a shorter month", "addingMonths", "2024-01-31 09:00:00", 1, "2024-02-29T08:00:00Z");
        // 14 months from November 2024 are one year and two months, so January 2026.
        row("months carry into years", "addingMonths", "2024-11-15 09:00:00", 14, "2026-01-15T08:00:00Z");
        row("month back", "subtractingMonths", "2024-03-31 09:00:00", 1, "2024-02-29T08:00:00Z");
        row("year from a leap day", "addingYears", "2024-02-29 09:00:00", 1, "2025-02-28T08:00:00Z");
        row("years back", "subtractingYears", "2024-07-01 09:00:00", 4, "2020-07-01T07:00:00Z");
        // 2^63 is one more than a signed 64-bit integer can hold; converted without a check it
        // would turn negative and move the date backwards.
        row("seconds count of 2^63", "addingSeconds", "2024-01-01 00:00:00", quint64(1) << 63, "invalid");
        // Read as signed, this count is -1, and subtracting it would quietly add a day.
        row("largest day count", "subtractingDays", "2024-01-01 00:00:00", std::numeric_limits<quint64>::max(), "invalid");
        // This count fits a signed 64-bit integer, but multiplying it by 60 for seconds does not,
        // so the product needs a check of its own.
        row("largest minute count", "subtractingMinutes", "2024-01-01 00:00:00", (quint64(1) << 63) - 1, "invalid");
        // The low 32 bits of 2^40 are all zero: narrowed to an int the count would be 0 and the
        // start date would come back unchanged.
        row("too many months", "addingMonths", "2024-01-01 00:00:00", quint64(1) << 40, "invalid");
        row("too many years", "subtractingYears", "2024-01-01 00:00:00", quint64(1) << 40, "invalid");
    }

    void moving()
    {
        QFETCH(QString, operation);
        QFETCH(QString, start);
        QFETCH(quint64, count);
        QFETCH(QString, expectedUtc);
        // An unknown name would make value() return an empty std::function, and calling that
        // throws.
        QVERIFY(moves().contains(operation));
        QCOMPARE(utc(moves().value(operation)(local(start), count)), expectedUtc);
        // Runs for every row, whatever its own dates: an invalid start stays invalid under each
        // operation used.
        QCOMPARE(utc(moves().value(operation)(QDateTime(), 1)), QStringLiteral("invalid"));
    }

    // At the ends of the 64-bit millisecond range the local wall time no
    // longer fits; moves from there come back invalid instead of wrapping.
    void movingFromRangeEnds_data()
    {
        QTest::addColumn<qint64>("instant");
        QTest::addColumn<QString>("operation");
        // Every row steps towards the middle of the range, so running past the far end is not what
        // makes the result invalid.
        QTest::newRow("a day after the earliest instant") << std::numeric_limits<qint64>::min() << "addingDays";
        QTest::newRow("a week after the earliest instant") << std::numeric_limits<qint64>::min() << "addingWeeks";
        QTest::newRow("a day before the latest instant") << std::numeric_limits<qint64>::max() << "subtractingDays";
        QTest::newRow("a week before the latest instant") << std::numeric_limits<qint64>::max() << "subtractingWeeks";
    }

    void movingFromRangeEnds()
    {
        QFETCH(qint64, instant);
        QFETCH(QString, operation);
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(instant, Qt::UTC);
        // Both ends are valid as instants in UTC, so an invalid result comes from the move and not
        // from its input.
        QVERIFY(start.isValid());
        QCOMPARE(utc(moves().value(operation)(start, 1)), QStringLiteral("invalid"));
    }

    void fields_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QList<quint64>>("expected");
        // 03:04:05 is just after the spring change, where a wrong offset would show in the hour.
        QTest::newRow("summer time")
            << QDateTime(QDate(2024, 3, 31), QTime(3, 4, 5)) << QList<quint64>{2024, 3, 31, 3, 4, 5};
        // 23:30 UTC is already the next day in Berlin.
        QTest::newRow("local, not UTC") << QDateTime(QDate(2023, 12, 31), QTime(23, 30), Qt::UTC)
                                        << QList<quint64>{2024, 1, 1, 0, 30, 0};
        // Qt counts 44 BC as year -44, while the helper gives the unsigned 44. The odd minutes and
        // seconds are Berlin's local mean time, 53 minutes 28 seconds ahead of UTC, in use before
        // standard time.
        QTest::newRow("year before Christ counts within its era")
            << QDateTime(QDate(-44, 3, 15), QTime(12, 0), Qt::UTC) << QList<quint64>{44, 3, 15, 12, 53, 28};
        // No real date has month or day 0, so the zeros cannot be mistaken for one.
        QTest::newRow("invalid") << QDateTime() << QList<quint64>{0, 0, 0, 0, 0, 0};
    }

    void fields()
    {
        QFETCH(QDateTime, date);
        QFETCH(QList<quint64>, expected);
        const QList<quint64> got{Date::year(date), Date::month(date),  Date::day(date),
                                 Date::hour(date), Date::minute(date), Date::second(date)};
        QCOMPARE(got, expected);
    }

    void shortWeekdayName_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("expected");
        // The expected names have two letters, shorter than the usual three-letter English forms.
        QTest::newRow("Sunday") << local("2024-01-07 12:00:00") << "Su";
        QTest::newRow("Monday") << local("2024-01-08 12:00:00") << "Mo";
        QTest::newRow("Tuesday") << local("2024-01-02 12:00:00") << "Tu";
        QTest::newRow("Thursday") << local("2024-01-04 12:00:00") << "Th";
        QTest::newRow("Saturday") << local("2024-01-06 12:00:00") << "Sa";
        // Still Sunday in UTC, already Monday here.
        QTest::newRow("local day") << local("2024-01-08 00:30:00") << "Mo";
    }

    void shortWeekdayName()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, expected);
        QCOMPARE(Date::shortWeekdayName(date), expected);
    }

    void startOfDay_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("expectedUtc");
        // The result is midnight of the local calendar day, labelled as UTC. It is not the instant
        // of Berlin midnight, which would be 22:00 UTC on 9 June.
        QTest::newRow("morning") << local("2024-06-10 08:00:00") << "2024-06-10T00:00:00Z";
        // The input is 22:30 UTC on 31 March, so the result even lies after it; taking the day
        // from UTC would give 31 March.
        QTest::newRow("local day is ahead of UTC") << local("2024-04-01 00:30:00") << "2024-04-01T00:00:00Z";
        QTest::newRow("late evening") << local("2024-03-31 23:30:00") << "2024-03-31T00:00:00Z";
        QTest::newRow("invalid") << QDateTime() << "invalid";
    }

    void startOfDay()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, expectedUtc);
        const QDateTime d = Date::startOfDay(date);
        QCOMPARE(utc(d), expectedUtc);
        // Text from utc() looks the same for a local date at the same instant, so the time spec is
        // checked separately. An invalid result has none worth checking.
        if (d.isValid())
            QCOMPARE(d.timeSpec(), Qt::UTC);
    }

    void between_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<qint64>("expected");
        // The result is positive when the second date is later. Incomplete units are dropped
        // towards zero in both directions.
        auto row = [](const char *name, const char *unit, const char *a, const char *b, qint64 expected) {
            QTest::newRow(name) << QString::fromLatin1(unit) << QString::fromLatin1(a) << QString::fromLatin1(b)
                                << expected;
        };
        // Midnight passes, but only two hours do, so a change of calendar date is not a day.
        row("two hours over midnight", "days", "2024-05-01 23:00:00", "2024-05-02 01:00:00", 0);
        // Only 23 hours long, yet a full day, because the clock shows the same time again; the
        // next row counts the same span in hours.
        row("short day over spring change", "days", "2024-03-30 12:00:00", "2024-03-31 12:00:00", 1);
        row("its hours", "hours", "2024-03-30 12:00:00", "2024-03-31 12:00:00", 23);
        // One second short of two days back, so -1; rounding downwards would give -2.
        row("days backwards", "days", "2024-03-31 12:00:00", "2024-03-29 12:00:01", -1);
        row("seconds are whole", "seconds", "2024-01-01 00:00:00", "2024-01-01 00:01:01", 61);
        row("seconds backwards", "seconds", "2024-01-01 00:01:01", "2024-01-01 00:00:00", -61);
        // 119 seconds hold one whole minute.
        row("minutes", "minutes", "2024-01-01 00:00:30", "2024-01-01 00:02:29", 1);
        row("weeks, one day short", "weeks", "2024-01-01 00:00:00", "2024-01-14 23:59:59", 1);
        row("weeks", "weeks", "2024-01-01 00:00:00", "2024-01-15 00:00:00", 2);
        // One month after 31 January is held to 29 February, so reaching that day at the same time
        // completes the month; the 28th in the next row does not.
        row("month onto a shorter month", "months", "2024-01-31 10:00:00", "2024-02-29 10:00:00", 1);
        row("not yet a month", "months", "2024-01-31 10:00:00", "2024-02-28 10:00:00", 0);
        // Three months and one second back, and the extra second does not make it four.
        row("months backwards", "months", "2024-05-15 10:00:00", "2024-02-15 09:59:59", -3);
        row("months over years", "months", "2022-11-15 10:00:00", "2024-02-15 10:00:00", 15);
        // A year after 29 February is held to 28 February, in agreement with addingYears.
        row("year from a leap day", "years", "2024-02-29 10:00:00", "2025-02-28 10:00:00", 1);
        row("a day short of a year", "years", "2024-06-01 10:00:00", "2025-05-31 10:00:00", 0);
        row("years backwards", "years", "2025-06-01 10:00:00", "2020-06-01 10:00:00", -5);
    }

    void between()
    {
        QFETCH(QString, unit);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(qint64, expected);
        QVERIFY(betweens().contains(unit));
        QCOMPARE(betweens().value(unit)(local(first), local(second)), expected);
        // An invalid first date gives 0 for every unit, the same value as two equal dates, so a
        // caller cannot tell the two apart from the result.
        QCOMPARE(betweens().value(unit)(QDateTime(), local(second)), qint64(0));
    }
};

TEMPELO_TEST_MAIN(TestDateHelpers)

} // namespace tst_DateHelpers

#include "tst_DateHelpers.moc"
