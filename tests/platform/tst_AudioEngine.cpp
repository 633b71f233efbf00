#include "TestMain.h"

#include "PulseNullSink.h"
#include "ToneSource.h"
#include "platform/AudioEngine.h"
#include "platform/SharedSounds.h"
#include "platform/SoundDecoder.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace tst_AudioEngine {

// The program's one sound output, playing generated sources into a sound
// server of the test's own and heard on its monitor.
class TestAudioEngine : public QObject
{
    Q_OBJECT

    std::unique_ptr<PulseNullSink> m_server;

    AudioEngine &engine() { return AudioEngine::instance(); }

    static qsizetype bytesFor(int ms) { return qsizetype(PulseNullSink::recordingRate) * ms / 1000 * 4; }

    // Records from the first sound on for `ms`.
    QByteArray recordSounding(int ms)
    {
        qsizetype first = -1;
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(
                (first = PulseNullSink::soundingWindows(m_server->recorded()).indexOf(true)) >= 0, 10000);
        }();
        if (first < 0)
            return {};
        const qsizetype from = bytesFor(int(first * 10));
        [&] { QTRY_VERIFY_WITH_TIMEOUT(m_server->recorded().size() >= from + bytesFor(ms), ms + 10000); }();
        return m_server->stopRecording().mid(from, bytesFor(ms));
    }

private slots:
    void initTestCase()
    {
        if (!PulseNullSink::available())
            QSKIP("pulseaudio is not installed (scripts/setup.sh installs it)");
        m_server = std::make_unique<PulseNullSink>();
        QVERIFY(m_server->ready());
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(engine().voiceCount(), 0, 5000);
        // Nothing stays open on the server once nothing plays.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->sinkInputCount(), 0, 5000);
    }
    void cleanupTestCase() { m_server.reset(); }

    // Two sounds at once are both heard, through one stream.
    void twoSoundsMixed()
    {
        m_server->startRecording();
        const auto low = engine().play(ToneSource::maker(440, 0), {});
        const auto high = engine().play(ToneSource::maker(1250, 0), {});
        const QByteArray pcm = recordSounding(1000);
        QCOMPARE(m_server->sinkInputCount(), 1);
        engine().stop(low);
        engine().stop(high);
        const double lowShare = toneShare(pcm, PulseNullSink::recordingRate, 440);
        const double highShare = toneShare(pcm, PulseNullSink::recordingRate, 1250);
        qInfo() << "share of 440 Hz" << lowShare << "of 1250 Hz" << highShare;
        QVERIFY(lowShare > 0.3);
        QVERIFY(highShare > 0.3);
        QVERIFY(toneShare(pcm, PulseNullSink::recordingRate, 800) < 0.05);
    }

    // Two hundred voices in one stream: the sum does not clip, and one
    // voice among them is still heard. The server's resampler overshoots
    // where the scale steps down (by up to 4.4 % here): the mix leaves
    // room for that below full scale.
    void manyVoicesScaledNotClipped()
    {
        m_server->startRecording();
        QList<AudioEngine::VoiceId> voices;
        // Each its own pitch, as two hundred different sounds are.
        for (int i = 0; i < 199; ++i)
            voices << engine().play(ToneSource::maker(300 + 7 * i, 0, 0.8), {});
        voices << engine().play(ToneSource::maker(1703.5, 0, 0.8), {});
        QTRY_COMPARE_WITH_TIMEOUT(engine().voiceCount(), 200, 5000);
        QTest::qWait(500);
        m_server->stopRecording();
        m_server->startRecording();
        const QByteArray pcm = recordSounding(1000);
        QCOMPARE(m_server->sinkInputCount(), 1);
        for (auto v : voices)
            engine().stop(v);
        const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
        int peak = 0;
        for (qsizetype i = 0; i < pcm.size() / 2; ++i)
            peak = std::max(peak, qAbs(int(samples[i])));
        const double lone = toneShare(pcm, PulseNullSink::recordingRate, 1703.5);
        qInfo() << "peak" << peak << "share of the one voice" << lone;
        QVERIFY2(peak < 32767, "the sum clips");
        QVERIFY2(peak < 31457, "the sum leaves no room below full scale");
        // One of two hundred voices as loud: about 1/200 of the power.
        QVERIFY2(lone > 0.001, "the one voice is not heard");
    }

    // A stretch turns back at its end, to the sample: the second after it
    // is never heard and no gap comes between the two.
    void stretchTurnsBackInTime()
    {
        AudioEngine::VoiceSettings settings;
        settings.looping = true;
        settings.startSeconds = 1;
        settings.stretchFrom = 1;
        settings.stretchTo = 3;
        m_server->startRecording();
        const auto voice = engine().play(ToneSource::stepsMaker(6), settings);
        const QByteArray pcm = recordSounding(5500);
        engine().stop(voice);
        const QList<int> steps = PulseNullSink::stepsHeard(pcm, 50);
        QVERIFY2(!steps.contains(3) && !steps.contains(0), qPrintable(QDebug::toString(steps)));
        // From 2 back to 1 with at most one window of 50 ms between.
        int turns = 0;
        for (int i = 1; i + 1 < steps.size(); ++i) {
            if (steps[i - 1] == 2 && steps[i] != 2) {
                ++turns;
                QVERIFY2(steps[i] == 1 || steps[i + 1] == 1, qPrintable(QDebug::toString(steps)));
            }
        }
        QVERIFY2(turns >= 2, qPrintable(QDebug::toString(steps)));
        QVERIFY(PulseNullSink::longestGapMs(pcm) <= 20);
    }

    // A volume ramp reaches its target over the time given; a sound played
    // once ends with a report.
    void rampAndEnd()
    {
        QSignalSpy finished(&engine(), &AudioEngine::finished);
        AudioEngine::VoiceSettings settings;
        settings.volume = 0.1;
        m_server->startRecording();
        const auto voice = engine().play(ToneSource::maker(660, 3), settings);
        QTRY_VERIFY_WITH_TIMEOUT(PulseNullSink::soundingWindows(m_server->recorded()).contains(true), 10000);
        engine().setVolume(voice, 1.0, 1.0);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(finished.first().first().value<AudioEngine::VoiceId>(), voice);
        const QByteArray pcm = m_server->stopRecording();
        const qsizetype first = PulseNullSink::soundingWindows(pcm).indexOf(true);
        const auto peakAt = [&](int ms) {
            const QByteArray part = pcm.mid(bytesFor(int(first * 10) + ms), bytesFor(100));
            const auto *s = reinterpret_cast<const qint16 *>(part.constData());
            int peak = 0;
            for (qsizetype i = 0; i < part.size() / 2; ++i)
                peak = std::max(peak, qAbs(int(s[i])));
            return peak;
        };
        // 0.25 of full scale at 0.1, then at 1.0.
        const int quiet = peakAt(0);
        const int loud = peakAt(2500);
        qInfo() << "peak at first" << quiet << "after the ramp" << loud;
        QVERIFY(quiet < 1200);
        QVERIFY(loud > 7000);
    }

    // The server killed and a new one started at the same place: the voice
    // kept its place silently, the engine said the output was missing, and
    // the sound comes back on the new server within seconds.
    void serverLostAndBack()
    {
        QSignalSpy missing(&engine(), &AudioEngine::outputMissingChanged);
        AudioEngine::VoiceSettings settings;
        settings.looping = true;
        const auto voice = engine().play(ToneSource::maker(660, 0), settings);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->sinkInputCount(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(engine().position(voice) > 0.2, 5000);
        m_server->kill();
        QTRY_VERIFY_WITH_TIMEOUT(!missing.isEmpty(), 5000);
        QCOMPARE(missing.first().first().toBool(), true);
        QVERIFY(engine().outputMissing());
        const double lost = engine().position(voice);
        QTest::qWait(1500);
        QVERIFY2(engine().position(voice) > lost + 1.0, "the voice stood still without a server");
        QVERIFY(m_server->restart());
        QElapsedTimer back;
        back.start();
        m_server->startRecording();
        QTRY_VERIFY_WITH_TIMEOUT(PulseNullSink::soundingWindows(m_server->recorded()).contains(true), 5000);
        qInfo() << "heard again after" << back.elapsed() << "ms";
        m_server->stopRecording();
        QTRY_COMPARE_WITH_TIMEOUT(missing.size(), 2, 2000);
        QCOMPARE(missing.last().first().toBool(), false);
        QCOMPARE(m_server->sinkInputCount(), 1);
        engine().stop(voice);
    }

    // A voice that plays loses not a sample while sound files open beside
    // it: eight of their own at once, each in a decoder process of its own
    // (more than are ever started ahead), or with a decoder that never
    // answers. Those that open join; those that cannot fail within seconds.
    void playingVoiceHeardWhileFilesOpen_data()
    {
        QTest::addColumn<bool>("decoderAnswers");
        QTest::newRow("files open") << true;
        QTest::newRow("decoder never answers") << false;
    }
    void playingVoiceHeardWhileFilesOpen()
    {
        QFETCH(bool, decoderAnswers);
        QTemporaryDir dir;
        QStringList files;
        for (int i = 0; i < 8; ++i) {
            files << dir.filePath(QStringLiteral("own-%1.wav").arg(i));
            QVERIFY(PulseNullSink::writeTone(files.last(), 3.0 + 0.1 * i));
        }
        if (!decoderAnswers) {
            const QString sleeper = dir.filePath(QStringLiteral("sleeper"));
            QFile script(sleeper);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\nexec sleep 60\n");
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            SoundDecoder::setProgram(sleeper);
        }
        const auto restore = qScopeGuard([&] {
            if (!decoderAnswers)
                SoundDecoder::setProgram(QString());
        });
        QSignalSpy started(&engine(), &AudioEngine::started);
        QSignalSpy failed(&engine(), &AudioEngine::failed);
        AudioEngine::VoiceSettings looping;
        looping.looping = true;
        m_server->startRecording();
        const auto tone = engine().play(ToneSource::maker(440, 0), looping);
        QTRY_VERIFY_WITH_TIMEOUT(PulseNullSink::soundingWindows(m_server->recorded()).contains(true), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 5000);
        // Heard, but silent themselves: only the tone is in the recording.
        AudioEngine::VoiceSettings silent = looping;
        silent.volume = 0;
        QList<AudioEngine::VoiceId> voices;
        for (const QString &file : std::as_const(files))
            voices << engine().play([file](QString *error) { return SharedSounds::open(file, error); }, silent);
        QTRY_COMPARE_WITH_TIMEOUT(started.size() - 1 + failed.size(), qsizetype(files.size()), 15000);
        QCOMPARE(failed.size(), decoderAnswers ? 0 : files.size());
        // Half a second more of the tone with the others playing beside it.
        const qsizetype heard = m_server->recorded().size();
        QTRY_VERIFY_WITH_TIMEOUT(m_server->recorded().size() >= heard + bytesFor(500), 10000);
        const QByteArray pcm = m_server->stopRecording();
        for (auto v : voices)
            engine().stop(v);
        engine().stop(tone);
        const QByteArray sounding = pcm.mid(bytesFor(int(PulseNullSink::soundingWindows(pcm).indexOf(true) * 10)));
        qInfo() << "longest silence" << PulseNullSink::longestGapMs(sounding) << "ms in"
                << PulseNullSink::recordedMs(sounding) << "ms";
        QCOMPARE(PulseNullSink::longestGapMs(sounding), 0);
    }

    // A source made in this process (a spoken line, a beep) starts at once
    // however many files wait for their decoders: here three times as many
    // as there are openers, each with a decoder that never answers, and
    // which take most of a second each to give up.
    void madeAtOnceNeverWaitsBehindFiles()
    {
        QTemporaryDir dir;
        const QString sleeper = dir.filePath(QStringLiteral("sleeper"));
        QFile script(sleeper);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexec sleep 60\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        SoundDecoder::setProgram(sleeper);
        const auto restore = qScopeGuard([] { SoundDecoder::setProgram(QString()); });
        QStringList files;
        for (int i = 0; i < 24; ++i) {
            files << dir.filePath(QStringLiteral("held-%1.wav").arg(i));
            QVERIFY(PulseNullSink::writeTone(files.last(), 0.2));
        }
        QSignalSpy started(&engine(), &AudioEngine::started);
        QSignalSpy failed(&engine(), &AudioEngine::failed);
        for (const QString &file : std::as_const(files))
            engine().play([file](QString *error) { return SharedSounds::open(file, error); }, {});
        AudioEngine::VoiceSettings atOnce;
        atOnce.madeAtOnce = true;
        atOnce.looping = true;
        const auto line = engine().play(ToneSource::maker(440, 0.5), atOnce);
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 10000);
        QCOMPARE(started.constFirst().constFirst().value<AudioEngine::VoiceId>(), line);
        const qsizetype failedBefore = failed.size();
        // Every file still fails, each for its own decoder.
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), qsizetype(files.size()), 20000);
        engine().stop(line);
        qInfo() << "files given up before the line started:" << failedBefore;
        // Behind them it would start after two rounds of eight had failed.
        QVERIFY(failedBefore < 8);
    }

    // A source that cannot be made, or holds nothing, is reported failed
    // with its reason; the others play on.
    void failuresReported()
    {
        QSignalSpy failed(&engine(), &AudioEngine::failed);
        const auto broken = engine().play(
            [](QString *error) {
                *error = QStringLiteral("not a sound");
                return std::unique_ptr<SampleSource>();
            },
            {});
        AudioEngine::VoiceSettings looping;
        looping.looping = true;
        // A few frames loop on; none at all is no sound.
        const auto tiny = engine().play(ToneSource::maker(440, 3.5 / AudioEngine::sampleRate), looping);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 5000);
        QCOMPARE(failed[0][0].value<AudioEngine::VoiceId>(), broken);
        QCOMPARE(failed[0][1].toString(), QStringLiteral("not a sound"));
        QTRY_COMPARE_WITH_TIMEOUT(engine().voiceCount(), 1, 5000);
        QTest::qWait(200);
        QCOMPARE(engine().voiceCount(), 1);
        engine().stop(tiny);
        const auto nothing = engine().play([](QString *) { return std::make_unique<ToneSource>(440, 1e-9); },
                                          looping);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 2, 5000);
        QCOMPARE(failed[1][0].value<AudioEngine::VoiceId>(), nothing);
    }
};

TEMPELO_TEST_MAIN(TestAudioEngine)

} // namespace tst_AudioEngine

#include "tst_AudioEngine.moc"
