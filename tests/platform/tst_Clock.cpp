#include "TestMain.h"

#include "platform/Clock.h"

#include <limits>

class TestClock : public QObject
{
    Q_OBJECT

private slots:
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

    // A fake clock set to a date outside the 64-bit nanosecond range holds at
    // the nearest end instead of wrapping round.
    void fakeClockDates_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<int>("nanoseconds");
        QTest::addColumn<qint64>("expected");
        const auto utc = [](int y, int mo, int d) { return QDateTime(QDate(y, mo, d), QTime(0, 0), Qt::UTC); };
        QTest::newRow("epoch") << utc(1970, 1, 1) << 5 << qint64(5);
        QTest::newRow("before epoch") << utc(1969, 12, 31) << 0 << qint64(-86'400'000'000'000);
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
};

TEMPELO_TEST_MAIN(TestClock)
#include "tst_Clock.moc"
