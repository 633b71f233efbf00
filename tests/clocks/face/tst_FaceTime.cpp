/*
 * Checks how FaceTime turns the installed clock into local nanoseconds, finds the next midnight
 * and names the date. A test installs a FakeClock through Clock::setCurrent(), reads a FaceTime,
 * and then moves or resets the clock to see what the readings do. The installed clock is shared by
 * the whole process and is a local of the test, so it must be uninstalled before that local is
 * gone.
 */
#include "TestMain.h"

#include "clocks/face/FaceTime.h"
#include "platform/Clock.h"

#include <ctime>
#include <limits>

namespace tst_FaceTime {

namespace {
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
} // namespace

class TestFaceTime : public QObject
{
    Q_OBJECT
private slots:
    // A zone away from UTC, so the offset itself can push a reading past the range.
    void initTestCase()
    {
        qputenv("TZ", "Europe/Berlin");
        // Setting the variable alone changes only the environment; this makes the C library take
        // up the new zone.
        tzset();
    }

    void nextMidnight_data()
    {
        QTest::addColumn<qint64>("local");
        QTest::addColumn<qint64>("expected");
        // Midnight itself counts as the start of its day, so the result is always later than the
        // input here: 0 gives a full day, not 0.
        QTest::newRow("epoch") << qint64(0) << qint64(kDay);
        QTest::newRow("just before epoch") << qint64(-1) << qint64(0);
        QTest::newRow("a day before epoch") << qint64(-kDay) << qint64(0);
        QTest::newRow("noon") << qint64(kDay / 2) << qint64(kDay);
        // The true next midnight no longer fits in 64 bits, so the end of the range stands in for
        // it.
        QTest::newRow("last day of the range") << qint64(kMax - 1) << qint64(kMax);
        // Division truncates toward zero: kMin / kDay is -106751, and that many days is the first
        // midnight inside the range. Rounding down to -106752 would overflow.
        QTest::newRow("first day of the range") << qint64(kMin) << qint64((kMin / kDay) * kDay);
    }
    void nextMidnight()
    {
        QFETCH(qint64, local);
        QFETCH(qint64, expected);
        QCOMPARE(FaceTime::nextMidnight(local), expected);
    }

    void followsTheInstalledClockAndStaysSaneAtTheRangeEnds_data()
    {
        QTest::addColumn<qint64>("wall");
        QTest::newRow("ordinary day") << qint64(1'741'169'295LL * 1'000'000'000LL);
        // Two seconds from the end leaves room for the one-second advance below, but not for
        // Berlin's offset of an hour or more.
        QTest::newRow("range end") << qint64(kMax - 2'000'000'000LL);
        QTest::newRow("range start") << qint64(kMin + 2'000'000'000LL);
    }
    void followsTheInstalledClockAndStaysSaneAtTheRangeEnds()
    {
        QFETCH(qint64, wall);
        FakeClock clock(wall);
        Clock::setCurrent(&clock);
        FaceTime time;
        const std::int64_t before = time.now();
        clock.advance(std::chrono::seconds(1));
        const std::int64_t after = time.now();
        QVERIFY(after >= before);
        QVERIFY(time.millisecondsUntil(FaceTime::nextMidnight(after)) >= 0);
        Clock::setCurrent(nullptr);
        // Only the ordinary row passes this. At the range ends the reading may be held back, so
        // exact sums hold just here: in March the offset is 3600 s, and the face reads the wall
        // time plus that.
        if (wall > 0 && wall < kMax / 2) {
            const std::int64_t offsetNs = std::int64_t(Clock::toLocal(wall).offsetFromUtc()) * 1'000'000'000LL;
            QCOMPARE(after - before, std::int64_t(1'000'000'000));
            QCOMPARE(before, wall + offsetNs);
        }
    }

    // The time of day, and where the next midnight falls, come out right in
    // any year 1-9999, in winter and in summer time.
    void readsAnyYear_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<int>("nanoseconds");
        // Gives whole seconds; the nanoseconds travel in their own column because QDateTime
        // resolves only milliseconds.
        const auto local = [](int y, int mo, int d, int h, int mi, int s) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
        };
        QTest::newRow("year 1") << local(1, 1, 1, 0, 0, 0) << 0;
        QTest::newRow("year 1600, summer") << local(1600, 7, 4, 13, 14, 15) << 7;
        QTest::newRow("ordinary") << local(2025, 3, 5, 10, 8, 15) << 250'000'000;
        QTest::newRow("year 2300, summer") << local(2300, 7, 1, 9, 15, 0) << 1;
        QTest::newRow("leap day of 4000, winter") << local(4000, 2, 29, 4, 0, 59) << 0;
        QTest::newRow("last second of 9999") << local(9999, 12, 31, 23, 59, 59) << 500'000'000;
    }
    void readsAnyYear()
    {
        QFETCH(QDateTime, when);
        QFETCH(int, nanoseconds);
        FakeClock clock(when, nanoseconds);
        Clock::setCurrent(&clock);
        FaceTime time;
        const std::int64_t now = time.now();
        // Uninstalled before the first check, since a failing QCOMPARE returns from the function
        // at once.
        Clock::setCurrent(nullptr);
        const std::int64_t ofDay = std::int64_t(when.time().msecsSinceStartOfDay()) * 1'000'000 + nanoseconds;
        // The remainder of a negative number is negative in C++, so a day is added and the
        // remainder taken again: -1 becomes kDay - 1.
        QCOMPARE(((now % kDay) + kDay) % kDay, ofDay);
        // At 10:08:15.25, 36495.25 s of the day are gone and 49904.75 s remain. At midnight a
        // whole day remains.
        QCOMPARE(FaceTime::nextMidnight(now) - now, kDay - ofDay);
        // Nanoseconds in 64 bits reach only some 292 years either side of 1970, so the date is
        // asked of the same FaceTime that gave the reading.
        QCOMPARE(time.date(now), when.date());
        QCOMPARE(time.date(FaceTime::nextMidnight(now)), when.date().addDays(1));
    }

    // One face time through clock settings centuries apart: each refresh
    // reads the new time right, and time runs on evenly between them.
    void followsClockSetAcrossCenturies()
    {
        FakeClock clock;
        Clock::setCurrent(&clock);
        FaceTime time;
        for (const QDateTime &when : {QDateTime(QDate(2025, 3, 5), QTime(10, 8, 15)),
                                      QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)),
                                      QDateTime(QDate(2210, 1, 1), QTime(6, 0)),
                                      QDateTime(QDate(1, 1, 1), QTime(0, 0, 1)),
                                      QDateTime(QDate(2025, 3, 5), QTime(10, 8, 15))}) {
            // The order matters: set the clock, refresh, then read. The advance below needs no
            // refresh, as now() follows running time by itself.
            clock.setWall(when);
            time.refresh();
            const std::int64_t now = time.now();
            QCOMPARE(time.date(now), when.date());
            QCOMPARE(((now % kDay) + kDay) % kDay, std::int64_t(when.time().msecsSinceStartOfDay()) * 1'000'000);
            clock.advance(std::chrono::hours(1));
            QCOMPARE(time.now() - now, std::int64_t(3600) * 1'000'000'000);
        }
        Clock::setCurrent(nullptr);
    }
};

TEMPELO_TEST_MAIN(TestFaceTime)

} // namespace tst_FaceTime

#include "tst_FaceTime.moc"
