/*
 * Checks the texts and numbers computed for local time, UTC and named zones, at instants that each
 * case sets on one shared fake clock. The functions under test are static and read the current
 * clock, so init() puts the fake one in place before a case sets the instant, and cleanup() takes
 * it away. Zone and locale of the process are fixed once, before the first case. Most cases are
 * tables whose rows give an input and its expected text, including unknown and empty zone names.
 */
#include "TestMain.h"

#include "platform/Clock.h"
#include "worldclock/UtcTimeNow.h"
#include "worldclock/ZoneTimeArithmetic.h"

#include <ctime>
#include <limits>

namespace tst_ZoneTimeArithmetic {

// "9:5" in failure messages, found by argument-dependent lookup.
char *toString(const ZoneTimeArithmetic::HourAndMinute &t)
{
    // The test library frees the returned text with delete[], so it has to come from qstrdup(),
    // which copies it out of the temporary byte array. The numbers are not padded.
    return qstrdup(QByteArray::number(t.hour).append(':').append(QByteArray::number(t.minute)).constData());
}

// Time-zone texts against a fixed clock, a machine in Tokyo (UTC+9, no
// summer time, so "local" and "UTC" never agree by accident) and US English.
class TestZoneTimeArithmetic : public QObject
{
    Q_OBJECT

    FakeClock m_clock;

    // Takes the fields in UTC, whatever the machine's zone. The local time under test is then nine
    // hours later: setUtc(2024, 6, 15, 0, 5, 7) is 09:05:07 in Tokyo.
    void setUtc(int year, int month, int day, int hour, int minute, int second = 0)
    {
        m_clock.setWall(QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc()));
    }

private slots:
    void initTestCase()
    {
        // Set before any case reads local time, and followed by tzset() so that the C library
        // takes up the new value.
        qputenv("TZ", "Asia/Tokyo");
        tzset();
        // Day and month names such as "Sat" and "June" depend on the locale, so the machine's own
        // setting must not decide them.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void init() { Clock::setCurrent(&m_clock); }
    void cleanup() { Clock::setCurrent(nullptr); }

    // Every spelling of a zone the system knows resolves, whatever its case;
    // the fresh clock record's "utc" is UTC.
    void zoneNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("expected"); // empty: unknown
        QTest::newRow("exact") << "Europe/Bucharest" << QByteArray("Europe/Bucharest");
        QTest::newRow("lower case") << "europe/bucharest" << QByteArray("Europe/Bucharest");
        QTest::newRow("upper case") << "ASIA/KATHMANDU" << QByteArray("Asia/Kathmandu");
        QTest::newRow("fresh record's utc") << "utc" << QByteArray("UTC");
        QTest::newRow("unknown") << "Mars/Olympus_Mons" << QByteArray();
        QTest::newRow("empty") << "" << QByteArray();
        // A name that climbs out of a directory has to be refused like any unknown zone.
        QTest::newRow("path") << "../../etc/passwd" << QByteArray();
    }
    void zoneNames()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, expected);
        const std::optional<QTimeZone> zone = ZoneTimeArithmetic::timeZoneNamed(name);
        // An empty expected value stands for "no zone", so the two sides must agree on whether one
        // was found before its details are looked at.
        QCOMPARE(zone.has_value(), !expected.isEmpty());
        if (zone) {
            QVERIFY(zone->isValid());
            // UTC is recognised by its offset of 0, leaving its id open. For other zones the id
            // must be in the system's own spelling, whatever case was asked for.
            if (expected == "UTC")
                QCOMPARE(zone->offsetFromUtc(m_clock.nowLocal()), 0);
            else
                QCOMPARE(zone->id(), expected);
        }
    }

    // Local fields and texts, and the UTC ones of the same instant: 09:05:07
    // in Tokyo is 00:05:07 UTC.
    void localAndUtcTexts()
    {
        setUtc(2024, 6, 15, 0, 5, 7);
        QCOMPARE(ZoneTimeArithmetic::hour(), 9);
        QCOMPARE(ZoneTimeArithmetic::minute(), 5);
        QCOMPARE(ZoneTimeArithmetic::intSecond(), 7);
        // The same second as a number is 7 and as text "07". The local text below sets it apart
        // with a blank, "09:05 07", while the UTC text uses a colon.
        QCOMPARE(ZoneTimeArithmetic::second(), QStringLiteral("07"));
        QCOMPARE(ZoneTimeArithmetic::timeAsString(), QStringLiteral("09:05"));
        QCOMPARE(ZoneTimeArithmetic::timeWithSecondsAsString(), QStringLiteral("09:05 07"));
        QCOMPARE(ZoneTimeArithmetic::dayNameAndInt(), QStringLiteral("Sat 15"));
        QCOMPARE(ZoneTimeArithmetic::monthDayInt(), 15);
        QCOMPARE(ZoneTimeArithmetic::monthString(), QStringLiteral("June"));
        QCOMPARE(ZoneTimeArithmetic::year(), 2024);

        QCOMPARE(UtcTimeNow::hour(), 0);
        QCOMPARE(UtcTimeNow::minute(), 5);
        QCOMPARE(UtcTimeNow::second(), 7);
        QCOMPARE(UtcTimeNow::timeWithSecondsAsString(), QStringLiteral("00:05:07"));

        // Now it is 18:05:07 in Tokyo, so a UTC text made from local fields would show 18 and not
        // 09.
        setUtc(2024, 6, 15, 9, 5, 7);
        QCOMPARE(UtcTimeNow::timeWithSecondsAsString(), QStringLiteral("09:05:07"));
    }

    // The faces take the year from local time: New Year comes to Tokyo nine
    // hours before UTC. Before 1970 the UTC fields still count forwards.
    void yearAndDayBoundaries()
    {
        // 20:00 UTC is 05:00 on 1 January in Tokyo, so year, month and day all move on while the
        // UTC hour stays 20.
        setUtc(2024, 12, 31, 20, 0);
        QCOMPARE(ZoneTimeArithmetic::year(), 2025);
        QCOMPARE(ZoneTimeArithmetic::monthDayInt(), 1);
        QCOMPARE(ZoneTimeArithmetic::monthString(), QStringLiteral("January"));
        QCOMPARE(UtcTimeNow::hour(), 20);

        // Two seconds before the epoch, so the count of seconds is -2. Within the day that has to
        // become 86398, or 23:59:58; a plain remainder would be negative. In Tokyo it is already
        // 08:59:58 on 1 January 1970.
        setUtc(1969, 12, 31, 23, 59, 58);
        QCOMPARE(UtcTimeNow::timeWithSecondsAsString(), QStringLiteral("23:59:58"));
        QCOMPARE(ZoneTimeArithmetic::year(), 1970);
    }

    // A clock beyond the calendar's range reads as zeros, not as garbage.
    void clockOutsideTheCalendar()
    {
        // The largest 64-bit number of seconds lies far beyond any date. Kathmandu still gives
        // "00:00" and not "05:45", so no offset is added to the zeros.
        m_clock.setWallTime({std::numeric_limits<std::int64_t>::max(), 0});
        QCOMPARE(ZoneTimeArithmetic::year(), 0);
        QCOMPARE(ZoneTimeArithmetic::hour(), 0);
        QCOMPARE(ZoneTimeArithmetic::zoneHourAndMinute(QStringLiteral("UTC")), (ZoneTimeArithmetic::HourAndMinute{0, 0}));
        QCOMPARE(ZoneTimeArithmetic::timeAsStringForTimeZoneIdentifier(QStringLiteral("Asia/Kathmandu")), QStringLiteral("00:00"));
    }

    void differenceTexts_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0 << "00:00 difference";
        // The singular "hour" belongs to exactly 3600 seconds either way. 3659 prints the same
        // 01:00 but says "hours", so the choice goes by the seconds and not by the text shown.
        QTest::newRow("3600") << 3600 << "is 01:00 hour ahead of";
        QTest::newRow("-3600") << -3600 << "is 01:00 hour behind of";
        // The blank at the end is part of the expected text: the plural form for "ahead" has it,
        // the one for "behind" does not.
        QTest::newRow("5400, trailing blank") << 5400 << "is 01:30 hours ahead of ";
        QTest::newRow("-19800") << -19800 << "is 05:30 hours behind of";
        QTest::newRow("1800") << 1800 << "is 00:30 hours ahead of ";
        QTest::newRow("seconds dropped") << 3659 << "is 01:00 hours ahead of ";
        QTest::newRow("26 hours") << 93600 << "is 26:00 hours ahead of ";
        // The magnitude of this value does not fit an int, so it cannot simply be negated as one.
        // 2147483648 seconds are 596523 hours and 848 seconds, which leaves 14 whole minutes.
        QTest::newRow("most negative") << std::numeric_limits<int>::min() << "is 596523:14 hours behind of";
    }
    void differenceTexts()
    {
        QFETCH(int, seconds);
        QTEST(ZoneTimeArithmetic::secondsToHoursMinutesWithSeconds(seconds), "expected");
    }

    // Offsets now, summer time included; an unknown zone counts as the
    // machine's (Tokyo, +9 h), the zone its time is shown in.
    void differences_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("expected");
        const QDateTime winter(QDate(2025, 1, 15), QTime(12, 0), QTimeZone::utc());
        const QDateTime summer(QDate(2025, 7, 15), QTime(12, 0), QTimeZone::utc());
        // The result is the first offset minus the second: 0 - 3600 = -3600, negative when the
        // first zone is behind.
        QTest::newRow("0 vs +1 h") << winter << "UTC" << "Europe/Paris" << -3600;
        QTest::newRow("+1 h vs 0") << winter << "Europe/Paris" << "UTC" << 3600;
        QTest::newRow("same offset") << winter << "Europe/Paris" << "Africa/Lagos" << 0;
        // The same pair as the row above, half a year later: Paris is at +2 h then and Lagos stays
        // at +1 h, which gives 3600.
        QTest::newRow("summer time") << summer << "Europe/Paris" << "Africa/Lagos" << 3600;
        QTest::newRow("fresh record") << winter << "utc" << "Asia/Kathmandu" << -20700;
        // Offsets are subtracted as they stand and not brought into half a day: +14 h less -9:30 h
        // is 23:30 h, or 84600 seconds.
        QTest::newRow("across the date line") << winter << "Pacific/Kiritimati" << "Pacific/Marquesas" << 84600;
        QTest::newRow("unknown first") << winter << "Nowhere/Land" << "UTC" << 32400;
        QTest::newRow("unknown both") << winter << "Nowhere/Land" << "" << 0;
    }
    void differences()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, first);
        QFETCH(QString, second);
        // The offsets are those in force at the current instant, so the clock has to be set before
        // the call.
        m_clock.setWall(now);
        QTEST(ZoneTimeArithmetic::differenceInSecondsForTimezone1(first, second), "expected");
    }

    void offsetTexts_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("expected");
        const QDateTime winter(QDate(2025, 1, 15), QTime(12, 0), QTimeZone::utc());
        const QDateTime summer(QDate(2025, 7, 15), QTime(12, 0), QTimeZone::utc());
        QTest::newRow("+05:45") << winter << "Asia/Kathmandu" << "+05:45";
        QTest::newRow("-09:30") << winter << "Pacific/Marquesas" << "-09:30";
        QTest::newRow("+00:00") << winter << "UTC" << "+00:00";
        QTest::newRow("fresh record") << winter << "utc" << "+00:00";
        QTest::newRow("+05:30") << winter << "Asia/Kolkata" << "+05:30";
        QTest::newRow("-03:00") << winter << "America/Argentina/Buenos_Aires" << "-03:00";
        QTest::newRow("London in winter") << winter << "Europe/London" << "+00:00";
        QTest::newRow("London in summer") << summer << "Europe/London" << "+01:00";
        QTest::newRow("any case") << summer << "europe/bucharest" << "+03:00";
        // Without a sign, unlike the "+00:00" of a real zone at UTC, so the two can be told apart.
        // Here an unknown name does not fall back to the machine's zone, which would give
        // "+09:00".
        QTest::newRow("unknown") << winter << "Mars/Olympus_Mons" << "00:00";
        QTest::newRow("empty") << winter << "" << "00:00";
    }
    void offsetTexts()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, zone);
        m_clock.setWall(now);
        QTEST(ZoneTimeArithmetic::gmtDecaleAsStringForTimeZoneID(zone), "expected");
    }

    // Time and date in a zone at 2024-06-15 20:05:30 UTC; an unknown zone
    // shows the machine's time (Tokyo, 05:05 on the 16th) and no date.
    void timeAndDateInZone_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("date");
        QTest::newRow("UTC") << "UTC" << 20 << 5 << "15-Jun-2024";
        QTest::newRow("fresh record") << "utc" << 20 << 5 << "15-Jun-2024";
        // 20:05 plus 5:45 passes midnight and becomes 01:50, so the date has to move on to the
        // 16th with it.
        QTest::newRow("+05:45") << "Asia/Kathmandu" << 1 << 50 << "16-Jun-2024";
        QTest::newRow("-09:30") << "Pacific/Marquesas" << 10 << 35 << "15-Jun-2024";
        QTest::newRow("+14, a day ahead") << "Pacific/Kiritimati" << 10 << 5 << "16-Jun-2024";
        QTest::newRow("summer time, any case") << "europe/bucharest" << 23 << 5 << "15-Jun-2024";
        // Hour and minute come from Tokyo, 20:05 plus nine hours, while the date is a fixed text
        // with colons in place of the usual dashes.
        QTest::newRow("unknown") << "Mars/Olympus_Mons" << 5 << 5 << "00:00:0000";
    }
    void timeAndDateInZone()
    {
        QFETCH(QString, zone);
        QFETCH(int, hour);
        QFETCH(int, minute);
        // The 30 seconds must be dropped and not rounded up, or every minute in the table would be
        // one higher.
        setUtc(2024, 6, 15, 20, 5, 30);
        QCOMPARE(ZoneTimeArithmetic::zoneHourAndMinute(zone), (ZoneTimeArithmetic::HourAndMinute{hour, minute}));
        // The expected text is built from the same two numbers, each padded to two digits: 1 and
        // 50 become "01:50".
        QCOMPARE(ZoneTimeArithmetic::timeAsStringForTimeZoneIdentifier(zone),
                 QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0')));
        QTEST(ZoneTimeArithmetic::dateAsStringFromTimeZoneID(zone), "date");
    }
};

TEMPELO_TEST_MAIN(TestZoneTimeArithmetic)

} // namespace tst_ZoneTimeArithmetic

#include "tst_ZoneTimeArithmetic.moc"
