#include "TestMain.h"

#include "clocks/face/FaceTime.h"
#include "clocks/fantasy/FantasyRevolution.h"
#include "clocks/fantasy/FantasyVariant.h"
#include "core/ClockNotifications.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"

#include <QDateTime>

namespace tst_FantasyRevolution {

namespace {

// Counts the posts of one notification while it lives.
class PostCounter : public QObject
{
public:
    explicit PostCounter(QLatin1String name)
    {
        NotificationCenter::defaultCenter().addObserver(this, QString(name), [this](const Notification &) { ++count; });
    }
    ~PostCounter() override { NotificationCenter::defaultCenter().removeObserver(this); }
    int count = 0;
};
} // namespace

class TestFantasyRevolution : public QObject
{
    Q_OBJECT
    FakeClock m_clock;

private slots:
    void init()
    {
        m_clock.setWall(QDateTime(QDate(2025, 3, 5), QTime(10, 15, 30)), 510'000'000);
        Clock::setCurrent(&m_clock);
    }
    void cleanup() { Clock::setCurrent(nullptr); }

    // A revolution runs to the end of the minute on the 1.02e9 time base.
    void lastsTheRestOfTheMinute()
    {
        FaceTime time;
        FantasyRevolution revolution(FantasyVariant::minutes(), &time, nullptr);
        const std::int64_t now = time.now();
        revolution.start(now);
        QVERIFY(revolution.isRunning());
        QVERIFY(qAbs(double(revolution.endNs() - now) / kSecond - 29.5) < 1e-8);
    }

    // Replacing a revolution ends it unfinished and starts nothing more; only
    // a finished one starts the next, from a fresh reading of the clock.
    void replacedRevolutionFinishesFalse_data()
    {
        QTest::addColumn<bool>("seconds");
        QTest::newRow("fantasy minutes") << false;
        QTest::newRow("fantasy seconds") << true;
    }
    void replacedRevolutionFinishesFalse()
    {
        QFETCH(bool, seconds);
        FaceTime time;
        FantasyRevolution revolution(seconds ? FantasyVariant::seconds() : FantasyVariant::minutes(), &time, nullptr);
        QList<bool> ends;
        int starts = 0;
        connect(&revolution, &FantasyRevolution::ended, this, [&](bool finished) { ends << finished; });
        connect(&revolution, &FantasyRevolution::started, this, [&] { ++starts; });

        revolution.start(time.now());
        m_clock.advance(std::chrono::seconds(3)); // the clock was set, say
        time.refresh();
        revolution.start(time.now());
        QCOMPARE(ends, QList<bool>{false});
        QCOMPARE(starts, 2);

        m_clock.advance(std::chrono::milliseconds(26'600));
        time.refresh();
        revolution.finish();
        QCOMPARE(ends, (QList<bool>{false, true}));
        QCOMPARE(starts, 3);
        QVERIFY(revolution.isRunning());
        // The next one starts in the new minute and lasts (almost) all of it.
        QVERIFY(double(revolution.endNs() - revolution.startNs()) / kSecond > 59.8);

        revolution.stop();
        revolution.finish(); // a stopped chain does nothing, even if its timer was due
        QCOMPARE(starts, 3);
        QCOMPARE(ends.size(), 2);
    }

    // Fantasy Minutes: every start asks for the date, every end (finished or
    // not) for the hours dial. Fantasy Seconds: every end asks for the date,
    // a finished one also for the hours frame.
    void chainPosts_data()
    {
        QTest::addColumn<bool>("seconds");
        QTest::addColumn<QList<int>>("dateCounts");  // after start, replace, finish
        QTest::addColumn<QList<int>>("hoursCounts");
        QTest::newRow("fantasy minutes") << false << QList<int>{1, 2, 3} << QList<int>{0, 1, 2};
        QTest::newRow("fantasy seconds") << true << QList<int>{0, 1, 2} << QList<int>{0, 0, 1};
    }
    void chainPosts()
    {
        QFETCH(bool, seconds);
        QFETCH(QList<int>, dateCounts);
        QFETCH(QList<int>, hoursCounts);
        const FantasyVariant &v = seconds ? FantasyVariant::seconds() : FantasyVariant::minutes();
        PostCounter date(v.dateRedraw), hours(v.hoursRedraw);
        FaceTime time;
        FantasyRevolution revolution(v, &time, nullptr);
        revolution.start(time.now());
        QCOMPARE(date.count, dateCounts[0]);
        QCOMPARE(hours.count, hoursCounts[0]);
        revolution.start(time.now());
        QCOMPARE(date.count, dateCounts[1]);
        QCOMPARE(hours.count, hoursCounts[1]);
        m_clock.advance(std::chrono::seconds(30));
        time.refresh();
        revolution.finish();
        QCOMPARE(date.count, dateCounts[2]);
        QCOMPARE(hours.count, hoursCounts[2]);
    }
};

TEMPELO_TEST_MAIN(TestFantasyRevolution)

} // namespace tst_FantasyRevolution

#include "tst_FantasyRevolution.moc"
