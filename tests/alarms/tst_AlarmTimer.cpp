#include "TestMain.h"

#include "AlarmFixtures.h"
#include "alarms/AlarmTimer.h"

namespace tst_AlarmTimer {

using namespace alarm_test;

class TestAlarmTimer : public QObject
{
    Q_OBJECT

private slots:
    // Long waits are cut into capped coarse legs that stop short of the due
    // moment; the last leg is precise.
    void legs_data()
    {
        QTest::addColumn<qint64>("remainingMs");
        QTest::addColumn<int>("legMs");
        QTest::addColumn<int>("type");
        QTest::newRow("forty days") << qint64(40) * 86'400'000 << int(AlarmTimer::maxLegMs) << int(Qt::CoarseTimer);
        QTest::newRow("four minutes") << qint64(240'000) << 180'000 << int(Qt::CoarseTimer);
        QTest::newRow("ninety seconds") << qint64(90'000) << 90'000 << int(Qt::PreciseTimer);
        QTest::newRow("due already") << qint64(-5'000) << 0 << int(Qt::PreciseTimer);
    }
    void legs()
    {
        QFETCH(qint64, remainingMs);
        QFETCH(int, legMs);
        QFETCH(int, type);
        const QDateTime now = at(2024, 4, 10, 12, 0);
        FixedCalendar fixed(now);
        AlarmTimer timer(AlarmObject(), now.addMSecs(remainingMs), {});
        QCOMPARE(timer.armedIntervalMs(), legMs);
        QCOMPARE(int(timer.armedTimerType()), type);
        QVERIFY(timer.isPending());
    }

    // An expiry before the due moment (a coarse leg, a clock set back) only
    // re-arms; the alarm fires once, with its own copy.
    void firesOnceWhenDue()
    {
        const QDateTime now = at(2024, 4, 10, 12, 0);
        FixedCalendar fixed(now);
        AlarmObject alarm;
        alarm.name = "tea";
        QStringList fired;
        AlarmTimer timer(alarm, now.addDays(3), [&](const AlarmObject &a) { fired << a.name; });
        fixed.setNow(now.addDays(3).addMSecs(-1));
        timer.check();
        QVERIFY(fired.isEmpty());
        QCOMPARE(timer.armedIntervalMs(), 1);
        fixed.setNow(now.addDays(3));
        timer.check();
        timer.check();
        QCOMPARE(fired, QStringList{"tea"});
        QVERIFY(timer.hasFired() && !timer.isPending());
    }

    void invalidatedNeverFires()
    {
        const QDateTime now = at(2024, 4, 10, 12, 0);
        FixedCalendar fixed(now);
        int fired = 0;
        AlarmTimer timer(AlarmObject(), now.addSecs(1), [&](const AlarmObject &) { ++fired; });
        timer.invalidate();
        fixed.setNow(now.addSecs(2));
        timer.check();
        QCOMPARE(fired, 0);
        QVERIFY(!timer.isPending());
    }

    // On the real clock it rings in its second, never early.
    void ringsOnTimeOnTheSystemClock()
    {
        const QDateTime due = QDateTime::currentDateTime().addMSecs(400);
        QDateTime rang;
        AlarmTimer timer(AlarmObject(), due, [&](const AlarmObject &) { rang = QDateTime::currentDateTime(); });
        QTRY_VERIFY_WITH_TIMEOUT(rang.isValid(), 3000);
        QVERIFY(rang >= due);
        QVERIFY(due.msecsTo(rang) < 1000);
    }
};

TEMPELO_TEST_MAIN(TestAlarmTimer)

} // namespace tst_AlarmTimer

#include "tst_AlarmTimer.moc"
