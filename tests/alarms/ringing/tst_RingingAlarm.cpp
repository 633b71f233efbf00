#include "TestMain.h"

#include "../../platform/FakeSpeech.h"
#include "../AlarmsFixture.h"
#include "RingingFakes.h"
#include "alarms/sound/Ringtones.h"

#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>

namespace tst_RingingAlarm {

namespace {

// A folder holding the shipped ringtones (empty files: the players are fakes)
// and a user sound; the alarm world of AlarmsFixture around it.
struct RingWorld
{
    RingWorld()
    {
        for (const QString &name : Ringtones::names()) {
            if (name == QLatin1String("Bell"))
                continue;   // a ringtone whose file has gone
            QFile f(QDir(dir.path()).filePath(Ringtones::fileNameFor(name)));
            f.open(QIODevice::WriteOnly);
        }
        QFile user(userSound());
        user.open(QIODevice::WriteOnly);
        Ringtones::setSearchFolder(dir.path());
        AlarmsController::setStopRingingHandler([this](const QString &uuid) { stopped << uuid; });
    }
    ~RingWorld()
    {
        AlarmsController::setStopRingingHandler({});
        Ringtones::setSearchFolder(QString());
        speaker().setDelegate(nullptr);
    }
    QString userSound() const { return QDir(dir.path()).filePath(QStringLiteral("mine.wav")); }
    QString ringtoneFile(const QString &name) const { return QDir(dir.path()).filePath(Ringtones::fileNameFor(name)); }

    AlarmObject stored(AlarmObject a)
    {
        a.soundName = a.soundName.isEmpty() ? QStringLiteral("Phone") : a.soundName;
        return alarms.add(a);
    }

    QTemporaryDir dir;
    AlarmsFixture alarms;
    RingClock clock;
    FakePlayers players{clock};
    FakeSpeech speech;
    QStringList stopped;
};

AlarmObject soundAlarm(float volume, bool progressive, const QString &repeat = QStringLiteral("Daily"))
{
    AlarmObject a = AlarmsFixture::alarm(QStringLiteral("wake"), 7, 5, repeat);
    a.soundType = 0;
    a.soundName = QStringLiteral("Phone");
    a.volume = volume;
    a.progressiveVolumeState = progressive;
    return a;
}

} // namespace

class TestRingingAlarm : public QObject
{
    Q_OBJECT

private slots:
    // The ramp starts at 10 % and adds (volume - 10) / 15 points a second
    // until the alarm's volume; at 10 % or less, or without the ramp, the
    // volume never moves.
    void volumeRamp_data()
    {
        QTest::addColumn<float>("volume");
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<bool>("userFile");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("step");
        QTest::newRow("70 ramps by 4") << 70.f << true << false << 0.10 << 0.04;
        QTest::newRow("100 ramps by 6") << 100.f << true << false << 0.10 << 0.06;
        QTest::newRow("user file 70 ramps by 4") << 70.f << true << true << 0.10 << 0.04;
        QTest::newRow("10 does not ramp") << 10.f << true << false << 0.10 << 0.0;
        QTest::newRow("5 stays at 10 %") << 5.f << true << false << 0.10 << 0.0;
        QTest::newRow("70 without ramp") << 70.f << false << false << 0.70 << 0.0;
    }
    void volumeRamp()
    {
        QFETCH(float, volume);
        QFETCH(bool, progressive);
        QFETCH(bool, userFile);
        QFETCH(double, start);
        QFETCH(double, step);
        RingWorld w;
        AlarmObject a = soundAlarm(volume, progressive);
        if (userFile) {
            a.soundName = QStringLiteral("mine");
            a.soundPath = w.userSound();
        }
        RingingAlarm ringing(w.stored(a));
        ringing.runAlarm();
        QVERIFY(ringing.isSoundPlaying());
        const double target = step > 0 ? double(volume) / 100.0 : start;
        for (int second = 0; second <= 17; ++second) {
            const double expected = std::min(start + step * second, target);
            QVERIFY2(std::abs(ringing.soundVolume() - expected) < 1e-6,
                     qPrintable(QStringLiteral("second %1: %2").arg(second).arg(ringing.soundVolume())));
            w.clock.advance(1000);
        }
        QCOMPARE(ringing.soundVolume(), target);
    }

    // A chosen stretch repeats within a second of passing its end; an end at
    // or past the file's end lets the file loop whole.
    void stretchLoop_data()
    {
        QTest::addColumn<float>("end");
        QTest::addColumn<double>("latestPosition");
        QTest::addColumn<double>("loopsBackTo");
        QTest::newRow("5 to 12 of 30") << 12.f << 13.0 << 5.0;
        QTest::newRow("end past the file") << 40.f << 30.0 << 0.0;
    }
    void stretchLoop()
    {
        QFETCH(float, end);
        QFETCH(double, latestPosition);
        QFETCH(double, loopsBackTo);
        RingWorld w;
        AlarmObject a = soundAlarm(50, false);
        a.soundName = QStringLiteral("mine");
        a.soundPath = w.userSound();
        a.customSoundIntervalStart = 5;
        a.customSoundIntervalEnd = end;
        RingingAlarm ringing(w.stored(a));
        ringing.runAlarm();
        FakePlayer *sound = w.players.last();
        QCOMPARE(sound->position(), 5.0);
        double highest = 0;
        QList<double> landings;
        for (int tenth = 0; tenth < 600; ++tenth) {
            const double before = sound->position();
            w.clock.advance(100);
            highest = std::max(highest, sound->position());
            if (sound->position() < before)
                landings << sound->position();
        }
        QVERIFY2(highest <= latestPosition, qPrintable(QString::number(highest)));
        QVERIFY(!landings.isEmpty());
        for (double landing : std::as_const(landings))
            QVERIFY2(landing >= loopsBackTo && landing < loopsBackTo + 0.15, qPrintable(QString::number(landing)));
    }

    // What each sound type plays, speaks, and does once the message ends.
    void soundTypes_data()
    {
        QTest::addColumn<int>("soundType");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("playsAtOnce");
        QTest::addColumn<bool>("speaks");
        QTest::addColumn<bool>("playsAfterMessage");
        QTest::addColumn<int>("timersRunning");
        QTest::newRow("sound") << 0 << "" << true << false << true << 2;
        QTest::newRow("voice") << 1 << "Get up" << false << true << false << 2;
        QTest::newRow("voice then sound") << 2 << "Get up" << false << true << true << 2;
        QTest::newRow("voice without message plays") << 1 << "" << true << false << true << 2;
        QTest::newRow("unknown type stays quiet") << 3 << "Get up" << false << false << false << 0;
    }
    void soundTypes()
    {
        QFETCH(int, soundType);
        QFETCH(QString, message);
        QFETCH(bool, playsAtOnce);
        QFETCH(bool, speaks);
        QFETCH(bool, playsAfterMessage);
        QFETCH(int, timersRunning);
        RingWorld w;
        AlarmObject a = soundAlarm(50, false, QStringLiteral("One time"));
        a.soundType = soundType;
        a.voiceMessage = message;
        RingingAlarm ringing(w.stored(a));
        ringing.runAlarm();
        QCOMPARE(ringing.isSoundPlaying(), playsAtOnce);
        QCOMPARE(w.speech.spoken.size(), speaks ? 1 : 0);
        if (speaks) {
            QCOMPARE(w.speech.spoken.first().text, message);
            QCOMPARE(w.speech.spoken.first().voiceName, QString());
            w.speech.live()->end(true);
        }
        QCOMPARE(ringing.isSoundPlaying(), playsAfterMessage);
        // Stop timer and watch over the stored alarm; an unknown type sets none
        // and leaves the one-time alarm enabled.
        QCOMPARE(ringing.activeTimerCount(), timersRunning);
        QCOMPARE(w.alarms.stored(a.uuid)->isEnabled, soundType == 3);
    }

    // Stopping a voice-then-sound alarm mid-message leaves it quiet.
    void stoppedMessageDoesNotLeadToSound()
    {
        RingWorld w;
        AlarmObject a = soundAlarm(50, false);
        a.soundType = 2;
        a.voiceMessage = QStringLiteral("Get up");
        RingingAlarm ringing(w.stored(a));
        ringing.runAlarm();
        ringing.stopAlarmAction();
        QVERIFY(!speaker().isSpeaking());
        QVERIFY(!ringing.isSoundPlaying());
        w.clock.advance(3600 * 1000);
        QVERIFY(!ringing.isSoundPlaying());
    }

    // The hourly quote (or any speech) gives way to the alarm's message.
    void messagePreemptsQuote()
    {
        RingWorld w;
        speaker().setText(QStringLiteral("A quote of the hour."));
        speaker().play();
        QVERIFY(speaker().isSpeaking());
        AlarmObject a = soundAlarm(50, false);
        a.soundType = 2;
        a.voiceMessage = QStringLiteral("Get up");
        RingingAlarm ringing(w.stored(a));
        ringing.runAlarm();
        QCOMPARE(w.speech.spoken.size(), 2);
        QCOMPARE(w.speech.spoken.last().text, QStringLiteral("Get up"));
        QVERIFY(speaker().isSpeaking());
        // The quote's end is not the end of the message.
        QVERIFY(!ringing.isSoundPlaying());
        w.speech.live()->end(true);
        QVERIFY(ringing.isSoundPlaying());
    }

    // Alarms due together speak their messages one after another, none
    // lost: a message waits while another is spoken, a voice-then-sound
    // alarm rings once its own message ends without cutting the next, and a
    // stopped alarm's message is never spoken or is cut short alone.
    void messagesDueTogetherAreSpokenInTurn_data()
    {
        QTest::addColumn<int>("firstType");
        QTest::addColumn<int>("stopped"); // which alarm is stopped at once; -1 none
        QTest::addColumn<QStringList>("spoken");
        QTest::addColumn<bool>("firstRings");
        const QStringList both{"First", "Second"};
        QTest::newRow("two voices") << 1 << -1 << both << false;
        QTest::newRow("voice then sound, then a voice") << 2 << -1 << both << true;
        QTest::newRow("the waiting one stopped") << 2 << 1 << QStringList{"First"} << true;
        QTest::newRow("the speaking one stopped") << 2 << 0 << both << false;
    }
    void messagesDueTogetherAreSpokenInTurn()
    {
        QFETCH(int, firstType);
        QFETCH(int, stopped);
        QFETCH(QStringList, spoken);
        QFETCH(bool, firstRings);
        RingWorld w;
        AlarmObject a = soundAlarm(50, false);
        a.soundType = firstType;
        a.voiceMessage = QStringLiteral("First");
        AlarmObject b = soundAlarm(50, false);
        b.soundType = 1;
        b.voiceMessage = QStringLiteral("Second");
        RingingAlarm first(w.stored(a));
        RingingAlarm second(w.stored(b));
        first.runAlarm();
        second.runAlarm();
        QCOMPARE(w.speech.spoken.size(), 1);
        if (stopped >= 0)
            (stopped == 0 ? first : second).stopAlarmAction();
        if (stopped != 0)
            w.speech.live()->end(true);
        // The first message is over: the second speaks (unless stopped),
        // and is not cut by the first alarm's sound.
        QCOMPARE(first.isSoundPlaying(), firstRings);
        QCOMPARE(speaker().isSpeaking(), spoken.size() == 2);
        if (speaker().isSpeaking())
            w.speech.live()->end(true);
        QStringList texts;
        for (const FakeSpeech::Utterance &u : std::as_const(w.speech.spoken))
            texts << u.text;
        QCOMPARE(texts, spoken);
        QVERIFY(!speaker().isSpeaking());
        QCOMPARE(first.isSoundPlaying(), firstRings);
        QVERIFY(!second.isSoundPlaying());
    }

    // A quote spoken after the message reports to the alarm, the speaker's
    // last delegate: that is not the end of its message, and the sound
    // it rings does not start again.
    void laterSpeechLeavesTheSoundAlone()
    {
        RingWorld w;
        AlarmObject a = soundAlarm(50, false);
        a.soundType = 2;
        a.voiceMessage = QStringLiteral("Get up");
        RingingAlarm ringing(w.stored(a));
        ringing.runAlarm();
        w.speech.live()->end(true);
        QVERIFY(ringing.isSoundPlaying());
        const qsizetype players = w.players.made.size();
        QCOMPARE(speaker().delegate(), &ringing);
        speaker().setText(QStringLiteral("A quote of the hour."));
        speaker().play();
        w.speech.live()->end(true);
        QCOMPARE(w.players.made.size(), players);
        QVERIFY(ringing.isSoundPlaying());
    }

    void autoStop_data()
    {
        QTest::addColumn<int>("stopAfter");
        QTest::addColumn<int>("expected");
        QTest::newRow("default") << 0 << 360;
        QTest::newRow("90 s") << 90 << 90;
    }
    void autoStop()
    {
        QFETCH(int, stopAfter);
        QFETCH(int, expected);
        RingWorld w;
        AlarmObject a = soundAlarm(50, true);
        a.stopAfterSeconds = stopAfter;
        RingingAlarm ringing(w.stored(a));
        ringing.runAlarm();
        w.clock.advance(qint64(expected) * 1000 - 1);
        QVERIFY(ringing.isSoundPlaying());
        w.clock.advance(1);
        QVERIFY(!ringing.isSoundPlaying());
        QCOMPARE(ringing.stopButtonTitle(), QStringLiteral("Close"));
        QVERIFY(!ringing.isClosed());
    }

    // "Close (10)" at the stop and a second later, 9 … 1, closed at t + 11; a
    // press during the count closes at once; without the option the window
    // waits for Close.
    void closeCountdown_data()
    {
        QTest::addColumn<bool>("closeAfterStop");
        QTest::addColumn<int>("pressAt");   // -1: no press
        QTest::addColumn<QStringList>("titles");  // at t, t+1 … t+10
        QTest::addColumn<int>("closedAt");        // -1: stays open
        const QStringList counting{"Close (10)", "Close (10)", "Close (9)", "Close (8)", "Close (7)", "Close (6)",
                                   "Close (5)", "Close (4)", "Close (3)", "Close (2)", "Close (1)"};
        QTest::newRow("countdown") << true << -1 << counting << 11;
        QTest::newRow("press during countdown") << true << 4 << counting.mid(0, 4) << 4;
        QStringList waiting;
        for (int i = 0; i <= 10; ++i)
            waiting << QStringLiteral("Close");
        QTest::newRow("no countdown") << false << -1 << waiting << -1;
    }
    void closeCountdown()
    {
        QFETCH(bool, closeAfterStop);
        QFETCH(int, pressAt);
        QFETCH(QStringList, titles);
        QFETCH(int, closedAt);
        RingWorld w;
        AlarmObject a = soundAlarm(50, false);
        a.closeWindowAfterStop = closeAfterStop;
        RingingAlarm ringing(w.stored(a));
        QSignalSpy closes(&ringing, &RingingAlarm::windowShouldClose);
        ringing.runAlarm();
        QCOMPARE(ringing.stopButtonTitle(), QStringLiteral("Stop"));
        w.clock.advance(30 * 1000);
        ringing.stopAlarmAction();
        for (int s = 0; s <= 60; ++s) {
            if (s == pressAt)
                ringing.stopAlarmAction();
            if (s < titles.size() && (pressAt < 0 || s < pressAt))
                QCOMPARE(ringing.stopButtonTitle(), titles.at(s));
            QCOMPARE(ringing.isClosed(), closedAt >= 0 && s >= closedAt);
            w.clock.advance(1000);
        }
        QCOMPARE(closes.size(), closedAt >= 0 ? 1 : 0);
        QCOMPARE(w.stopped, closedAt >= 0 ? QStringList{a.uuid} : QStringList{});
    }

    // One-time and specific-date alarms are switched off as they start
    // ringing; the others stay as they are.
    void alarmDidRun_data()
    {
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<bool>("disabled");
        QTest::newRow("one time") << "One time" << true;
        QTest::newRow("specific date, any case") << "specific Date" << true;
        QTest::newRow("daily") << "Daily" << false;
        QTest::newRow("weekly") << "Weekly" << false;
        QTest::newRow("daily, lower case") << "daily" << false;
        // No mode's text: it rings as one time does, so it is switched off
        // too rather than ringing every day.
        QTest::newRow("unknown, as one time") << "Fortnightly" << true;
    }
    void alarmDidRun()
    {
        QFETCH(QString, repeat);
        QFETCH(bool, disabled);
        RingWorld w;
        AlarmObject a = soundAlarm(50, false, repeat);
        a.specificDate = AlarmsFixture::start().addDays(1);
        a = w.stored(a);
        RingingAlarm ringing(a);
        ringing.runAlarm();
        const auto stored = w.alarms.stored(a.uuid);
        QVERIFY(stored);
        QCOMPARE(stored->isEnabled, !disabled);
        QCOMPARE(stored->hasRingAndDisabledCorrectly, disabled);
        QCOMPARE(allAlarms.first().isEnabled, !disabled);
    }

    // A ringtone whose file is gone, a missing or unplayable user file: the
    // shipped fallback rings instead, at the alarm's volume.
    void fallbackRingtone_data()
    {
        QTest::addColumn<QString>("soundName");
        QTest::addColumn<bool>("userFileExists");
        QTest::addColumn<bool>("failsWhilePlaying");
        QTest::newRow("ringtone file gone") << "Bell" << false << false;
        QTest::newRow("user file missing") << "mine" << false << false;
        QTest::newRow("user file unplayable") << "mine" << true << true;
    }
    void fallbackRingtone()
    {
        QFETCH(QString, soundName);
        QFETCH(bool, userFileExists);
        QFETCH(bool, failsWhilePlaying);
        RingWorld w;
        AlarmObject a = soundAlarm(60, false);
        a.soundName = soundName;
        a.soundPath = userFileExists ? w.userSound() : QDir(w.dir.path()).filePath(QStringLiteral("gone.mp3"));
        RingingAlarm ringing(w.stored(a));
        ringing.runAlarm();
        if (failsWhilePlaying) {
            QVERIFY(ringing.isSoundPlaying());
            w.players.last()->fail();
        }
        QVERIFY(ringing.isSoundPlaying());
        QCOMPARE(ringing.soundFile(), w.ringtoneFile(Ringtones::fallbackName()));
        QCOMPARE(ringing.soundVolume(), 0.6);
    }

    // When the decoder fails, not the file, the sound is tried once more on
    // a fresh one before the fallback, and the window tells the true reason
    // and what rings instead: the ringtone, or a beep where that cannot play
    // either. A file the decoder refuses is not tried twice.
    void decoderFailureToldTruly_data()
    {
        QTest::addColumn<QStringList>("failures"); // the reasons, one a player in turn
        QTest::addColumn<bool>("beeps");            // the fallback beeps, for the decoder
        QTest::addColumn<QString>("playing");       // "mine", or the fallback's name
        QTest::addColumn<QString>("notice");
        const QString decoder = QStringLiteral("the sound's decoder stopped");
        const QString fallback = Ringtones::fallbackName();
        QTest::newRow("decoder fails once") << QStringList{decoder} << false << "mine" << QString();
        QTest::newRow("decoder fails twice")
            << QStringList{decoder, QStringLiteral("the sound's decoder did not answer")} << false << fallback
            << QStringLiteral("\u201cmine\u201d could not be played: the program's sound decoder failed. The "
                              "\u201c%1\u201d ringtone rings instead.")
                   .arg(fallback);
        QTest::newRow("decoder fails twice, ringtone beeps")
            << QStringList{decoder, decoder} << true << fallback
            << QStringLiteral("\u201cmine\u201d could not be played: the program's sound decoder failed. A beep "
                              "rings instead.");
        QTest::newRow("file refused")
            << QStringList{QStringLiteral("no sound could be decoded from it")} << false << fallback
            << QStringLiteral("\u201cmine\u201d could not be played: this file is not a sound that can be played. "
                              "The \u201c%1\u201d ringtone rings instead.")
                   .arg(fallback);
        QTest::newRow("file refused, ringtone beeps")
            << QStringList{QStringLiteral("no sound could be decoded from it")} << true << fallback
            << QStringLiteral("\u201cmine\u201d could not be played: this file is not a sound that can be played. "
                              "A beep rings instead.");
    }
    void decoderFailureToldTruly()
    {
        QFETCH(QStringList, failures);
        QFETCH(bool, beeps);
        QFETCH(QString, playing);
        QFETCH(QString, notice);
        RingWorld w;
        AlarmObject a = soundAlarm(60, false);
        a.soundName = QStringLiteral("mine");
        a.soundPath = w.userSound();
        RingingAlarm ringing(w.stored(a));
        ringing.runAlarm();
        for (const QString &why : failures) {
            QVERIFY(ringing.isSoundPlaying());
            QCOMPARE(ringing.soundFile(), w.userSound());
            w.players.last()->fail(why);
        }
        if (beeps)
            w.players.last()->turnToBeep(QStringLiteral("the sound's decoder stopped"));
        QVERIFY(ringing.isSoundPlaying());
        QCOMPARE(ringing.soundFile(), playing == QLatin1String("mine") ? w.userSound() : w.ringtoneFile(playing));
        QCOMPARE(ringing.soundNotice(), notice);
        QCOMPARE(w.players.made.size(), failures.size() + 1);
    }

    // Stored rows ring by their file: a ringtone's row carries no file of its
    // own ("nil", or nothing in older rows); a user sound keeps its path,
    // whatever it is called, a shipped ringtone's name included. A row stored
    // with the placeholder of a sound never chosen rings its ringtone, or the
    // fallback, and says nothing: it never plays a file of that name in the
    // working folder.
    void ringsTheStoredRowsSound_data()
    {
        QTest::addColumn<QString>("soundName");
        QTest::addColumn<QString>("soundPath");   // "user": the user's file
        QTest::addColumn<QString>("plays");       // a ringtone's name, or "user"
        QTest::newRow("ringtone") << "Phone" << "nil" << "Phone";
        QTest::newRow("ringtone, no path") << "Calling" << "" << "Calling";
        QTest::newRow("user sound") << "mine" << "user" << "user";
        QTest::newRow("user sound named Phone") << "Phone" << "user" << "user";
        QTest::newRow("user sound named Information") << "Information" << "user" << "user";
        QTest::newRow("user sound listed apart") << "Phone (2)" << "user" << "user";
        QTest::newRow("no sound chosen") << "Custom" << "songPath" << "Alarm Clock";
        QTest::newRow("ringtone, placeholder path") << "Phone" << "songPath" << "Phone";
        QTest::newRow("no sound chosen, nil") << "Custom" << "nil" << "Alarm Clock";
    }
    void ringsTheStoredRowsSound()
    {
        QFETCH(QString, soundName);
        QFETCH(QString, soundPath);
        QFETCH(QString, plays);
        RingWorld w;
        AlarmObject a = soundAlarm(60, false);
        a.soundName = soundName;
        a.soundPath = soundPath == QLatin1String("user") ? w.userSound() : soundPath;
        // Files under the names a placeholder would reach in the working folder.
        const QString workingFolder = QDir::currentPath();
        const auto back = qScopeGuard([&workingFolder] { QDir::setCurrent(workingFolder); });
        for (const char *name : {"songPath", "nil"}) {
            QFile decoy(w.dir.filePath(QLatin1String(name)));
            QVERIFY(decoy.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir::setCurrent(w.dir.path()));
        RingingAlarm ringing(w.stored(a));
        ringing.runAlarm();
        QVERIFY(ringing.isSoundPlaying());
        QCOMPARE(ringing.soundFile(), plays == QLatin1String("user") ? w.userSound() : w.ringtoneFile(plays));
        QCOMPARE(ringing.soundNotice(), QString());
    }

    // Stop and snooze silence everything; a snooze brings the ringing back
    // exactly 600 s later, from the start of the ramp.
    void snoozeRingsAgain()
    {
        RingWorld w;
        RingingAlarm ringing(w.stored(soundAlarm(70, true)));
        QSignalSpy shows(&ringing, &RingingAlarm::windowShouldShow);
        ringing.runAlarm();
        w.clock.advance(5000);
        ringing.snoozeAlarmAction();
        QVERIFY(!ringing.isSoundPlaying());
        const double quietVolume = ringing.soundVolume();
        w.clock.advance(600 * 1000 - 1);
        QVERIFY(!ringing.isSoundPlaying());
        QCOMPARE(ringing.soundVolume(), quietVolume);
        QCOMPARE(shows.size(), 0);
        w.clock.advance(1);
        QCOMPARE(shows.size(), 1);
        QVERIFY(ringing.isSoundPlaying());
        QCOMPARE(ringing.soundVolume(), 0.1);
        // The automatic stop counts again from the return.
        w.clock.advance(359 * 1000);
        QVERIFY(ringing.isSoundPlaying());
        w.clock.advance(1000);
        QVERIFY(!ringing.isSoundPlaying());
    }

    // Close and removal end every timer of the ringing, the snooze's too: it
    // never sounds again.
    void nothingOutlivesTheRinging_data()
    {
        QTest::addColumn<bool>("snoozeFirst");
        QTest::addColumn<bool>("remove");
        QTest::newRow("close while ringing") << false << false;
        QTest::newRow("close while snoozed") << true << false;
        QTest::newRow("removed while ringing") << false << true;
        QTest::newRow("removed while snoozed") << true << true;
    }
    void nothingOutlivesTheRinging()
    {
        QFETCH(bool, snoozeFirst);
        QFETCH(bool, remove);
        RingWorld w;
        AlarmObject a = soundAlarm(70, true);
        a.customSoundIntervalEnd = 12;
        a = w.stored(a);
        RingingAlarm ringing(a);
        QSignalSpy shows(&ringing, &RingingAlarm::windowShouldShow);
        ringing.runAlarm();
        w.clock.advance(3000);
        if (snoozeFirst)
            ringing.snoozeAlarmAction();
        if (remove)
            QVERIFY(AlarmsController::removeAlarm(a.uuid));
        else
            ringing.closeRingingWindow();
        w.clock.advance(1000);
        QVERIFY(ringing.isClosed());
        QCOMPARE(ringing.activeTimerCount(), 0);
        QVERIFY(!ringing.isSoundPlaying());
        const int plays = w.players.last()->plays;
        const double volume = ringing.soundVolume();
        w.clock.advance(3600 * 1000);
        QCOMPARE(shows.size(), 0);
        QCOMPARE(w.players.last()->plays, plays);
        QCOMPARE(ringing.soundVolume(), volume);
        QCOMPARE(w.stopped, QStringList{a.uuid});
    }
};

TEMPELO_TEST_MAIN(TestRingingAlarm)

} // namespace tst_RingingAlarm

#include "tst_RingingAlarm.moc"
