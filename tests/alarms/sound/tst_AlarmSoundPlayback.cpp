#include "DecodeProcesses.h"
#include "EncodedSounds.h"
#include "TestMain.h"

#include "../AlarmsFixture.h"
#include "ProgramProcess.h"
#include "PulseNullSink.h"
#include "alarms/ringing/RingingAlarm.h"
#include "alarms/sound/Ringtones.h"
#include "alarms/ringing/RunningAlarms.h"
#include "platform/SoundDecoder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

#include <signal.h>

namespace tst_AlarmSoundPlayback {

// Real sounds through the real player into a sound server of the test's own,
// heard on its monitor.
class TestAlarmSoundPlayback : public QObject
{
    Q_OBJECT

    std::unique_ptr<PulseNullSink> m_server;
    QTemporaryDir m_dir;

    QString tone(double seconds)
    {
        const QString path = m_dir.filePath(QStringLiteral("tone-%1.wav").arg(seconds));
        if (!QFile::exists(path))
            [&] { QVERIFY(PulseNullSink::writeTone(path, seconds)); }();
        return path;
    }

    static AlarmObject soundAlarm(AlarmsFixture &alarms, const QString &name, const QString &path)
    {
        AlarmObject a = AlarmsFixture::alarm(name, 7, 0);
        a.soundName = QFileInfo(path).completeBaseName();
        a.soundPath = path;
        a.volume = 80;
        return alarms.add(a);
    }

private slots:
    void initTestCase()
    {
        if (!PulseNullSink::available())
            QSKIP("pulseaudio is not installed (scripts/setup.sh installs it)");
        if (Ringtones::fileFor(Ringtones::fallbackName()).isEmpty())
            QSKIP("the sound theme is not installed (scripts/setup.sh installs it)");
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

    // The sound goes on past the end of its file, three times over, with no
    // gap a sleeper would notice; and so it does while the program is too busy
    // to look at it for a while, as at each loop point a busy machine is.
    void soundLoopsWithoutAGap_data()
    {
        QTest::addColumn<int>("busyMs");
        QTest::newRow("idle") << 0;
        QTest::newRow("busy") << 400;
        QTest::newRow("blocked") << 1500;
    }
    void soundLoopsWithoutAGap()
    {
        QFETCH(int, busyMs);
        const double seconds = 0.8;
        AlarmsFixture alarms;
        RingingAlarm ringing(soundAlarm(alarms, QStringLiteral("loop"), tone(seconds)));
        m_server->startRecording();
        ringing.runAlarm();
        // From the first sound on, three lengths of the file and a bit more.
        qsizetype first = -1;
        QTRY_VERIFY_WITH_TIMEOUT((first = PulseNullSink::soundingWindows(m_server->recorded()).indexOf(true)) >= 0,
                                 10000);
        const qsizetype wanted = first * 10 + qsizetype(3.5 * seconds * 1000);
        if (busyMs > 0) {
            QElapsedTimer waited;
            waited.start();
            while (PulseNullSink::recordedMs(m_server->recorded()) < wanted && waited.elapsed() < 15000) {
                QElapsedTimer busy;
                busy.start();
                while (busy.elapsed() < busyMs) {
                }
                QTest::qWait(10);
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(PulseNullSink::recordedMs(m_server->recorded()) >= wanted, 15000);
        const QByteArray recorded = m_server->stopRecording();
        const QList<bool> after = PulseNullSink::soundingWindows(recorded).mid(first);
        const int longestGap
            = PulseNullSink::longestGapMs(recorded.mid(first * 10 * PulseNullSink::recordingRate / 1000 * 4));
        qInfo().noquote() << "longest silence while looping:" << longestGap << "ms";
        QVERIFY2(after.mid(after.size() - 30).contains(true), "silent at the end");
        QVERIFY2(longestGap <= 150, qPrintable(QStringLiteral("a gap of %1 ms").arg(longestGap)));
        QVERIFY(ringing.isSoundPlaying());
        QCOMPARE(ringing.soundFile(), tone(seconds));
        ringing.closeRingingWindow();
    }

    // A file of a minute and more, and a song longer than five minutes,
    // turns from its end to its start with no gap, turn after turn; and its
    // stream goes when the alarm stops.
    void longSoundLoopsWithoutAGap_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::newRow("75 s") << 75.0;
        QTest::newRow("330 s") << 330.0;
    }
    void longSoundLoopsWithoutAGap()
    {
        QFETCH(double, seconds);
        const std::unique_ptr<RingingAlarm::Player> sound = RingingAlarm::makeRingingPlayer();
        QVERIFY(sound->load(tone(seconds)));
        sound->setLooping(true);
        sound->setVolume(0.8);
        sound->play();
        QTRY_VERIFY_WITH_TIMEOUT(sound->position() > 0.1, 10000);
        QCOMPARE(sound->duration(), seconds);
        for (int turn = 0; turn < 2; ++turn) {
            // Close to the end, then through the turn and a second past it.
            sound->setPosition(seconds - 1.5);
            QTRY_VERIFY_WITH_TIMEOUT(sound->position() >= seconds - 1.5 && sound->position() < seconds - 1.0, 5000);
            m_server->startRecording();
            QTRY_VERIFY_WITH_TIMEOUT(PulseNullSink::recordedMs(m_server->recorded()) >= 2500, 15000);
            const QByteArray recorded = m_server->stopRecording();
            QTRY_VERIFY_WITH_TIMEOUT(sound->position() < 5, 5000);
            // From the jump's first sound on: a jump waits for the decoder
            // without holding the others, and may start with a moment of
            // silence, after what the server still held from before it (up
            // to its quarter second); the turn, a second and more later, may
            // not.
            const QList<bool> windows = PulseNullSink::soundingWindows(recorded);
            qsizetype first = windows.indexOf(true);
            QVERIFY(first >= 0 && first < 50);
            if (const qsizetype pause = windows.indexOf(false, first); pause >= 0 && pause < first + 30)
                first = windows.indexOf(true, pause);
            QVERIFY(first >= 0 && first < 80);
            const int longestGap
                = PulseNullSink::longestGapMs(recorded.mid(first * 10 * PulseNullSink::recordingRate / 1000 * 4));
            qInfo().noquote() << "longest silence through turn" << turn + 1 << ":" << longestGap << "ms";
            QVERIFY2(longestGap <= 20, qPrintable(QStringLiteral("a gap of %1 ms").arg(longestGap)));
        }
        QVERIFY(sound->isPlaying());
        sound->stop();
        QTRY_COMPARE_WITH_TIMEOUT(m_server->sinkInputCount(), 0, 5000);
    }

    // The ringing's ramp: from 0.10 up to the alarm's volume, a step each
    // second of the ringing's timer, fifteen of them, heard so on the
    // monitor. A loaded machine runs that timer late, and a tick that comes
    // late is followed by the next on time: so the steps are timed against a
    // timer of a second of the test's own on the same thread, and what is
    // heard is held against the volume the program had set at that moment.
    void rampHeardFromTenPercentToTheVolume()
    {
        AlarmsFixture alarms;
        AlarmObject a = AlarmsFixture::alarm(QStringLiteral("ramp"), 7, 0);
        a.soundName = QStringLiteral("ramp");
        // Long enough that no turn of the loop falls in what is heard.
        a.soundPath = tone(60.0);
        a.volume = 70;
        a.progressiveVolumeState = true;
        RingingAlarm ringing(alarms.add(a));
        m_server->startRecording();
        // The recorder takes its time to reach the server on a loaded
        // machine: the ramp's start is heard only once it records.
        QTRY_VERIFY_WITH_TIMEOUT(PulseNullSink::recordedMs(m_server->recorded()) >= 100, 10000);

        // Each volume the program sets, looked for on the thread its timer
        // runs on: it came between two looks (ms).
        struct Step
        {
            double volume;
            qint64 after;
            qint64 by;
            qint64 middle() const { return (after + by) / 2; }
        };
        QList<Step> steps;
        QList<qint64> ticks;
        QElapsedTimer clock;
        QTimer beside;
        connect(&beside, &QTimer::timeout, this, [&] { ticks << clock.elapsed(); });
        clock.start();
        ringing.runAlarm();
        beside.start(1000);
        const qint64 ringingStartedBy = clock.elapsed();
        qint64 looked = 0;
        qsizetype topReachedMs = -1;
        // Until the ramp has ended and two seconds more are recorded.
        while (clock.elapsed() < 120000) {
            const qint64 now = clock.elapsed();
            const double volume = ringing.soundVolume();
            if (volume > 0 && (steps.isEmpty() || std::abs(volume - steps.constLast().volume) > 0.001))
                steps << Step{volume, looked, now};
            looked = now;
            const qsizetype ms = PulseNullSink::recordedMs(m_server->recorded());
            if (topReachedMs < 0 && !steps.isEmpty() && steps.constLast().volume > 0.70 - 0.001)
                topReachedMs = ms;
            if (topReachedMs >= 0 && ms >= topReachedMs + 2000)
                break;
            QTest::qWait(10);
        }
        const QByteArray recorded = m_server->stopRecording();
        beside.stop();
        ringing.closeRingingWindow();
        QStringList set;
        for (const Step &step : std::as_const(steps))
            set << QStringLiteral("%1 at %2..%3 ms").arg(step.volume).arg(step.after).arg(step.by);
        qInfo().noquote() << "volumes set:" << set.join(QStringLiteral(", "));
        qInfo() << "ticks of the test's own timer:" << ticks;

        // Four points a step, up to 0.70 and no further.
        QCOMPARE(steps.size(), 16);
        for (int k = 0; k < steps.size(); ++k)
            QVERIFY2(std::abs(steps[k].volume - (0.10 + 0.04 * k)) < 0.001, qPrintable(set[k]));
        // Each step with a tick of the timer beside it, as late as the
        // machine made that one; none of them sharing a tick, and the last
        // by the sixteenth (a tick more than a second late is dropped, by the
        // one timer and not the other when they were due either side of it).
        qsizetype lastTick = -1;
        for (int k = 1; k < steps.size(); ++k) {
            qsizetype tick = lastTick + 1;
            while (tick < ticks.size() && ticks[tick] + 150 < steps[k].after)
                ++tick;
            QVERIFY2(tick < ticks.size() && steps[k].by >= ticks[tick] - ringingStartedBy - 150,
                     qPrintable(QStringLiteral("no tick beside %1").arg(set[k])));
            lastTick = tick;
        }
        QVERIFY2(lastTick <= 15, qPrintable(QStringLiteral("the ramp ended at tick %1").arg(lastTick + 1)));

        // What is heard: the loudness of each 10 ms recorded; the tone's
        // peak is 8000.
        const qsizetype windowBytes = PulseNullSink::recordingRate / 100 * 4;
        QList<double> heard;
        for (qsizetype from = 0; from + windowBytes <= recorded.size(); from += windowBytes) {
            const auto *samples = reinterpret_cast<const qint16 *>(recorded.constData() + from);
            int peak = 0;
            for (qsizetype i = 0; i < windowBytes / 2; ++i)
                peak = std::max(peak, qAbs(int(samples[i])));
            heard << peak / 8000.0;
        }
        const qsizetype first = std::find_if(heard.cbegin(), heard.cend(), [](double l) { return l > 0.05; })
                                - heard.cbegin();
        QVERIFY2(first < heard.size(), "nothing heard");
        QVERIFY2(*std::max_element(heard.cbegin(), heard.cend()) < 0.70 + 0.015, "louder than the alarm's volume");
        // Where each step is first heard past the middle of its rise, against
        // when the program took it: the recording's clock on the program's.
        QList<qint64> lags;
        for (int k = 1; k < steps.size(); ++k) {
            const qsizetype rise = std::find_if(heard.cbegin() + first, heard.cend(),
                                                [&](double l) { return l > steps[k].volume - 0.02; })
                                   - heard.cbegin();
            // A step taken before the sound began is heard from its start.
            if (rise > first && rise < heard.size() && steps[k].by - steps[k].after < 200)
                lags << rise * 10 - steps[k].middle();
        }
        QVERIFY2(lags.size() >= 8, qPrintable(QStringLiteral("%1 steps heard apart").arg(lags.size())));
        std::sort(lags.begin(), lags.end());
        const qint64 lag = lags[lags.size() / 2];
        // Away from each step by what the output holds ahead (a quarter
        // second) and how long the look for it took, each 10 ms heard is the
        // volume set then; silence (an output the busy machine did not feed in
        // time) is no volume.
        const auto slack = [&](int k) { return 350 + (steps[k].by - steps[k].after) / 2; };
        QList<int> heardAt(steps.size(), 0);
        QString wrong;
        for (qsizetype i = first; i < heard.size(); ++i) {
            const qint64 at = i * 10 - lag;
            int step = -1;
            bool rising = false;
            for (int k = 0; k < steps.size(); ++k) {
                rising = rising || std::abs(at - steps[k].middle()) < slack(k);
                step = steps[k].middle() <= at ? k : step;
            }
            if (rising || step < 0 || heard[i] < 0.05)
                continue;
            ++heardAt[step];
            if (wrong.isEmpty() && std::abs(heard[i] - steps[step].volume) > 0.015)
                wrong = QStringLiteral("%1 heard %2 ms after the start, where %3 was set")
                            .arg(heard[i])
                            .arg((i - first) * 10)
                            .arg(steps[step].volume);
        }
        qInfo() << "10 ms heard of each volume:" << heardAt << "with the program's clock" << lag << "ms behind";
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Each volume the program held for a while after the sound began is
        // heard, the last one most of all.
        for (int k = 0; k < steps.size(); ++k) {
            const qint64 from = std::max(steps[k].middle() + slack(k), first * 10 - lag);
            const qint64 to = k + 1 < steps.size() ? steps[k + 1].middle() - slack(k + 1) : from + 1500;
            if (to - from >= 200)
                QVERIFY2(heardAt[k] >= 5, qPrintable(QStringLiteral("%1 was not heard").arg(steps[k].volume)));
        }
        QVERIFY(heardAt.constLast() >= 50);
    }

    // A sound is heard at the volume it is given from its first sample on:
    // the editor's preview, played once, and a ringing's loop.
    void firstSamplesAtTheVolumeGiven_data()
    {
        QTest::addColumn<bool>("looping");
        QTest::newRow("preview") << false;
        QTest::newRow("ringing") << true;
    }
    void firstSamplesAtTheVolumeGiven()
    {
        QFETCH(bool, looping);
        const std::unique_ptr<RingingAlarm::Player> sound
            = looping ? RingingAlarm::makeRingingPlayer() : RingingAlarm::makePlayer();
        QVERIFY(sound->load(tone(3.0)));
        sound->setLooping(looping);
        sound->setVolume(0.08);
        m_server->startRecording();
        sound->play();
        qsizetype first = -1;
        QTRY_VERIFY_WITH_TIMEOUT((first = PulseNullSink::soundingWindows(m_server->recorded()).indexOf(true)) >= 0,
                                 10000);
        const qsizetype firstByte = first * 10 * PulseNullSink::recordingRate / 1000 * 4;
        const qsizetype msBytes = PulseNullSink::recordingRate / 1000 * 4;
        QTRY_VERIFY_WITH_TIMEOUT(m_server->recorded().size() >= firstByte + 1200 * msBytes, 10000);
        const QByteArray recorded = m_server->stopRecording();
        sound->stop();
        const auto peak = [](const QByteArray &pcm) {
            int loudest = 0;
            const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
            for (qsizetype i = 0; i < pcm.size() / 2; ++i)
                loudest = std::max(loudest, qAbs(int(samples[i])));
            return loudest;
        };
        const int start = peak(recorded.mid(firstByte, 100 * msBytes));
        const int after = peak(recorded.mid(firstByte + 500 * msBytes, 500 * msBytes));
        qInfo().noquote() << "peak of the first 100 ms:" << start << "then:" << after;
        // The tone's peak is 8000: 640 at 8 %.
        QVERIFY2(after > 400 && after < 900, qPrintable(QString::number(after)));
        QVERIFY2(start <= after * 5 / 4, qPrintable(QStringLiteral("%1 at first, %2 then").arg(start).arg(after)));
    }

    // An alarm's sound starts where its stretch does, whether the sound is
    // short enough to loop from memory or too long for that.
    void soundStartsWhereTheStretchDoes_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::newRow("short") << 1.0;
        QTest::newRow("song") << 330.0;
    }
    void soundStartsWhereTheStretchDoes()
    {
        QFETCH(double, seconds);
        const QString path = m_dir.filePath(QStringLiteral("late-%1.wav").arg(seconds));
        QVERIFY(PulseNullSink::writeTone(path, seconds, 3.0));
        AlarmsFixture alarms;
        AlarmObject a = soundAlarm(alarms, QStringLiteral("stretch"), path);
        a.customSoundIntervalStart = 3.0;
        RingingAlarm ringing(a);
        m_server->startRecording();
        ringing.runAlarm();
        QTRY_COMPARE_WITH_TIMEOUT(m_server->sinkInputCount(), 1, 10000);
        const qsizetype opened = PulseNullSink::recordedMs(m_server->recorded());
        QTRY_VERIFY_WITH_TIMEOUT(PulseNullSink::soundingWindows(m_server->recorded()).contains(true), 10000);
        const qsizetype heard = PulseNullSink::soundingWindows(m_server->stopRecording()).indexOf(true) * 10;
        // Three seconds of silence come first where the start is not honoured.
        QVERIFY2(heard - opened < 1500, qPrintable(QStringLiteral("heard %1 ms after the stream opened").arg(heard - opened)));
        QVERIFY(ringing.isSoundPlaying());
        QCOMPARE(ringing.soundFile(), path);
        ringing.closeRingingWindow();
    }

    // A file that holds no sound is found out soon after play (most at once,
    // the rest within seconds) and the shipped ringtone rings instead; a real
    // sound stays.
    void unplayableFallsBackToTheRingtone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("fallsBack");
        QByteArray noise(200000, '\0');
        QRandomGenerator generator(42);
        for (char &c : noise)
            c = char(generator.bounded(256));
        QByteArray wav;
        {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("t.wav"));
            PulseNullSink::writeTone(path, 1.0);
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            wav = f.readAll();
        }
        QTest::newRow("random bytes") << noise << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("text") << QByteArray("Not a sound at all, only words.\n").repeated(200) << true;
        QTest::newRow("truncated header") << wav.left(30) << true;
        QTest::newRow("header without samples") << wav.left(44) << true;
        QTest::newRow("a real sound") << wav << false;
    }
    void unplayableFallsBackToTheRingtone()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, fallsBack);
        const QString path = m_dir.filePath(QStringLiteral("%1.mp3").arg(QTest::currentDataTag()));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(content);
        }
        AlarmsFixture alarms;
        AlarmObject a = soundAlarm(alarms, QStringLiteral("bad"), path);
        a.customSoundIntervalStart = 0;
        RingingAlarm ringing(a);
        ringing.runAlarm();
        const QString ringtone = Ringtones::fileFor(Ringtones::fallbackName());
        if (fallsBack) {
            QTRY_COMPARE_WITH_TIMEOUT(ringing.soundFile(), ringtone, 5000);
        } else {
            QTest::qWait(3000);
            QCOMPARE(ringing.soundFile(), path);
        }
        QVERIFY(ringing.isSoundPlaying());
        // And it is heard.
        m_server->startRecording();
        QTRY_VERIFY_WITH_TIMEOUT(PulseNullSink::soundingWindows(m_server->recorded()).contains(true), 8000);
        m_server->stopRecording();
        ringing.closeRingingWindow();
    }

    // An alarm rings on through trouble with the process that decodes its
    // sound: one that dies or freezes while the sound plays gives way to a
    // fresh decoder that plays the sound again, heard within seconds; when
    // that one fails too, or none can start, the fallback ringtone rings
    // (beeping made here when the ringtone cannot be decoded either), and no
    // decode process is left behind, stopped or unreaped.
    void decoderTroubleStillRings_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::newRow("no decoder") << "missing";
        QTest::newRow("decoder killed") << "kill";
        QTest::newRow("decoder frozen") << "stop";
    }
    void decoderTroubleStillRings()
    {
        QFETCH(QString, trouble);
        const QString path = tone(75.0);
        if (trouble == QLatin1String("missing"))
            SoundDecoder::setProgram(m_dir.filePath(QStringLiteral("missing-decoder")));
        const auto restore = qScopeGuard([] { SoundDecoder::setProgram(QString()); });
        AlarmsFixture alarms;
        AlarmObject a = soundAlarm(alarms, QStringLiteral("troubled"), path);
        RingingAlarm ringing(a);
        ringing.runAlarm();
        if (trouble != QLatin1String("missing")) {
            m_server->startRecording();
            QTRY_VERIFY_WITH_TIMEOUT(PulseNullSink::soundingWindows(m_server->recorded()).contains(true), 10000);
            m_server->stopRecording();
            // The length was measured by a decoder of its own, gone by now.
            QTRY_COMPARE_WITH_TIMEOUT(tempelo_test::decodersAtWork().size(), 1, 10000);
            QCOMPARE(ringing.soundFile(), path);
            const int signal = trouble == QLatin1String("kill") ? SIGKILL : SIGSTOP;
            const pid_t first = tempelo_test::decodersAtWork().constFirst().pid;
            QCOMPARE(::kill(first, signal), 0);
            // Played again on a fresh decoder, and heard.
            const auto againOnAnother = [&] {
                const auto at = tempelo_test::decodersAtWork();
                return at.size() == 1 && at.constFirst().pid != first && at.constFirst().state != 'T';
            };
            QTRY_VERIFY_WITH_TIMEOUT(againOnAnother(), 10000);
            QCOMPARE(ringing.soundFile(), path);
            QTRY_VERIFY_WITH_TIMEOUT(ringing.isSoundHeard(), 10000);
            QVERIFY(ringing.soundNotice().isEmpty());
            QCOMPARE(::kill(tempelo_test::decodersAtWork().constFirst().pid, signal), 0);
        }
        const QString ringtone = Ringtones::fileFor(Ringtones::fallbackName());
        QTRY_COMPARE_WITH_TIMEOUT(ringing.soundFile(), ringtone, 10000);
        QVERIFY(ringing.isSoundPlaying());
        m_server->startRecording();
        QTRY_VERIFY_WITH_TIMEOUT(PulseNullSink::soundingWindows(m_server->recorded()).contains(true), 8000);
        m_server->stopRecording();
        ringing.closeRingingWindow();
        QTRY_VERIFY_WITH_TIMEOUT(tempelo_test::decodersLeftBehind().isEmpty(), tempelo_test::stretched(10000));
    }

    // A decoder that never answers, whether it spins at full speed (given
    // seconds, as a busy machine's may need them) or sleeps: the alarm is
    // heard within three seconds of its ring all the same, a beep standing
    // in while its sound, that sound's retry and the fallback ringtone each
    // wait for theirs. Once the sound is given up the window says a beep
    // rings, as it does, not the ringtone no decoder plays: told so from
    // the first where the beep stood in long before.
    void heardWithinSecondsWhateverTheDecoderDoes_data()
    {
        QTest::addColumn<QByteArray>("decoder");
        QTest::addColumn<bool>("beepingWhenTold");
        QTest::newRow("spins") << QByteArray("while :; do :; done") << true;
        QTest::newRow("sleeps") << QByteArray("exec sleep 600") << false;
    }
    void heardWithinSecondsWhateverTheDecoderDoes()
    {
        QFETCH(QByteArray, decoder);
        QFETCH(bool, beepingWhenTold);
        const QString program = m_dir.filePath(QStringLiteral("mute-decoder-%1").arg(QTest::currentDataTag()));
        {
            QFile script(program);
            QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
            script.write("#!/bin/sh\n" + decoder + "\n");
            script.close();
            QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
        }
        const QString path = tone(30.0);
        SoundDecoder::setProgram(program);
        const auto restore = qScopeGuard([] { SoundDecoder::setProgram(QString()); });
        AlarmsFixture alarms;
        RingingAlarm ringing(soundAlarm(alarms, QStringLiteral("unanswered"), path));
        m_server->startRecording();
        QElapsedTimer rung;
        rung.start();
        ringing.runAlarm();
        QTRY_VERIFY_WITH_TIMEOUT(PulseNullSink::soundingWindows(m_server->recorded()).contains(true), 15000);
        const qint64 heardAfter = rung.elapsed();
        m_server->stopRecording();
        QVERIFY2(heardAfter < 3000, qPrintable(QStringLiteral("first heard %1 ms after the ring").arg(heardAfter)));
        // Given up on, and told what rings in its place.
        const QLatin1String beeps("A beep rings instead.");
        QTRY_VERIFY_WITH_TIMEOUT(!ringing.soundNotice().isEmpty(), 20000);
        if (beepingWhenTold)
            QVERIFY2(ringing.soundNotice().endsWith(beeps), qPrintable(ringing.soundNotice()));
        QTRY_VERIFY_WITH_TIMEOUT(ringing.soundNotice().endsWith(beeps), 10000);
        QVERIFY(ringing.isSounding());
        m_server->startRecording();
        QTRY_VERIFY_WITH_TIMEOUT(PulseNullSink::soundingWindows(m_server->recorded()).contains(true), 8000);
        m_server->stopRecording();
        ringing.closeRingingWindow();
        QTRY_VERIFY_WITH_TIMEOUT(tempelo_test::decodersLeftBehind().isEmpty(), tempelo_test::stretched(10000));
    }

    // Six alarms due together, each with a long sound of its own: the mix
    // is never silent for more than a tenth of a second from the first
    // sound on, while the others open and join, and every one is heard as
    // its own sound; their decoders share a few processes.
    void sixOwnSoundsDueTogetherNeverFallSilent()
    {
        AlarmsFixture alarms;
        AlarmsController::setStopRingingHandler([](const QString &uuid) { RunningAlarms::stopRinging(uuid); });
        const auto restore = qScopeGuard([] { AlarmsController::setStopRingingHandler({}); });
        QStringList files;
        for (int i = 0; i < 6; ++i) {
            files << m_dir.filePath(QStringLiteral("own-%1.wav").arg(i));
            const double hertz = 300 + 90 * i;
            QVERIFY(tempelo_test::writeWav(
                files.last(), [hertz](double t) { return 0.25 * std::sin(2 * M_PI * hertz * t); }, 22050, 25.0, 1));
        }
        m_server->startRecording();
        for (int i = 0; i < 6; ++i)
            RunningAlarms::ring(soundAlarm(alarms, QStringLiteral("own %1").arg(i), files[i]));
        QList<RingingAlarm *> running = RunningAlarms::running();
        QCOMPARE(running.size(), 6);
        qsizetype first = -1;
        QTRY_VERIFY_WITH_TIMEOUT((first = PulseNullSink::soundingWindows(m_server->recorded()).indexOf(true)) >= 0,
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(running.cbegin(), running.cend(),
                                             [](const RingingAlarm *r) { return r->isSoundHeard(); }),
                                 10000);
        // Four at most at work, and the two waiting ahead of need.
        QVERIFY2(tempelo_test::decodersAtWork().size() <= 4,
                 qPrintable(QString::number(tempelo_test::decodersAtWork().size())));
        QVERIFY2(tempelo_test::decodeProcesses().size() <= 6,
                 qPrintable(QString::number(tempelo_test::decodeProcesses().size())));
        // Two seconds more with all six playing.
        const qsizetype allHeard = PulseNullSink::recordedMs(m_server->recorded());
        QTRY_VERIFY_WITH_TIMEOUT(PulseNullSink::recordedMs(m_server->recorded()) >= allHeard + 2000, 10000);
        const QByteArray recorded = m_server->stopRecording();
        const int longestGap
            = PulseNullSink::longestGapMs(recorded.mid(first * 10 * PulseNullSink::recordingRate / 1000 * 4));
        qInfo().noquote() << "longest silence with six sounds opening:" << longestGap << "ms in"
                          << PulseNullSink::recordedMs(recorded) - first * 10 << "ms";
        QVERIFY2(longestGap <= 100, qPrintable(QStringLiteral("a gap of %1 ms").arg(longestGap)));
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(running[i]->soundFile(), files[i]);
            QVERIFY(running[i]->soundNotice().isEmpty());
        }
    }

    // Alarms that ring together are one stream, whatever their sounds. The
    // stream plays while any of them rings.
    void oneStreamPerSound()
    {
        AlarmsFixture alarms;
        AlarmsController::setStopRingingHandler([](const QString &uuid) { RunningAlarms::stopRinging(uuid); });
        const QString shared = tone(1.0);
        for (int i = 0; i < 20; ++i)
            RunningAlarms::ring(soundAlarm(alarms, QStringLiteral("same %1").arg(i), shared));
        QTRY_COMPARE_WITH_TIMEOUT(m_server->sinkInputCount(), 1, 10000);
        RunningAlarms::ring(soundAlarm(alarms, QStringLiteral("other"), tone(0.8)));
        QTRY_VERIFY_WITH_TIMEOUT(RunningAlarms::running().last()->isSoundHeard(), 10000);
        QCOMPARE(m_server->sinkInputCount(), 1);

        QList<RingingAlarm *> running = RunningAlarms::running();
        QCOMPARE(running.size(), 21);
        running.last()->closeRingingWindow();
        for (int i = 0; i < 19; ++i)
            running[i]->stopAlarmAction();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m_server->sinkInputCount(), 1);
        QVERIFY(running[19]->isSoundPlaying());
        m_server->startRecording();
        QTRY_VERIFY_WITH_TIMEOUT(PulseNullSink::soundingWindows(m_server->recorded()).contains(true), 8000);
        m_server->stopRecording();
        running[19]->stopAlarmAction();
        // What the server had already taken may still drain out for a moment.
        m_server->startRecording();
        QTest::qWait(2500);
        QVERIFY(!PulseNullSink::soundingWindows(m_server->stopRecording()).mid(200).contains(true));
        AlarmsController::setStopRingingHandler({});
    }
};

TEMPELO_TEST_MAIN(TestAlarmSoundPlayback)

} // namespace tst_AlarmSoundPlayback

#include "tst_AlarmSoundPlayback.moc"
