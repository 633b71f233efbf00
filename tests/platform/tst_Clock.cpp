#include "TestMain.h"

#include "platform/Clock.h"

#include <limits>

namespace tst_Clock {

class TestClock : public QObject
{
    Q_OBJECT

private slots:
    // A zone away from UTC, with summer time.
    void initTestCase()
    {
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    // The part below the second counts up from the second before the reading,
    // also before 1970 and at both ends of the range.
    void nanosecondOfSecond_data()
    {
        QTest::addColumn<qint64>("wallNs");
        QTest::addColumn<int>("expected");
        QTest::newRow("epoch") << qint64(0) << 0;
        QTest::newRow("just after") << qint64(1'000'000'001) << 1;
        QTest::newRow("just before epoch") << qint64(-1) << 999'999'999;
        QTest::newRow("whole second before") << qint64(-1'000'000'000) << 0;
        QTest::newRow("latest reading") << std::numeric_limits<qint64>::max() << 854'775'807;
        QTest::newRow("earliest reading") << std::numeric_limits<qint64>::min() << 145'224'192;
    }
    void nanosecondOfSecond()
    {
        QFETCH(qint64, wallNs);
        QFETCH(int, expected);
        QCOMPARE(Clock::nanosecondOfSecond(wallNs), expected);
    }

    // A fake clock keeps the milliseconds of the time it is set to. As 64-bit
    // nanoseconds, a date outside their range holds at the nearest end
    // instead of wrapping round.
    void fakeClockDates_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<int>("nanoseconds");
        QTest::addColumn<qint64>("expected");
        const auto utc = [](int y, int mo, int d) { return QDateTime(QDate(y, mo, d), QTime(0, 0), Qt::UTC); };
        QTest::newRow("epoch") << utc(1970, 1, 1) << 5 << qint64(5);
        QTest::newRow("before epoch") << utc(1969, 12, 31) << 0 << qint64(-86'400'000'000'000);
        QTest::newRow("milliseconds of the time kept")
            << QDateTime::fromMSecsSinceEpoch(1'500, Qt::UTC) << 5 << qint64(1'500'000'005);
        QTest::newRow("year 3000") << utc(3000, 1, 1) << 0 << std::numeric_limits<qint64>::max();
        QTest::newRow("year 1500") << utc(1500, 1, 1) << 0 << std::numeric_limits<qint64>::min();
        QTest::newRow("last second, nanoseconds over")
            << QDateTime::fromSecsSinceEpoch(9'223'372'036, Qt::UTC) << 999'999'999
            << std::numeric_limits<qint64>::max();
    }
    void fakeClockDates()
    {
        QFETCH(QDateTime, when);
        QFETCH(int, nanoseconds);
        QFETCH(qint64, expected);
        const FakeClock clock(when, nanoseconds);
        QCOMPARE(clock.wallNanoseconds(), expected);
    }

    // Local readings of any year 1-9999 come back as set, to the millisecond,
    // and a second later is a second later, also into the year 10000.
    void readsAnyYear_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<int>("nanoseconds");
        const auto local = [](int y, int mo, int d, int h, int mi, int s) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
        };
        QTest::newRow("year 1") << local(1, 1, 1, 0, 0, 0) << 0;
        QTest::newRow("year 1500") << local(1500, 6, 15, 12, 30, 45) << 250'000'000;
        QTest::newRow("ordinary") << local(2025, 3, 5, 10, 8, 15) << 999'999'999;
        QTest::newRow("year 2300") << local(2300, 7, 1, 9, 15, 0) << 1;
        QTest::newRow("last second of 9999") << local(9999, 12, 31, 23, 59, 59) << 500'000'000;
    }
    void readsAnyYear()
    {
        QFETCH(QDateTime, when);
        QFETCH(int, nanoseconds);
        FakeClock clock(when, nanoseconds);
        QCOMPARE(clock.nowLocal(), when.addMSecs(nanoseconds / 1'000'000));
        QCOMPARE(clock.wallTime(), (Clock::WallTime{when.toSecsSinceEpoch(), nanoseconds}));
        clock.advance(std::chrono::seconds(1));
        QCOMPARE(clock.nowLocal(), when.addMSecs(1000 + nanoseconds / 1'000'000));
        // Back across the second: the nanoseconds borrow from it.
        clock.advance(std::chrono::nanoseconds(-1'000'000'001));
        const Clock::WallTime before = nanoseconds == 0 ? Clock::WallTime{when.toSecsSinceEpoch() - 1, 999'999'999}
                                                        : Clock::WallTime{when.toSecsSinceEpoch(), nanoseconds - 1};
        QCOMPARE(clock.wallTime(), before);
    }
};

TEMPELO_TEST_MAIN(TestClock)

} // namespace tst_Clock

#include "tst_Clock.moc"
