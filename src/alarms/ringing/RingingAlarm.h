#pragma once

#include "alarms/AlarmObject.h"
#include "alarms/sound/SoundPlayer.h"
#include "platform/Speaker.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The ringing of one fired alarm: its sound or spoken message, the volume
// ramp, the loop of a chosen stretch of a user sound file, the automatic stop,
// snooze and the close countdown. The ringing window shows what this holds and
// forwards its two buttons; it closes itself on windowShouldClose() and comes
// back on windowShouldShow(). Each ringing owns its sound and its timers;
// several ring side by side. Main thread only.
class RingingAlarm : public QObject, public SpeakerDelegate
{
    Q_OBJECT
public:
    // One sound being played (the editor's previews make theirs here too).
    using Player = SoundPlayer;
    using PlayerFactory = std::function<std::unique_ptr<Player>()>;

    // One timer of a ringing. The product counts on QTimer; tests move time
    // themselves.
    class Timer
    {
    public:
        virtual ~Timer() = default;
        virtual void start(int msec, bool repeating, std::function<void()> action) = 0;
        virtual void stop() = 0;
        virtual bool isActive() const = 0;
    };
    using TimerFactory = std::function<std::unique_ptr<Timer>()>;

    static constexpr int defaultStopSeconds = 360;
    static constexpr int snoozeSeconds = 600;
    static constexpr int closeCountdownSeconds = 10;

    explicit RingingAlarm(const AlarmObject &alarm, QObject *parent = nullptr);
    ~RingingAlarm() override;

    // The detached copy that rings (changed by alarmDidRun).
    const AlarmObject &alarmObject() const { return m_alarm; }
    QString uuid() const { return m_alarm.uuid; }

    // What the window shows: "07:05", and the bell when there is no
    // description.
    QString timeText() const;
    bool showsBell() const { return m_alarm.descriptionMessage.isEmpty(); }
    // The Stop button's title: "Stop", then "Close", "Close (10)" … "Close (1)".
    QString stopButtonTitle() const { return m_stopButtonTitle; }

    // Starts ringing (once, after creation).
    void runAlarm();
    // Rings again after a snooze.
    void runFromSnooze();
    // Silences sound and speech; the button becomes Close, and with
    // closeWindowAfterStop the countdown runs.
    void stopAlarm();
    // The buttons.
    void snoozeAlarmAction();
    void stopAlarmAction();
    // Cancels every timer of this ringing (the snooze too), asks the window to
    // close and tells the scheduler the alarm has stopped ringing.
    void closeRingingWindow();
    bool isClosed() const { return m_closed; }
    bool isSnoozed() const;
    // Ringing or speaking: from runAlarm / runFromSnooze until stop, snooze
    // or close.
    bool isSounding() const { return m_ringing; }

    // State the window and the tests read.
    bool isSoundPlaying() const;
    // Its sound plays and has moved on from where it started: it is heard,
    // not still being opened or decoded.
    bool isSoundHeard() const;
    double soundVolume() const;
    // The file being played (or last played).
    QString soundFile() const { return m_soundFile; }
    // The sound could not start because there is no sound output: the alarm
    // rings silently and its window says so.
    bool soundOutputMissing() const { return m_soundOutputMissing; }
    // Which sound of the user's could not be played and why, while a
    // ringtone rings in its place; empty otherwise.
    QString soundNotice() const { return m_soundNotice; }
    // Timers of this ringing that are running now.
    int activeTimerCount() const;

    // A player from the installed factory; the editor's previews use it too.
    static std::unique_ptr<Player> makePlayer();
    // The same for a ringing: the product's joins the stream of any other
    // ringing with the same file.
    static std::unique_ptr<Player> makeRingingPlayer();

    // Tests replace the player and the timers; empty restores the product's.
    static void setPlayerFactory(PlayerFactory factory);
    static bool usesTestPlayers();
    static void setTimerFactory(TimerFactory factory);

    // SpeakerDelegate
    void speakerWithController(Speaker *speaker, bool finished) override;

signals:
    void stopButtonTitleChanged(const QString &title);
    // Snooze and close hide the window; a snooze that ends shows it again.
    void windowShouldClose();
    void windowShouldShow();
    void soundingChanged(bool sounding);
    void soundOutputMissingChanged(bool missing);
    void soundNoticeChanged(const QString &notice);

private:
    bool startRinging();
    void playAlarmSound();
    void playAlarmVoice();
    void scheduleStopTimer();
    void startProgressiveVolume();
    void progressiveSoundVolumeAssistent();
    void customSoundIntervalCheck();
    void updateClose();
    void alarmDidRun();
    void silence();
    void setStopButtonTitle(const QString &title);
    void setRinging(bool ringing);
    void setSoundOutputMissing(bool missing);
    bool startSound(const QString &path, bool userFile, bool lastResort = false);
    void fallBackToRingtone();
    // Tells why the sound at path did not play; the ringtone follows, or a
    // beep where even that cannot play.
    void tellUnplayable(const QString &path, bool userFile, const QString &failure, bool beeps);
    // The notice of the sound that failed, naming what rings in its place.
    void showTrouble();
    void setSoundNotice(const QString &notice);
    // The beep that stands in for a sound not heard yet (see standInCheck).
    void watchForStandIn();
    void standInCheck();
    void stopStandIn();

    AlarmObject m_alarm;
    std::unique_ptr<Player> m_currentSound;
    std::unique_ptr<Player> m_previousSound;
    std::unique_ptr<Timer> m_stopTimer;
    std::unique_ptr<Timer> m_progressiveVolumeTimer;
    std::unique_ptr<Timer> m_soundCustomIntervalTimer;
    std::unique_ptr<Timer> m_timerToClose;
    std::unique_ptr<Timer> m_snoozeTimer;
    std::unique_ptr<Timer> m_presenceTimer;
    // A beep made in the program, heard while the sound that should ring has
    // not started: its decoder may take seconds to answer or to be given up,
    // and so may its retry and the fallback's, and an alarm is heard within
    // a few seconds of its minute whatever the decoder does.
    std::unique_ptr<Player> m_standIn;
    std::unique_ptr<Timer> m_standInTimer;
    QString m_soundFile;
    QString m_soundNotice;
    QString m_stopButtonTitle = QStringLiteral("Stop");
    double m_progressiveSoundStepValue = 2.0;
    int m_remainS = closeCountdownSeconds;
    bool m_shouldPlaySoundAfterVoice = false;
    // Its message is being spoken or waits its turn.
    bool m_messageSpoken = false;
    bool m_closed = false;
    bool m_ringing = false;
    bool m_fellBack = false;
    // The sound was given a fresh decoder once after its own failed.
    bool m_retried = false;
    // The first sound that failed this ring, and why, for the notice.
    QString m_troubleName;
    QString m_troubleReason;
    // What rings in the failed sound's place: a beep, as its fallback could
    // not play either.
    bool m_fallbackBeeps = false;
    bool m_soundOutputMissing = false;
};
