#include "TestMain.h"

#include "../AlarmsFixture.h"
#include "PulseNullSink.h"
#include "alarms/ringing/RingingAlarm.h"
#include "alarms/ringing/RunningAlarms.h"
#include "alarms/sound/Ringtones.h"

#include <QElapsedTimer>

#include <chrono>
#include <thread>

namespace tst_OutputThroughFrozenServer {

namespace {

// Longer than the sound server is waited for at one attempt: a stall past
// it is one the program must come back to.
constexpr int kStallMs = 3000;

AlarmObject ringtoneAlarm(AlarmsFixture &alarms)
{
    AlarmObject a = AlarmsFixture::alarm(QStringLiteral("muted machine"), 7, 0);
    a.soundName = Ringtones::fallbackName();
    a.volume = 70;
    return alarms.add(a);
}

// An alarm rings on a machine muted at 5 %, which it raises while the
// server answers.
void ringOverMutedOutput(PulseNullSink &server, AlarmsFixture &alarms)
{
    server.setSink(true, 5);
    RunningAlarms::ring(ringtoneAlarm(alarms));
    QTRY_VERIFY_WITH_TIMEOUT(!server.sinkMuted() && server.sinkVolume() == 20, 10000);
}

} // namespace

// A muted machine is raised for an alarm and given back, through a real
// sound server that stalls (is stopped, as a frozen one is) at the very
// moment: when the alarm starts, when it stops, and when the program quits.
class TestOutputThroughFrozenServer : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        if (!PulseNullSink::available())
            QSKIP("pulseaudio is not installed (scripts/setup.sh installs it)");
        if (Ringtones::fileFor(Ringtones::fallbackName()).isEmpty())
            QSKIP("the sound theme is not installed (scripts/setup.sh installs it)");
    }

    void raisedOnceTheServerAnswers()
    {
        PulseNullSink server;
        QVERIFY(server.ready());
        server.setSink(true, 5);
        AlarmsFixture alarms;
        server.freeze();
        RunningAlarms::ring(ringtoneAlarm(alarms));
        QVERIFY(!RunningAlarms::running().isEmpty());
        QTest::qWait(kStallMs);
        server.thaw();
        QTRY_VERIFY_WITH_TIMEOUT(!server.sinkMuted() && server.sinkVolume() == 20, 10000);

        RunningAlarms::running().value(0)->stopAlarmAction();
        QTRY_VERIFY_WITH_TIMEOUT(server.sinkMuted() && server.sinkVolume() == 5, 10000);
        RunningAlarms::stopAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void givenBackOnceTheServerAnswers()
    {
        PulseNullSink server;
        QVERIFY(server.ready());
        AlarmsFixture alarms;
        ringOverMutedOutput(server, alarms);
        if (QTest::currentTestFailed())
            return;

        server.freeze();
        RunningAlarms::running().value(0)->stopAlarmAction();
        QTest::qWait(kStallMs);
        server.thaw();
        QTRY_VERIFY_WITH_TIMEOUT(server.sinkMuted() && server.sinkVolume() == 5, 10000);
        RunningAlarms::stopAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The quit waits a bounded while for the give-back, trying the stalled
    // server again until it answers. Last: nothing rings after a quit.
    void givenBackAtQuit()
    {
        PulseNullSink server;
        QVERIFY(server.ready());
        AlarmsFixture alarms;
        ringOverMutedOutput(server, alarms);
        if (QTest::currentTestFailed())
            return;

        server.freeze();
        std::thread thaw([&server] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            server.thaw();
        });
        QElapsedTimer clock;
        clock.start();
        RunningAlarms::shutDown();
        const qint64 took = clock.elapsed();
        thaw.join();
        QVERIFY(server.sinkMuted());
        QCOMPARE(server.sinkVolume(), 5);
        // Bounded by the quit's wait, plus the engine's own.
        QVERIFY2(took < RunningAlarms::outputGiveBackAtQuit.count() + 1500, qPrintable(QString::number(took)));
    }
};

TEMPELO_TEST_MAIN(TestOutputThroughFrozenServer)

} // namespace tst_OutputThroughFrozenServer

#include "tst_OutputThroughFrozenServer.moc"
