#include "FakeSpeech.h"
#include "PulseNullSink.h"
#include "TestMain.h"

#include "platform/AudioEngine.h"
#include "platform/Speaker.h"
#include "platform/SpeechSynthesis.h"

namespace tst_Speaker {

namespace {

struct RecordingDelegate : SpeakerDelegate
{
    QList<bool> ends;
    void speakerWithController(Speaker *, bool finished) override { ends << finished; }
};

} // namespace

class TestSpeaker : public QObject
{
    Q_OBJECT

private slots:
    void voiceTakesTheIdentifierPrefix()
    {
        Speaker speaker;
        QCOMPARE(speaker.voice(), QStringLiteral("com.apple.speech.synthesis.voice.Alex"));
        speaker.setVoice(QStringLiteral("kal16"));
        QCOMPARE(speaker.voice(), QStringLiteral("com.apple.speech.synthesis.voice.kal16"));
        speaker.setVoice(QStringLiteral("Alex"));
        QCOMPARE(speaker.voice(), QStringLiteral("com.apple.speech.synthesis.voice.Alex"));
    }

    // The voices offered are the speech engine's own, its default first,
    // each once: the names the voice menus showed before, so a choice made
    // then still names a voice.
    void availableVoicesAreTheEnginesOwn()
    {
        const QStringList voices = Speaker::availableVoices();
        QCOMPARE(voices, SpeechSynthesis::voiceNames());
        QCOMPARE(voices, (QStringList{"awb", "slt", "rms", "kal16", "kal"}));
        FakeSpeech speech;
        speech.voices = QStringList{"b", "a"};
        QCOMPARE(Speaker::availableVoices(), speech.voices);
    }

    // A fresh speaker says its default text with the chosen voice's short name
    // at 160 words a minute.
    void playSpeaksTheTextWithTheVoiceAtTheFixedRate()
    {
        FakeSpeech speech;
        Speaker speaker;
        speaker.play();
        QCOMPARE(speech.spoken.size(), 1);
        QCOMPARE(speech.spoken[0].text, QStringLiteral("Anna has apples."));
        QCOMPARE(speech.spoken[0].voiceName, QStringLiteral("Alex"));
        QCOMPARE(speech.spoken[0].wordsPerMinute, 160.0);
        QVERIFY(speaker.isSpeaking());

        speaker.playWithDefaultVoice();
        QVERIFY(speech.spoken[1].voiceName.isEmpty());
    }

    void endReachesTheDelegateUnchanged_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("spoken to its end") << false;
        QTest::newRow("stopped") << true;
    }
    void endReachesTheDelegateUnchanged()
    {
        QFETCH(bool, stopped);
        FakeSpeech speech;
        Speaker speaker;
        RecordingDelegate delegate;
        speaker.setDelegate(&delegate);
        speaker.play();
        if (stopped)
            speaker.stop();
        else
            speech.live()->end(true);
        QCOMPARE(delegate.ends, QList<bool>{!stopped});
        QVERIFY(!speaker.isSpeaking());
    }

    // Only the utterance of the last play reports; without a delegate nothing does.
    void onlyTheCurrentUtteranceReports()
    {
        FakeSpeech speech;
        Speaker speaker;
        RecordingDelegate delegate;
        speaker.setDelegate(&delegate);
        speaker.play();
        FakeSpeech::Engine *first = speech.live();
        speaker.play();
        first->end(true);
        QVERIFY(delegate.ends.isEmpty());

        speaker.setDelegate(nullptr);
        speech.live()->end(true);
        QVERIFY(delegate.ends.isEmpty());
    }

    // An engine that fails a text is asked once more, then the next voice,
    // then the other engines speak it; the delegate hears one end, unfinished
    // only when nothing could speak it.
    void aFailedTextIsSpokenAnotherWay_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<QStringList>("routes"); // engine/voice of each attempt
        QTest::addColumn<bool>("finished");
        const QStringList tries{"/Alex", "/Alex", "/kal16", "speechd/"};
        QTest::newRow("spoken at once") << 0 << tries.mid(0, 1) << true;
        QTest::newRow("spoken when asked again") << 1 << tries.mid(0, 2) << true;
        QTest::newRow("spoken by the next voice") << 2 << tries.mid(0, 3) << true;
        QTest::newRow("spoken by another engine") << 3 << tries << true;
        QTest::newRow("spoken by none") << 4 << tries << false;
    }
    void aFailedTextIsSpokenAnotherWay()
    {
        QFETCH(int, failures);
        QFETCH(QStringList, routes);
        QFETCH(bool, finished);
        FakeSpeech speech;
        speech.fallbacks = {{QString(), QStringLiteral("kal16")}, {QStringLiteral("speechd"), QString()}};
        Speaker speaker;
        RecordingDelegate delegate;
        speaker.setDelegate(&delegate);
        speaker.setText(QStringLiteral("Quote of the hour."));
        speaker.play();
        for (int i = 0; i < failures; ++i) {
            speech.live()->fail();
            QVERIFY(delegate.ends.isEmpty() || i == failures - 1);
        }
        if (speaker.isSpeaking())
            speech.live()->end(true);
        QStringList spoken;
        for (const FakeSpeech::Utterance &u : speech.spoken) {
            spoken << u.engine + QLatin1Char('/') + u.voiceName;
            QCOMPARE(u.text, QStringLiteral("Quote of the hour."));
        }
        QCOMPARE(spoken, routes);
        QCOMPARE(delegate.ends, QList<bool>{finished});
        QVERIFY(!speaker.isSpeaking());
    }

    void volumeAppliesToTheHeldSynthesizerOnly()
    {
        FakeSpeech speech;
        Speaker speaker;
        speaker.setVolume(40);
        QVERIFY(speech.volumes.isEmpty());
        speaker.play();
        speaker.setVolume(30);
        QCOMPARE(speech.volumes, QList<double>{30});
        QCOMPARE(speaker.volume(), 30.0f);
    }

    // The quote's play button pressed again and again and spoken alarms
    // arriving meanwhile, 0.2 s apart, through real flite into the one
    // audio engine and a sound server of the test's own: the program
    // lives, one flite engine made every line, each line gave way to the
    // next, the last one's end reaches its delegate as spoken to its end,
    // the server heard speech, and nothing stays open on it afterwards.
    void linesAskedInQuickSuccession()
    {
        if (!PulseNullSink::available())
            QSKIP("pulseaudio is not installed (scripts/setup.sh installs it)");
        PulseNullSink server;
        QVERIFY(server.ready());
        server.startRecording();
        Speaker &voice = speaker();
        RecordingDelegate delegate;
        voice.setDelegate(&delegate);
        for (int i = 0; i < 10; ++i) {
            if (i % 2) {
                voice.setText(QStringLiteral("\"Quote number %1 of the hour.\"").arg(i));
                voice.setVoice(QStringLiteral("Alex"));
                voice.play();
            } else {
                voice.setText(QStringLiteral("Wake up, it is alarm number %1.").arg(i));
                voice.playWithDefaultVoice();
            }
            QVERIFY(voice.isSpeaking());
            QTest::qWait(200);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!voice.isSpeaking(), 30000);
        QCOMPARE(delegate.ends, QList<bool>{true});
        QCOMPARE(SpeechSynthesis::enginesStarted(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(AudioEngine::instance().voiceCount(), 0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(server.sinkInputCount(), 0, 10000);
        const QList<bool> windows = PulseNullSink::soundingWindows(server.stopRecording());
        // The last line alone lasts well over a second.
        const qsizetype sounding = windows.count(true);
        QVERIFY2(sounding * 10 > 1000, qPrintable(QStringLiteral("%1 ms of speech").arg(sounding * 10)));
        voice.setDelegate(nullptr);
    }
};

TEMPELO_TEST_MAIN(TestSpeaker)

} // namespace tst_Speaker

#include "tst_Speaker.moc"
