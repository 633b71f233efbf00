#include "TestMain.h"

#include "clocks/face/FaceTime.h"
#include "platform/Clock.h"

#include <ctime>
#include <limits>

namespace {
constexpr std::int64_t kDay = 86400LL * 1'000'000'000LL;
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
        tzset();
    }

    void nextMidnight_data()
    {
        QTest::addColumn<qint64>("local");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("epoch") << qint64(0) << qint64(kDay);
        QTest::newRow("just before epoch") << qint64(-1) << qint64(0);
        QTest::newRow("a day before epoch") << qint64(-kDay) << qint64(0);
        QTest::newRow("noon") << qint64(kDay / 2) << qint64(kDay);
        QTest::newRow("last day of the range") << qint64(kMax - 1) << qint64(kMax);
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
        if (wall > 0 && wall < kMax / 2) {
            const std::int64_t offsetNs = std::int64_t(Clock::toLocal(wall).offsetFromUtc()) * 1'000'000'000LL;
            QCOMPARE(after - before, std::int64_t(1'000'000'000));
            QCOMPARE(before, wall + offsetNs);
        }
    }
};

TEMPELO_TEST_MAIN(TestFaceTime)
#include "tst_FaceTime.moc"
