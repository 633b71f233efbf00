#include "TestMain.h"

#include "../AlarmsFixture.h"
#include "DecodeProcesses.h"
#include "PulseNullSink.h"
#include "alarms/ringing/RingingAlarm.h"
#include "alarms/ringing/RunningAlarms.h"
#include "platform/AudioEngine.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <signal.h>

namespace tst_StretchLoopPlayback {

// A chosen stretch of a user's sound file, rung through the real player into
// a sound server of the test's own and heard on its monitor. The file's
// pitch steps up every second, so the recording tells which second played.
class TestStretchLoopPlayback : public QObject
{
    Q_OBJECT

    std::unique_ptr<PulseNullSink> m_server;
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        if (!PulseNullSink::available())
            QSKIP("pulseaudio is not installed (scripts/setup.sh installs it)");
        m_server = std::make_unique<PulseNullSink>();
        QVERIFY(m_server->ready());
    }
    void cleanupTestCase() { m_server.reset(); }
    void cleanup()
    {
        RunningAlarms::stopAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->sinkInputCount(), 0, 10000);
    }

    // Seconds 2 to 4 ring turn after turn with no gap at the turns, each turn
    // the file's seconds from 2 on in their order, with the volume ramp
    // running; and so they do while the program stands still for 1.5 s at a
    // time, and while the decoder gets no processor for 0.35 s from just
    // before each turn (as on a loaded machine).
    void stretchLoopsWithoutAGap_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<bool>("decoderFrozen");
        for (const char *kind : {"wav", "mp3", "ogg"}) {
            QTest::addRow("%s", kind) << QString::fromLatin1(kind) << false << false;
            QTest::addRow("%s, blocked", kind) << QString::fromLatin1(kind) << true << false;
            QTest::addRow("%s, decoder frozen at the turns", kind) << QString::fromLatin1(kind) << false << true;
        }
    }
    void stretchLoopsWithoutAGap()
    {
        QFETCH(QString, kind);
        QFETCH(bool, blocked);
        QFETCH(bool, decoderFrozen);
        const QString path = kind == QLatin1String("wav") ? m_dir.filePath(QStringLiteral("steps.wav"))
                                                          : QStringLiteral(TEMPELO_TEST_DATA "/sound/steps.") + kind;
        if (kind == QLatin1String("wav"))
            QVERIFY(PulseNullSink::writeSteps(path));
        AlarmsFixture alarms;
        AlarmObject a = AlarmsFixture::alarm(QStringLiteral("stretch"), 7, 0);
        a.soundName = QStringLiteral("steps");
        a.soundPath = path;
        a.volume = 80;
        a.progressiveVolumeState = true;
        a.customSoundIntervalStart = 2;
        a.customSoundIntervalEnd = 4;
        RingingAlarm ringing(alarms.add(a));
        QTimer blocker;
        blocker.setInterval(2500);
        connect(&blocker, &QTimer::timeout, this, [] {
            QElapsedTimer busy;
            busy.start();
            while (busy.elapsed() < 1500) {
            }
        });
        // The decoders are stopped once a pass, as the mix nears the
        // stretch's end, and go on 0.35 s later: on a thread of the test's
        // own, so the interface thread's work does not make a freeze longer.
        std::atomic<AudioEngine::VoiceId> voice{0};
        const QMetaObject::Connection started = connect(&AudioEngine::instance(), &AudioEngine::started, this,
                                                        [&voice](AudioEngine::VoiceId id) { voice = id; });
        std::atomic<bool> freezing{decoderFrozen};
        std::atomic<int> freezes{0};
        const double end = a.customSoundIntervalEnd;
        std::thread freezer([&freezing, &freezes, &voice, end] {
            bool armed = true;
            while (freezing) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                const double at = voice ? AudioEngine::instance().position(voice) : 0;
                if (at < end - 0.5)
                    armed = true;
                if (!armed || at < end - 0.1)
                    continue;
                armed = false;
                QList<pid_t> frozen;
                for (const tempelo_test::DecodeProcess &p : tempelo_test::decodeProcesses())
                    if (::kill(p.pid, SIGSTOP) == 0)
                        frozen << p.pid;
                std::this_thread::sleep_for(std::chrono::milliseconds(350));
                for (const pid_t pid : std::as_const(frozen))
                    ::kill(pid, SIGCONT);
                freezes += frozen.isEmpty() ? 0 : 1;
            }
        });
        const auto endFreezing = [&] {
            freezing = false;
            if (freezer.joinable())
                freezer.join();
        };
        const auto endFreezingAtLeave = qScopeGuard(endFreezing);
        m_server->startRecording();
        ringing.runAlarm();
        if (blocked)
            blocker.start();
        // From the file's first second heard: on a loaded machine a decoder
        // slow to start has the alarm's beep stand in for it first, and the
        // beep's own pauses are not the stretch's.
        qsizetype first = -1;
        const auto firstStep = [&] {
            const QList<int> steps = PulseNullSink::stepsHeard(m_server->recorded());
            const auto at = std::find_if(steps.cbegin(), steps.cend(), [](int step) { return step >= 0; });
            return at == steps.cend() ? qsizetype(-1) : qsizetype(at - steps.cbegin());
        };
        QTRY_VERIFY_WITH_TIMEOUT((first = firstStep()) >= 0, 10000);
        const qsizetype firstByte = first * 50 * PulseNullSink::recordingRate / 1000 * 4;
        // The seconds heard in turn, each for 150 ms at least.
        QList<int> heard;
        const auto listen = [&] {
            heard.clear();
            const QList<int> steps = PulseNullSink::stepsHeard(m_server->recorded().mid(firstByte));
            for (qsizetype i = 0; i + 3 <= steps.size(); ++i)
                if (steps[i] >= 0 && steps[i + 1] == steps[i] && steps[i + 2] == steps[i]
                    && (heard.isEmpty() || heard.last() != steps[i]))
                    heard << steps[i];
            return heard.count(2);
        };
        // The start, and three turns back to it.
        const bool turned = QTest::qWaitFor([&] { return listen() >= 4; }, 40000);
        blocker.stop();
        endFreezing();
        disconnect(started);
        const QByteArray recorded = m_server->stopRecording().mid(firstByte);
        const int longestGap = PulseNullSink::longestGapMs(recorded);
        // Where each pass of the stretch starts, in ms: at the first sound,
        // then at each turn back.
        // A second counts where it is heard for 150 ms at least.
        QList<int> passStarts{0};
        const int windowMs = 50;
        int previous = -1;
        const QList<int> steps = PulseNullSink::stepsHeard(recorded, windowMs);
        for (qsizetype i = 0; i + 3 <= steps.size(); ++i) {
            if (steps[i] < 0 || steps[i] == previous || steps[i + 1] != steps[i] || steps[i + 2] != steps[i])
                continue;
            if (steps[i] == 2 && previous >= 3)
                passStarts << int(i) * windowMs;
            previous = steps[i];
        }
        QStringList passes;
        for (qsizetype i = 1; i < passStarts.size(); ++i)
            passes << QString::number(passStarts[i] - passStarts[i - 1]);
        QStringList order;
        for (int second : std::as_const(heard))
            order << QString::number(second);
        qInfo().noquote() << "longest silence:" << longestGap << "ms; seconds heard:" << order.join(QLatin1Char(' '))
                          << "; passes (ms):" << passes.join(QLatin1Char(' '));
        QVERIFY2(turned, "not three turns");
        if (decoderFrozen)
            QVERIFY2(freezes >= 2, qPrintable(QString::number(freezes)));
        QCOMPARE(heard.value(0), 2);
        for (qsizetype i = 1; i < heard.size(); ++i) {
            const bool next = heard[i] == heard[i - 1] + 1;
            const bool turn = heard[i] == 2 && heard[i - 1] == int(a.customSoundIntervalEnd) - 1;
            QVERIFY2(next || turn, qPrintable(order.join(QLatin1Char(' '))));
        }
        QVERIFY2(longestGap <= 50, qPrintable(QStringLiteral("a gap of %1 ms").arg(longestGap)));
        // Each turn comes at the stretch's end: a pass lasts the stretch, to
        // within 250 ms.
        const int stretchMs = int((a.customSoundIntervalEnd - a.customSoundIntervalStart) * 1000);
        QVERIFY2(passes.size() >= 3, qPrintable(passes.join(QLatin1Char(' '))));
        for (const QString &pass : std::as_const(passes))
            QVERIFY2(qAbs(pass.toInt() - stretchMs) <= 250, qPrintable(passes.join(QLatin1Char(' '))));
        QVERIFY(ringing.isSoundPlaying());
        QCOMPARE(ringing.soundFile(), path);
        ringing.closeRingingWindow();
    }
};

TEMPELO_TEST_MAIN(TestStretchLoopPlayback)

} // namespace tst_StretchLoopPlayback

#include "tst_StretchLoopPlayback.moc"
