/*
 * Rings alarms against a private PulseAudio server and checks what reaches its null sink: volume,
 * mute, channel balance and the sound itself. Each test brings up its PulseNullSink before
 * anything touches the output, sets the sink as a user might have left it, lets the alarm change
 * it, then reads it back from the server. Where real players and speech run, the sink is polled
 * with timeouts; the balance test uses fake players and compares at once. Running alarms and the
 * stop handler are static state, so the tests that use them clear them at the end.
 */
#include "TestMain.h"

#include "../AlarmsFixture.h"
#include "PulseNullSink.h"
#include "RingingFakes.h"
#include "alarms/ringing/RingingAlarm.h"
#include "alarms/sound/Ringtones.h"
#include "alarms/ringing/RunningAlarms.h"
#include "platform/Speaker.h"
#include "platform/SpeechSynthesis.h"
#include "platform/SpeechUtterance.h"
#include "platform/SystemVolumeManager.h"

#include <algorithm>
#include <memory>

namespace tst_RingingAlarmSound {

// The real thing on a sound server of the test's own: the shipped ringtone
// plays into a null sink, and the user's output settings survive the alarm.
class TestRingingAlarmSound : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls init() before every test function and data row, so a skip here skips each
        // of them on a machine without the server.
        if (!PulseNullSink::available())
            QSKIP("pulseaudio is not installed (scripts/setup.sh installs it)");
    }

    // Checks both directions: what the server was given is read through SystemVolumeManager, then
    // what SystemVolumeManager sets is read from the server.
    void outputVolumeAndMute()
    {
        PulseNullSink server;
        QVERIFY(server.ready());
        server.setSink(true, 30);
        QVERIFY(SystemVolumeManager::isMuted());
        // The manager speaks in fractions and the sink in percent; rounding keeps a float such as
        // 0.2999 from failing against 30.
        QCOMPARE(qRound(*SystemVolumeManager::volume() * 100), 30);
        SystemVolumeManager::changeSystemVolumeWithNewValue(0.6f);
        QCOMPARE(server.sinkVolume(), 60);
        SystemVolumeManager::setMuted(false);
        QVERIFY(!server.sinkMuted());
    }

    void alarmRingsIntoTheSink()
    {
        // Fails here if the ringtone has no file, rather than later as a timeout waiting for a
        // stream.
        QVERIFY(!Ringtones::fileFor(Ringtones::fallbackName()).isEmpty());
        PulseNullSink server;
        QVERIFY(server.ready());
        server.setSink(true, 5);
        AlarmsFixture alarms;
        AlarmObject a = AlarmsFixture::alarm(QStringLiteral("smoke"), 7, 0);
        a.soundName = Ringtones::fallbackName();
        a.volume = 70;
        a.progressiveVolumeState = true;
        a = alarms.add(a);
        AlarmsController::setStopRingingHandler([](const QString &uuid) { RunningAlarms::stopRinging(uuid); });

        RunningAlarms::ring(a);
        // Set on a thread of its own, which a frozen server may hold.
        QTRY_VERIFY_WITH_TIMEOUT(!server.sinkMuted(), 5000);
        // The sink starts at 5 percent and is expected at 20: a ringing alarm lifts an output that
        // is too quiet to hear. The alarm's own 70 applies to its sound, not to the sink.
        QTRY_COMPARE_WITH_TIMEOUT(server.sinkVolume(), 20, 5000);
        // value(0) gives a null pointer for an empty list, so the check below ends the test before
        // anything dereferences it.
        RingingAlarm *ringing = RunningAlarms::running().value(0);
        QVERIFY(ringing);
        QTRY_VERIFY_WITH_TIMEOUT(server.sinkInputCount() == 1, 10000);
        QVERIFY(ringing->isSoundPlaying());
        // Both readings are taken once the stream exists, as the starting point for the
        // progressive volume, which must climb by more than 0.05.
        const double early = ringing->soundVolume();
        const int streamEarly = server.sinkInputVolume();
        QTRY_VERIFY_WITH_TIMEOUT(ringing->soundVolume() > early + 0.05, 5000);
        // The stream's own volume follows where the backend passes it on.
        QVERIFY(server.sinkInputVolume() >= streamEarly);

        ringing->stopAlarmAction();
        QTRY_VERIFY_WITH_TIMEOUT(server.sinkMuted(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(server.sinkVolume(), 5, 5000);
        // The first stop silences the alarm and gives the output back; this second one closes it,
        // which empties the running list at once.
        ringing->stopAlarmAction();
        QVERIFY(RunningAlarms::running().isEmpty());
        // Carries out pending deleteLater() calls now, so that nothing waiting for deletion still
        // holds a stream when the sink inputs are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE_WITH_TIMEOUT(server.sinkInputCount(), 0, 10000);
        // The handler is static and would otherwise stay set for the tests that follow.
        AlarmsController::setStopRingingHandler({});
    }

    // Two voice alarms due in the same minute, through real speech: both
    // messages are heard one after the other, recorded from the sink.
    void spokenAlarmsDueTogetherAreBothHeard()
    {
        PulseNullSink server;
        QVERIFY(server.ready());
        const QStringList messages{QStringLiteral("The first alarm says it is time to get up."),
                                   QStringLiteral("The second alarm says the tea is ready now.")};
        // How long each message sounds when spoken alone, counted as the
        // recording is.
        int alone = 0;
        for (const QString &message : messages) {
            // Spoken at the Speaker's own pace, so that the length measured here can be compared
            // with the recording.
            const std::shared_ptr<SpeechUtterance> line = SpeechSynthesis::instance().speak(message, QString(), Speaker::wordsPerMinute);
            QVERIFY(line->waitUntilSettled(30000));
            std::vector<short> samples(size_t(line->size()));
            line->copy(0, samples.data(), line->size());
            // A hundredth of a second of samples: at 22050 Hz, 220 of them. A shorter remainder at
            // the end is not counted.
            const qsizetype window = line->sampleRate() / 100;
            for (qsizetype start = 0; start + window <= qsizetype(samples.size()); start += window)
                alone += std::any_of(samples.begin() + start, samples.begin() + start + window,
                                     [](short v) { return qAbs(int(v)) > 200; });
        }
        AlarmsFixture alarms;
        QList<std::shared_ptr<RingingAlarm>> ringing;
        // Recording starts before either alarm runs, so the beginning of the first message is not
        // lost.
        server.startRecording();
        for (const QString &message : messages) {
            AlarmObject a = AlarmsFixture::alarm(QStringLiteral("spoken"), 7, 0);
            a.soundName = Ringtones::fallbackName();
            a.soundType = 1;
            a.voiceMessage = message;
            ringing << std::make_shared<RingingAlarm>(alarms.add(a));
        }
        // Both alarms are stored before either runs, so the second starts right behind the first,
        // while that one is still to be heard.
        for (const std::shared_ptr<RingingAlarm> &alarm : std::as_const(ringing))
            alarm->runAlarm();
        QTRY_VERIFY_WITH_TIMEOUT(!speaker().isSpeaking(), 30000);
        // Speech may be over before its stream is gone; waiting for the streams to close keeps the
        // tail in the recording.
        QTRY_COMPARE_WITH_TIMEOUT(server.sinkInputCount(), 0, 10000);
        const QList<bool> windows = PulseNullSink::soundingWindows(server.stopRecording());
        const qsizetype heard = windows.count(true);
        // Counts are 10 ms windows, hence the factor of 10 in the message. With 500 windows spoken
        // alone, 400 must be heard; two messages of like length played over each other would give
        // only about half.
        QVERIFY2(heard >= alone * 8 / 10, qPrintable(QStringLiteral("%1 ms heard of %2 ms spoken").arg(heard * 10).arg(alone * 10)));
        ringing.clear();
    }

    // The output comes back as the user left it, channel by channel, unless
    // they set it themselves while the alarm rang: then theirs stays.
    void balanceComesBack_data()
    {
        QTest::addColumn<bool>("muted");
        QTest::addColumn<QList<int>>("before");
        // Channel volumes are percentages, left first. An empty whileRinging means that the user
        // touches nothing during the alarm.
        QTest::addColumn<QList<int>>("whileRinging");
        QTest::addColumn<QList<int>>("ringing");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<bool>("mutedAfter");
        // The louder channel is raised to 20 and the other keeps its ratio: 10 and 5 are doubled
        // to 20 and 10.
        QTest::newRow("quiet, leaning left") << false << QList<int>{10, 5} << QList<int>{} << QList<int>{20, 10}
                                             << QList<int>{10, 5} << false;
        // The louder channel is already above 20, so only the mute is lifted.
        QTest::newRow("muted, leaning right") << true << QList<int>{30, 60} << QList<int>{} << QList<int>{30, 60}
                                              << QList<int>{30, 60} << true;
        // With both channels at 0 there is no ratio to keep, so both go to 20.
        QTest::newRow("silent") << true << QList<int>{0, 0} << QList<int>{} << QList<int>{20, 20}
                                << QList<int>{0, 0} << true;
        // Volume and mute are judged apart: the user's 50 and 45 stay, while the mute from before
        // the alarm still returns, as the sink was left unmuted during the ringing.
        QTest::newRow("the user's own volume stays") << true << QList<int>{10, 5} << QList<int>{50, 45}
                                                     << QList<int>{20, 10} << QList<int>{50, 45} << true;
    }
    void balanceComesBack()
    {
        QFETCH(bool, muted);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, whileRinging);
        QFETCH(QList<int>, ringing);
        QFETCH(QList<int>, after);
        QFETCH(bool, mutedAfter);
        PulseNullSink server;
        QVERIFY(server.ready());
        server.setSinkChannels(muted, before);
        QCOMPARE(server.sinkChannels(), before);
        AlarmsFixture alarms;
        RingClock clock;
        FakePlayers players(clock);
        AlarmObject a = AlarmsFixture::alarm(QStringLiteral("balance"), 7, 0);
        a.soundName = Ringtones::fallbackName();
        a = alarms.add(a);

        RunningAlarms::ring(a);
        QVERIFY(!server.sinkMuted());
        QCOMPARE(server.sinkChannels(), ringing);
        if (!whileRinging.isEmpty())
            server.setSinkChannels(false, whileRinging);
        RunningAlarms::running().value(0)->stopAlarmAction();
        QCOMPARE(server.sinkChannels(), after);
        QCOMPARE(server.sinkMuted(), mutedAfter);
        // Clears the static list and its deferred deletions while the server, fixture and fakes
        // still exist, so the next row starts with nothing ringing.
        RunningAlarms::stopAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEMPELO_TEST_MAIN(TestRingingAlarmSound)

} // namespace tst_RingingAlarmSound

#include "tst_RingingAlarmSound.moc"
