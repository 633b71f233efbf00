#include "TestMain.h"

#include "../../platform/FakeSpeech.h"
#include "../AlarmsFixture.h"
#include "FakeSoundOutput.h"
#include "RingingFakes.h"
#include "alarms/AlarmTimer.h"
#include "alarms/ringing/RingingAlarm.h"
#include "alarms/ringing/RingingAlarmWindow.h"
#include "alarms/sound/Ringtones.h"
#include "alarms/ringing/RunningAlarms.h"

#include <QFile>

namespace tst_RunningAlarms {

namespace {

struct RunningWorld
{
    RunningWorld(bool muted, float volume) : output(SystemVolumeManager::OutputState{muted, volume})
    {
        QFile f(QDir(dir.path()).filePath(Ringtones::fileNameFor(QStringLiteral("Phone"))));
        f.open(QIODevice::WriteOnly);
        Ringtones::setSearchFolder(dir.path());
        AlarmsController::setRingHandler([](const AlarmObject &a) { RunningAlarms::ring(a); });
        AlarmsController::setStopRingingHandler([](const QString &uuid) { RunningAlarms::stopRinging(uuid); });
    }
    ~RunningWorld()
    {
        RunningAlarms::stopAll();
        RunningAlarms::setWindowFactory({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AlarmsController::setRingHandler({});
        AlarmsController::setStopRingingHandler({});
        Ringtones::setSearchFolder(QString());
    }
    AlarmObject fire(const QString &name)
    {
        AlarmObject a = AlarmsFixture::alarm(name, 7, 0);
        a.soundName = QStringLiteral("Phone");
        a.volume = 50;
        a = alarms.add(a);
        AlarmsController::fireAnAlarm(a);
        return a;
    }
    bool muted() const { return output.shared.state->muted; }
    float volume() const { return output.shared.state->volume; }

    QTemporaryDir dir;
    AlarmsFixture alarms;
    RingClock clock;
    FakePlayers players{clock};
    FakeSpeech speech;
    FakeSoundOutput output;
};

} // namespace

class TestRunningAlarms : public QObject
{
    Q_OBJECT

private slots:
    void origins_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("origin");
        QTest::newRow("oldest") << 0 << QPoint(1220, 60);
        QTest::newRow("second") << 1 << QPoint(1070, 90);
        QTest::newRow("third") << 2 << QPoint(920, 120);
    }
    void origins()
    {
        QFETCH(int, index);
        QFETCH(QPoint, origin);
        QCOMPARE(RunningAlarms::originFor(index, 1920), origin);
    }

    // The output is audible while anything sounds and the user's own
    // settings come back when the last sound ends, also during a snooze.
    void outputFollowsTheRinging_data()
    {
        QTest::addColumn<bool>("muted");
        QTest::addColumn<float>("volume");
        QTest::newRow("muted") << true << 0.5f;
        QTest::newRow("nearly silent") << false << 0.05f;
        QTest::newRow("muted and silent") << true << 0.0f;
    }
    void outputFollowsTheRinging()
    {
        QFETCH(bool, muted);
        QFETCH(float, volume);
        RunningWorld w(muted, volume);
        const AlarmObject first = w.fire(QStringLiteral("first"));
        const AlarmObject second = w.fire(QStringLiteral("second"));
        QCOMPARE(RunningAlarms::running().size(), 2);
        QVERIFY(!w.muted());
        QVERIFY(w.volume() >= RunningAlarms::minimumOutputVolume);

        RunningAlarms::running().first()->closeRingingWindow();
        QCOMPARE(RunningAlarms::running().size(), 1);
        QCOMPARE(RunningAlarms::running().first()->uuid(), second.uuid);
        QVERIFY(!w.muted());

        RingingAlarm *last = RunningAlarms::running().first();
        last->snoozeAlarmAction();
        QCOMPARE(w.muted(), muted);
        QCOMPARE(w.volume(), volume);
        w.clock.advance(600 * 1000);
        QVERIFY(last->isSounding());
        QVERIFY(!w.muted());
        QVERIFY(w.volume() >= RunningAlarms::minimumOutputVolume);

        last->stopAlarmAction();
        QCOMPARE(w.muted(), muted);
        QCOMPARE(w.volume(), volume);
        last->stopAlarmAction();
        QVERIFY(RunningAlarms::running().isEmpty());
        // Its ringing is forgotten; the next morning stays armed.
        QVERIFY(!AlarmsController::ringingTimerFor(first.uuid));
        QVERIFY(AlarmsController::timerFor(first.uuid) && AlarmsController::timerFor(first.uuid)->isPending());
    }

    // A lone window keeps its place; windows come and go with their ringing
    // and are stacked when several ring.
    void windows()
    {
        RunningWorld w(false, 0.8f);
        QList<QPointer<QWidget>> windows;
        RunningAlarms::setWindowFactory([&windows](RingingAlarm *ringing) {
            auto *window = new RingingAlarmWindow(ringing);
            windows << window;
            return window;
        });
        w.fire(QStringLiteral("first"));
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows[0]->isVisible());
        QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(windows[0]->geometry()));
        w.fire(QStringLiteral("second"));
        QVERIFY(windows[1]->isVisible());
        const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
        QCOMPARE(windows[0]->x(), RunningAlarms::originFor(0, screenWidth).x());
        QCOMPARE(windows[1]->x(), RunningAlarms::originFor(1, screenWidth).x());
        QVERIFY(windows[1]->y() < windows[0]->y());

        RingingAlarm *first = RunningAlarms::running().first();
        first->snoozeAlarmAction();
        QVERIFY(!windows[0]->isVisible());
        w.clock.advance(600 * 1000);
        QVERIFY(windows[0]->isVisible());
        first->stopAlarmAction();
        first->stopAlarmAction();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!windows[0]);
        QVERIFY(windows[1]);
    }
};

TEMPELO_TEST_MAIN(TestRunningAlarms)

} // namespace tst_RunningAlarms

#include "tst_RunningAlarms.moc"
