#include "TestMain.h"

#include "../AlarmsFixture.h"
#include "PulseNullSink.h"
#include "alarms/ringing/RingingAlarm.h"
#include "alarms/ringing/RunningAlarms.h"
#include "platform/AudioEngine.h"
#include "platform/Speaker.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace tst_SoundTroubleSequence {

// A ringing's own timers, but for the snooze: its ten minutes pass in a
// second and a half.
class ShortSnoozeTimer final : public RingingAlarm::Timer
{
public:
    void start(int msec, bool repeating, std::function<void()> action) override
    {
        m_timer.disconnect();
        m_timer.setSingleShot(!repeating);
        QObject::connect(&m_timer, &QTimer::timeout, std::move(action));
        m_timer.start(msec == RingingAlarm::snoozeSeconds * 1000 ? 1500 : msec);
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

// Rings, snoozes, stops, previews, speech, a server killed and one frozen,
// in a seeded random order for a minute (SEQUENCE_SECONDS makes it longer:
// the sanitized suite runs three), through the real engine into a sound
// server of the test's own; then the quit. Every step returns at once
// whatever the server does, nothing crashes (the suite runs it under the
// address sanitizer too), and the quit ends the sound in bounded time.
class TestSoundTroubleSequence : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        if (!PulseNullSink::available())
            QSKIP("pulseaudio is not installed (scripts/setup.sh installs it)");
        AlarmsController::setStopRingingHandler([](const QString &uuid) { RunningAlarms::stopRinging(uuid); });
        RingingAlarm::setTimerFactory([] { return std::make_unique<ShortSnoozeTimer>(); });
    }
    void cleanupTestCase()
    {
        RingingAlarm::setTimerFactory({});
        AlarmsController::setStopRingingHandler({});
    }

    void randomSequence()
    {
        PulseNullSink server;
        QVERIFY(server.ready());
        AlarmsFixture alarms;
        QList<QString> sounds;
        for (double seconds : {0.7, 3.0, 75.0})
            sounds << m_dir.filePath(QStringLiteral("tone-%1.wav").arg(seconds));
        for (int i = 0; i < sounds.size(); ++i)
            QVERIFY(PulseNullSink::writeTone(sounds[i], QList<double>{0.7, 3.0, 75.0}[i]));
        const quint32 seed = qEnvironmentVariableIsSet("SEQUENCE_SEED") ? quint32(qEnvironmentVariableIntValue("SEQUENCE_SEED"))
                                                                        : quint32(QDateTime::currentMSecsSinceEpoch());
        const qint64 runMs = 1000LL * std::max(qEnvironmentVariableIntValue("SEQUENCE_SECONDS"), 60);
        qInfo() << "seed" << seed << "(SEQUENCE_SEED repeats it)," << runMs / 1000 << "s";
        QRandomGenerator random(seed);
        std::unique_ptr<RingingAlarm::Player> preview;
        // A failure leaves no ringing behind for the fixture's end.
        const auto tidy = qScopeGuard([&] {
            server.thaw();
            preview.reset();
            RunningAlarms::stopAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        bool frozen = false;
        bool killed = false;
        QElapsedTimer run;
        run.start();
        qint64 slowest = 0;
        int steps = 0;
        while (run.elapsed() < runMs) {
            const int step = int(random.bounded(9));
            const QList<RingingAlarm *> ringing = RunningAlarms::running();
            RingingAlarm *some = ringing.isEmpty() ? nullptr : ringing[int(random.bounded(int(ringing.size())))];
            QElapsedTimer took;
            took.start();
            switch (step) {
            case 0:
            case 1: {
                AlarmObject a = AlarmsFixture::alarm(QStringLiteral("seq %1").arg(steps), 7, 0);
                a.soundPath = sounds[int(random.bounded(int(sounds.size())))];
                a.soundName = QFileInfo(a.soundPath).completeBaseName();
                a.soundType = random.bounded(4) == 0 ? 2 : 0;
                a.voiceMessage = QStringLiteral("Wake up");
                a.progressiveVolumeState = random.bounded(2) == 0;
                a.customSoundIntervalStart = random.bounded(2) == 0 ? 0.2 : 0;
                a.customSoundIntervalEnd = a.customSoundIntervalStart > 0 ? 0.6 : 0;
                RunningAlarms::ring(alarms.add(a));
                break;
            }
            case 2:
                if (some)
                    some->snoozeAlarmAction();
                break;
            case 3:
                if (some)
                    some->stopAlarmAction();
                break;
            case 4:
                if (preview && preview->isPlaying()) {
                    preview->stop();
                } else {
                    preview = RingingAlarm::makePlayer();
                    preview->load(sounds[int(random.bounded(int(sounds.size())))]);
                    preview->setPosition(0.1);
                    preview->setVolume(0.5);
                    preview->play();
                }
                break;
            case 5:
                speaker().setText(QStringLiteral("A quote of the hour"));
                speaker().playWithDefaultVoice();
                break;
            case 6:
                if (!frozen && !killed) {
                    server.kill();
                    killed = true;
                } else if (killed) {
                    QVERIFY(server.restart());
                    killed = false;
                }
                break;
            case 7:
                if (!killed) {
                    frozen ? server.thaw() : server.freeze();
                    frozen = !frozen;
                }
                break;
            default:
                break;
            }
            // The server's own steps are the test's; a ring makes a window,
            // which a loaded machine takes its time over; nothing else may
            // wait.
            if (step == 6 || step == 7)
                took.invalidate();
            slowest = std::max(slowest, took.isValid() ? took.elapsed() : 0);
            QVERIFY2(!took.isValid() || took.elapsed() < (step <= 1 ? 3000 : 500), qPrintable(QStringLiteral("step %1 took %2 ms").arg(step).arg(took.elapsed())));
            ++steps;
            QTest::qWait(int(random.bounded(50, 700)));
        }
        qInfo() << steps << "steps, the slowest took" << slowest << "ms";
        if (frozen)
            server.thaw();
        if (killed)
            QVERIFY(server.restart());
        // Back on a server that answers, a ringing sound is heard.
        AlarmObject last = AlarmsFixture::alarm(QStringLiteral("last"), 7, 0);
        last.soundPath = sounds[1];
        last.soundName = QFileInfo(last.soundPath).completeBaseName();
        RunningAlarms::ring(alarms.add(last));
        server.startRecording();
        QTRY_VERIFY_WITH_TIMEOUT(PulseNullSink::soundingWindows(server.recorded()).contains(true), 10000);
        server.stopRecording();

        // The quit: bounded even with the server frozen, and silent after.
        server.freeze();
        QElapsedTimer quit;
        quit.start();
        preview.reset();
        RunningAlarms::shutDown();
        const qint64 quitTook = quit.elapsed();
        qInfo() << "the quit took" << quitTook << "ms with the server frozen";
        QVERIFY2(quitTook < 1000, qPrintable(QString::number(quitTook)));
        QVERIFY(RunningAlarms::running().isEmpty());
        server.thaw();
        QTRY_COMPARE_WITH_TIMEOUT(server.sinkInputCount(), 0, 5000);
        QCOMPARE(AudioEngine::instance().voiceCount(), 0);
        speaker().stop();
    }
};

TEMPELO_TEST_MAIN(TestSoundTroubleSequence)

} // namespace tst_SoundTroubleSequence

#include "tst_SoundTroubleSequence.moc"
