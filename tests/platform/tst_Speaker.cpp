#include "FakeSpeech.h"
#include "PulseNullSink.h"
#include "TestMain.h"

#include "platform/AudioEngine.h"
#include "platform/Speaker.h"
#include "platform/SpeechSynthesis.h"
#include "platform/SpeechUtterance.h"

#include <QElapsedTimer>

namespace tst_Speaker {

namespace {

struct RecordingDelegate : SpeakerDelegate
{
    QList<bool> ends;
    // Each word reported, as the text's piece it names.
    QStringList words;
    void speakerWithController(Speaker *, bool finished) override { ends << finished; }
    void speechSynthesizer(int location, int length, const QString &text) override
    {
        words << text.mid(location, length);
    }
};

// Three alarms' messages played in turn, each by a delegate of its own.
struct ThreeInTurn
{
    explicit ThreeInTurn(Speaker &speaker)
    {
        for (int i = 0; i < 3; ++i)
            speaker.playInTurnWithDefaultVoice(texts[i], &delegates[i]);
    }
    const QStringList texts{QStringLiteral("First alarm."), QStringLiteral("Second alarm."),
                            QStringLiteral("Third alarm.")};
    RecordingDelegate delegates[3];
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

    // Words reach the delegate with the text that is spoken, even when the
    // next text is set meanwhile; a line given way reports none.
    void wordsReachTheDelegateWithTheSpokenText()
    {
        FakeSpeech speech;
        Speaker speaker;
        RecordingDelegate delegate;
        speaker.setDelegate(&delegate);
        speaker.setText(QStringLiteral("\"Anna has apples.\""));
        speaker.play();
        speaker.setText(QStringLiteral("Something else entirely"));
        speech.live()->word(1, 4);
        speech.live()->word(6, 3);
        QCOMPARE(delegate.words, (QStringList{"Anna", "has"}));

        FakeSpeech::Engine *replaced = speech.live();
        speaker.play();
        replaced->word(10, 6);
        QCOMPARE(delegate.words.size(), 2);
        speech.live()->word(0, 9);
        QCOMPARE(delegate.words.last(), QStringLiteral("Something"));
    }

    // Alarms' messages played in turn are spoken one after another, each
    // reporting its words and its end to its own delegate, whoever else
    // sets the delegate meanwhile.
    void linesInTurnFollowEachOther()
    {
        FakeSpeech speech;
        Speaker speaker;
        ThreeInTurn lines(speaker);
        QCOMPARE(speech.spoken.size(), 1);
        QCOMPARE(speaker.waitingLines(), 2);
        RecordingDelegate other;
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(speech.spoken.size(), i + 1);
            QCOMPARE(speech.spoken[i].text, lines.texts[i]);
            QVERIFY(speech.spoken[i].voiceName.isEmpty());
            QCOMPARE(speaker.delegate(), &lines.delegates[i]);
            QVERIFY(speaker.isSpeakingInTurn());
            speaker.setDelegate(&other);
            speech.live()->word(0, 5);
            speech.live()->end(true);
            QCOMPARE(lines.delegates[i].ends, QList<bool>{true});
            QCOMPARE(lines.delegates[i].words, QStringList{lines.texts[i].left(5)});
        }
        QVERIFY(!speaker.isSpeaking());
        QVERIFY(other.ends.isEmpty() && other.words.isEmpty());
    }

    // A line withdrawn is never heard of again, waiting or speaking; a stop
    // ends only the line speaking: the lines waiting go on.
    void linesTakenBack_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QStringList>("spoken");
        QTest::addColumn<QList<bool>>("firstEnds");
        QTest::addColumn<QList<bool>>("secondEnds");
        const QStringList all{"First alarm.", "Second alarm.", "Third alarm."};
        QTest::newRow("the waiting second withdrawn") << "withdraw 1" << QStringList{all[0], all[2]}
                                                      << QList<bool>{true} << QList<bool>{};
        QTest::newRow("the speaking first withdrawn") << "withdraw 0" << all << QList<bool>{} << QList<bool>{true};
        QTest::newRow("a stop") << "stop" << all << QList<bool>{false} << QList<bool>{true};
    }
    void linesTakenBack()
    {
        QFETCH(QString, what);
        QFETCH(QStringList, spoken);
        QFETCH(QList<bool>, firstEnds);
        QFETCH(QList<bool>, secondEnds);
        FakeSpeech speech;
        Speaker speaker;
        ThreeInTurn lines(speaker);
        if (what == QLatin1String("stop"))
            speaker.stop();
        else
            speaker.withdraw(&lines.delegates[what.back().digitValue()]);
        // Whatever speaks now is spoken to its end.
        QVERIFY(speaker.isSpeakingInTurn());
        speech.live()->end(true);
        QStringList texts;
        for (const FakeSpeech::Utterance &u : std::as_const(speech.spoken))
            texts << u.text;
        QCOMPARE(texts, spoken);
        QCOMPARE(lines.delegates[0].ends, firstEnds);
        QCOMPARE(lines.delegates[1].ends, secondEnds);
        QVERIFY(speaker.isSpeakingInTurn());
    }

    // Other speech (a quote, a demo) gives way to a line played in turn, and
    // hears of it as of a stop; a play that cuts a line in turn short tells
    // that line's delegate too, and the lines waiting follow the play.
    void otherSpeechAndLinesInTurn()
    {
        FakeSpeech speech;
        Speaker speaker;
        RecordingDelegate page;
        speaker.setDelegate(&page);
        speaker.play();
        RecordingDelegate alarm;
        speaker.playInTurnWithDefaultVoice(QStringLiteral("Wake up."), &alarm);
        QCOMPARE(page.ends, QList<bool>{false});
        QCOMPARE(speech.spoken.size(), 2);
        QCOMPARE(speech.spoken[1].text, QStringLiteral("Wake up."));
        QVERIFY(speaker.isSpeakingInTurn());

        RecordingDelegate later;
        speaker.playInTurnWithDefaultVoice(QStringLiteral("Tea time."), &later);
        speaker.setDelegate(&page);
        speaker.setText(QStringLiteral("A demo."));
        speaker.play();
        QCOMPARE(alarm.ends, QList<bool>{false});
        QVERIFY(!speaker.isSpeakingInTurn());
        QCOMPARE(speech.spoken.last().text, QStringLiteral("A demo."));
        speech.live()->end(true);
        QCOMPARE(page.ends, (QList<bool>{false, true}));
        QCOMPARE(speech.spoken.last().text, QStringLiteral("Tea time."));
        speech.live()->end(true);
        QCOMPARE(later.ends, QList<bool>{true});
        QCOMPARE(alarm.ends, QList<bool>{false});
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

    // Through real flite and the audio engine into a sound server of the
    // test's own: every word of the text is reported once, in order, before
    // the end, and none before its sound can have been heard: no sooner
    // after the play than it lies in the line. flite makes the whole line
    // in a fraction of its length, so words told as they are made would
    // come far too soon.
    void wordsAreReportedAsTheyAreHeard()
    {
        if (!PulseNullSink::available())
            QSKIP("pulseaudio is not installed (scripts/setup.sh installs it)");
        PulseNullSink server;
        QVERIFY(server.ready());
        const QString text = QStringLiteral("\"Anna has apples, and Bert has twelve pears,\" said the man.");
        const QStringList expected{"Anna", "has", "apples", "and", "Bert", "has", "twelve", "pears", "said", "the", "man"};
        // Where each word begins in the line, as the same voice makes it.
        const std::shared_ptr<SpeechUtterance> reference =
            SpeechSynthesis::instance().speak(text, QStringLiteral("slt"), Speaker::wordsPerMinute);
        QVERIFY(reference->waitUntilSettled(30000));
        const std::vector<SpeechUtterance::Word> words = reference->words();
        QCOMPARE(qsizetype(words.size()), expected.size());
        QVERIFY(words.back().seconds - words.front().seconds > 2.5);

        Speaker speaker;
        struct Timed : RecordingDelegate
        {
            QElapsedTimer clock;
            QList<qint64> at;
            qint64 endedAt = -1;
            void speechSynthesizer(int location, int length, const QString &text) override
            {
                at << clock.elapsed();
                RecordingDelegate::speechSynthesizer(location, length, text);
            }
            void speakerWithController(Speaker *speaker, bool finished) override
            {
                endedAt = clock.elapsed();
                RecordingDelegate::speakerWithController(speaker, finished);
            }
        } delegate;
        speaker.setDelegate(&delegate);
        speaker.setVoice(QStringLiteral("slt"));
        speaker.setText(text);
        delegate.clock.start();
        speaker.play();
        QTRY_VERIFY_WITH_TIMEOUT(!delegate.ends.isEmpty(), 30000);
        QCOMPARE(delegate.ends, QList<bool>{true});
        QCOMPARE(delegate.words, expected);
        QVERIFY(delegate.at.last() <= delegate.endedAt);
        for (qsizetype i = 0; i < delegate.at.size(); ++i) {
            const qint64 inLine = qRound64(words[i].seconds * 1000);
            QVERIFY2(delegate.at[i] >= inLine - 60,
                     qPrintable(QStringLiteral("\"%1\" reported %2 ms after the play, %3 ms into the line")
                                    .arg(expected[i])
                                    .arg(delegate.at[i])
                                    .arg(inLine)));
        }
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
