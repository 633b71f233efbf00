#include "alarms/ringing/RingingAlarm.h"

#include "alarms/AlarmsController.h"
#include "alarms/sound/EngineSoundPlayer.h"
#include "alarms/sound/SoundFileProblem.h"
#include "alarms/sound/Ringtones.h"
#include "platform/AudioEngine.h"
#include "platform/SoundDecoder.h"
#include "platform/UserFile.h"

#include <QDebug>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

class QtTimer final : public RingingAlarm::Timer
{
public:
    void start(int msec, bool repeating, std::function<void()> action) override
    {
        m_timer.disconnect();
        m_timer.setSingleShot(!repeating);
        QObject::connect(&m_timer, &QTimer::timeout, std::move(action));
        m_timer.start(msec);
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

RingingAlarm::PlayerFactory &playerFactory()
{
    static RingingAlarm::PlayerFactory f;
    return f;
}

// What the audio engine last found; it asks the server on its own thread,
// never here. A test's players are their own output.
bool soundOutputFound()
{
    return playerFactory() || !AudioEngine::instance().outputMissing();
}

RingingAlarm::TimerFactory &timerFactory()
{
    static RingingAlarm::TimerFactory f;
    return f;
}

} // namespace

std::unique_ptr<RingingAlarm::Player> RingingAlarm::makePlayer()
{
    if (playerFactory())
        return playerFactory()();
    return std::make_unique<EngineSoundPlayer>();
}

std::unique_ptr<RingingAlarm::Player> RingingAlarm::makeRingingPlayer()
{
    // Every sound is a voice of the one engine: alarms with the same file
    // share its stream as all the others do.
    return makePlayer();
}

namespace {

std::unique_ptr<RingingAlarm::Timer> makeTimer()
{
    if (timerFactory())
        return timerFactory()();
    return std::make_unique<QtTimer>();
}

void cancel(std::unique_ptr<RingingAlarm::Timer> &timer)
{
    if (timer)
        timer->stop();
}

// How long the sound that should ring may take to be heard before a beep
// stands in for it: well under the three seconds within which an alarm is
// heard, whatever its decoder does, and past the few hundred milliseconds a
// healthy decoder on a loaded machine takes.
constexpr int kStandInAfterMs = 1500;
// How often a stand-in looks whether the sound it stands in for is heard.
constexpr int kStandInWatchMs = 100;

bool isStored(const QString &uuid)
{
    return std::any_of(allAlarms.cbegin(), allAlarms.cend(), [&uuid](const AlarmObject &a) { return a.uuid == uuid; });
}

} // namespace

RingingAlarm::RingingAlarm(const AlarmObject &alarm, QObject *parent)
    : QObject(parent), m_alarm(alarm), m_stopTimer(makeTimer()), m_progressiveVolumeTimer(makeTimer()),
      m_soundCustomIntervalTimer(makeTimer()), m_timerToClose(makeTimer()), m_snoozeTimer(makeTimer()),
      m_presenceTimer(makeTimer()), m_standInTimer(makeTimer())
{
    // A spoken message has no player of its own to hear that the output
    // went or came back.
    if (!playerFactory())
        connect(&AudioEngine::instance(), &AudioEngine::outputMissingChanged, this, [this](bool missing) {
            if (m_ringing && !(m_currentSound && m_currentSound->isPlaying()))
                setSoundOutputMissing(missing);
        });
}

RingingAlarm::~RingingAlarm()
{
    speaker().withdraw(this);
    if (speaker().delegate() == this)
        speaker().setDelegate(nullptr);
}

QString RingingAlarm::timeText() const
{
    return QString::asprintf("%02d:%02d", int(m_alarm.alarmTimeHour), int(m_alarm.alarmTimeMinute));
}

void RingingAlarm::runAlarm()
{
    if (m_closed || !startRinging())
        return;
    alarmDidRun();
    scheduleStopTimer();
    // The alarm can be removed while it rings or sleeps in a snooze; then it
    // goes quiet for good.
    m_presenceTimer->start(1000, true, [this] {
        if (!isStored(m_alarm.uuid))
            closeRingingWindow();
    });
}

void RingingAlarm::runFromSnooze()
{
    if (m_closed)
        return;
    if (!isStored(m_alarm.uuid)) {
        closeRingingWindow();
        return;
    }
    emit windowShouldShow();
    if (startRinging())
        scheduleStopTimer();
}

bool RingingAlarm::startRinging()
{
    // Sound and speech play through the engine: it looks for the server
    // now, and the window says what it found.
    if (!playerFactory() && (m_alarm.soundType >= 0 && m_alarm.soundType <= 2))
        AudioEngine::instance().lookForOutput();
    switch (m_alarm.soundType) {
    case 0:
        m_shouldPlaySoundAfterVoice = false;
        setRinging(true);
        playAlarmSound();
        return true;
    case 1:
    case 2:
        m_shouldPlaySoundAfterVoice = m_alarm.soundType == 2;
        setRinging(true);
        playAlarmVoice();
        return true;
    default:
        return false;
    }
}

void RingingAlarm::scheduleStopTimer()
{
    const qint64 seconds = m_alarm.stopAfterSeconds > 0 ? m_alarm.stopAfterSeconds : defaultStopSeconds;
    m_stopTimer->start(int(std::min<qint64>(seconds, 24 * 3600) * 1000), false, [this] { stopAlarm(); });
}

void RingingAlarm::silence()
{
    if (m_currentSound && m_currentSound->isPlaying())
        m_currentSound->stop();
    stopStandIn();
    m_messageSpoken = false;
    speaker().withdraw(this);
}

void RingingAlarm::playAlarmSound()
{
    if (m_currentSound && m_currentSound->isPlaying())
        m_currentSound->stop();
    // The sound takes the place of this alarm's message, and of a quote or
    // a demo; another alarm's message is heard to its end.
    m_messageSpoken = false;
    speaker().withdraw(this);
    if (speaker().isSpeaking() && !speaker().isSpeakingInTurn())
        speaker().stop();
    stopStandIn();
    m_fellBack = false;
    m_retried = false;
    m_fallbackBeeps = false;
    m_troubleName.clear();
    m_troubleReason.clear();
    setSoundNotice(QString());
    // A row with no file of the user's rings the ringtone it names, or the
    // fallback; a placeholder path is never looked for.
    const bool userFile = Ringtones::namesUserFile(m_alarm.soundPath);
    const QString path = userFile ? m_alarm.soundPath : Ringtones::fileFor(Ringtones::ringtoneFor(m_alarm.soundName));
    if (!startSound(path, userFile)) {
        if (userFile)
            tellUnplayable(path, true, QString(), false);
        fallBackToRingtone();
    }
}

void RingingAlarm::tellUnplayable(const QString &path, bool userFile, const QString &failure, bool beeps)
{
    if (m_troubleName.isEmpty()) {
        // The file's problem, or the decoder's; a file that looks fine is one
        // the decoder could not make a sound of.
        const SoundFileProblem::Kind kind = SoundFileProblem::ofFailure(path, failure, UserFile::soundLimit);
        QString name = !userFile                      ? Ringtones::ringtoneFor(m_alarm.soundName)
                       : m_alarm.soundName.isEmpty() ? QFileInfo(path).completeBaseName()
                                                     : m_alarm.soundName;
        // The window has three lines for all of it.
        if (name.size() > 40)
            name = name.left(39) + QChar(0x2026);
        m_troubleName = name;
        m_troubleReason = SoundFileProblem::reason(kind, UserFile::soundLimit);
    }
    m_fallbackBeeps = beeps;
    showTrouble();
}

void RingingAlarm::showTrouble()
{
    if (m_troubleName.isEmpty())
        return;
    // The ringtone is named once it rings; until then the beep standing in
    // for it is what is heard.
    if (m_fallbackBeeps || (m_standIn && m_standIn->isPlaying()))
        setSoundNotice(tr("\u201c%1\u201d could not be played: %2. A beep rings instead.")
                           .arg(m_troubleName, m_troubleReason));
    else
        setSoundNotice(tr("\u201c%1\u201d could not be played: %2. The \u201c%3\u201d ringtone rings instead.")
                           .arg(m_troubleName, m_troubleReason, Ringtones::fallbackName()));
}

bool RingingAlarm::startSound(const QString &path, bool userFile, bool lastResort)
{
    cancel(m_progressiveVolumeTimer);
    cancel(m_soundCustomIntervalTimer);
    // The player before is kept until the next sound: it may be the one
    // reporting its failure right now.
    m_previousSound = std::move(m_currentSound);
    m_currentSound = makeRingingPlayer();
    m_soundFile = path;
    Player *sound = m_currentSound.get();
    // Without an output the alarm rings on silently, its window saying why;
    // its player waits for one to answer again and then plays.
    setSoundOutputMissing(!soundOutputFound());
    if (m_soundOutputMissing)
        qWarning().noquote() << "Alarm" << m_alarm.name << "rings silently: no sound output was found";
    sound->setNeverSilent(lastResort);
    if (!sound->load(path)) {
        qWarning().noquote() << "Alarm" << m_alarm.name << "cannot load its sound" << path;
        return m_soundOutputMissing;
    }
    sound->didFail = [this, sound, path, userFile, lastResort] {
        if (sound != m_currentSound.get() || !m_ringing)
            return;
        const QString failure = sound->failure();
        const bool decoderFailed = SoundDecoder::blamesDecoder(failure);
        if (decoderFailed && !std::exchange(m_retried, true)) {
            // The decoder failed, not the file: a fresh one may well play it.
            qWarning().noquote() << "Alarm" << m_alarm.name << "tries its sound again:" << failure;
            if (startSound(path, userFile, lastResort))
                return;
        }
        // A shipped ringtone that is missing gives way without a word; one
        // the decoder failed on is told as a file of the user's is.
        if (userFile || decoderFailed)
            tellUnplayable(path, userFile, failure, false);
        fallBackToRingtone();
    };
    sound->didTurnToBeep = [this, sound, path, userFile](const QString &reason) {
        if (sound != m_currentSound.get() || !m_ringing)
            return;
        tellUnplayable(path, userFile, reason, true);
    };
    sound->outputMissingChanged = [this, sound](bool missing) {
        if (sound != m_currentSound.get() || missing == m_soundOutputMissing)
            return;
        if (missing)
            qWarning().noquote() << "Alarm" << m_alarm.name << "rings silently: no sound output was found";
        else
            qWarning().noquote() << "Alarm" << m_alarm.name << "is heard again: a sound output answers";
        setSoundOutputMissing(missing);
    };
    const bool ramp = m_alarm.progressiveVolumeState && m_alarm.volume > 10;
    const double startVolume = m_alarm.progressiveVolumeState ? 0.1 : double(m_alarm.volume) / 100.0;
    const bool stretch = userFile && m_alarm.customSoundIntervalEnd > m_alarm.customSoundIntervalStart;
    sound->setLooping(true);
    sound->setVolume(startVolume);
    if (stretch)
        sound->setStretch(m_alarm.customSoundIntervalStart, m_alarm.customSoundIntervalEnd);
    sound->play();
    if (userFile)
        sound->setPosition(m_alarm.customSoundIntervalStart);
    if (ramp)
        startProgressiveVolume();
    // A stretch ends before the file does; an end of 0 (or before the start)
    // means no stretch was chosen. The length of a file is known only once it
    // plays, so the check itself looks at it.
    if (stretch)
        m_soundCustomIntervalTimer->start(1000, true, [this] { customSoundIntervalCheck(); });
    watchForStandIn();
    return true;
}

void RingingAlarm::watchForStandIn()
{
    // A test's players start at once, with no decoder to wait for and no
    // engine to beep through.
    if (playerFactory())
        return;
    // A stand-in that beeps already goes on until this sound is heard, and
    // one due stays due: a retry or a fallback, started while the sound
    // before it was not heard yet, puts off no deadline.
    if ((m_standIn && m_standIn->isPlaying()) || m_standInTimer->isActive())
        return;
    m_standInTimer->start(kStandInAfterMs, false, [this] { standInCheck(); });
}

void RingingAlarm::standInCheck()
{
    if (!m_ringing) {
        stopStandIn();
        return;
    }
    if (isSoundHeard()) {
        // The sound rings: it takes over from the beep.
        stopStandIn();
        showTrouble();
        return;
    }
    if (!(m_standIn && m_standIn->isPlaying()) && !m_soundOutputMissing) {
        qWarning().noquote() << "Alarm" << m_alarm.name << "beeps while its sound" << m_soundFile << "has not started";
        m_standIn = makeRingingPlayer();
        // The beep made here, with no file and no decoder to wait for.
        m_standIn->setNeverSilent(true);
        m_standIn->load(QString());
        m_standIn->setLooping(true);
        m_standIn->setVolume(m_currentSound ? m_currentSound->volume() : double(m_alarm.volume) / 100.0);
        m_standIn->play();
        showTrouble();
    }
    m_standInTimer->start(kStandInWatchMs, true, [this] { standInCheck(); });
}

void RingingAlarm::stopStandIn()
{
    cancel(m_standInTimer);
    if (m_standIn)
        m_standIn->stop();
    m_standIn.reset();
}

void RingingAlarm::fallBackToRingtone()
{
    // Never silent: a sound that cannot play gives way to a shipped ringtone,
    // once.
    if (m_fellBack) {
        qWarning().noquote() << "Alarm" << m_alarm.name << "has no playable sound";
        return;
    }
    m_fellBack = true;
    // The fallback itself beeps where it cannot play: its file missing, or
    // no decoder to read it.
    startSound(Ringtones::fileFor(Ringtones::fallbackName()), false, true);
}

void RingingAlarm::startProgressiveVolume()
{
    m_progressiveSoundStepValue = (double(m_alarm.volume) - 10.0) / 15.0;
    m_progressiveVolumeTimer->start(1000, true, [this] { progressiveSoundVolumeAssistent(); });
}

void RingingAlarm::progressiveSoundVolumeAssistent()
{
    if (!m_currentSound)
        return;
    const double next = m_currentSound->volume() * 100.0 + m_progressiveSoundStepValue;
    if (double(m_alarm.volume) > next) {
        m_currentSound->setVolume(next / 100.0);
    } else {
        m_currentSound->setVolume(double(m_alarm.volume) / 100.0);
        m_progressiveVolumeTimer->stop();
    }
    // The beep standing in rises with the sound it stands in for.
    if (m_standIn)
        m_standIn->setVolume(m_currentSound->volume());
}

void RingingAlarm::customSoundIntervalCheck()
{
    if (!m_currentSound)
        return;
    const double duration = m_currentSound->duration();
    // Past the file's end the player's looping takes over.
    if (duration > 0 && m_alarm.customSoundIntervalEnd >= duration) {
        m_soundCustomIntervalTimer->stop();
        return;
    }
    if (m_currentSound->position() >= m_alarm.customSoundIntervalEnd) {
        m_currentSound->stop();
        m_currentSound->setPosition(m_alarm.customSoundIntervalStart);
        m_currentSound->play();
    }
}

void RingingAlarm::playAlarmVoice()
{
    if (m_currentSound && m_currentSound->isPlaying())
        m_currentSound->stop();
    setSoundOutputMissing(!soundOutputFound());
    if (m_alarm.voiceMessage.isEmpty()) {
        playAlarmSound();
        return;
    }
    // The hourly quote or a demo gives way to the message; the messages of
    // alarms due together are spoken one after another, none lost.
    speaker().withdraw(this);
    m_messageSpoken = true;
    speaker().playInTurnWithDefaultVoice(m_alarm.voiceMessage, this);
}

void RingingAlarm::speakerWithController(Speaker *, bool)
{
    // Only the end of this alarm's message counts: a quote spoken later
    // reports to the last delegate too.
    if (!std::exchange(m_messageSpoken, false))
        return;
    // A message cut short by someone else still leads to the sound: an alarm
    // never falls silent by accident. After a stop or snooze it stays quiet.
    if (m_ringing && m_shouldPlaySoundAfterVoice)
        playAlarmSound();
}

void RingingAlarm::stopAlarm()
{
    setRinging(false);
    cancel(m_stopTimer);
    cancel(m_progressiveVolumeTimer);
    cancel(m_soundCustomIntervalTimer);
    silence();
    setStopButtonTitle(QStringLiteral("Close"));
    if (!m_alarm.closeWindowAfterStop || m_closed)
        return;
    m_remainS = closeCountdownSeconds;
    setStopButtonTitle(QStringLiteral("Close (%1)").arg(m_remainS));
    m_timerToClose->start(1000, true, [this] { updateClose(); });
}

void RingingAlarm::updateClose()
{
    if (m_remainS < 1) {
        closeRingingWindow();
        return;
    }
    setStopButtonTitle(QStringLiteral("Close (%1)").arg(m_remainS));
    --m_remainS;
}

void RingingAlarm::stopAlarmAction()
{
    if (m_stopButtonTitle.contains(QLatin1String("Close")))
        closeRingingWindow();
    else
        stopAlarm();
}

void RingingAlarm::snoozeAlarmAction()
{
    if (m_closed)
        return;
    setRinging(false);
    cancel(m_stopTimer);
    cancel(m_timerToClose);
    cancel(m_progressiveVolumeTimer);
    cancel(m_soundCustomIntervalTimer);
    m_snoozeTimer->start(snoozeSeconds * 1000, false, [this] { runFromSnooze(); });
    silence();
    emit windowShouldClose();
}

bool RingingAlarm::isSnoozed() const
{
    return m_snoozeTimer->isActive();
}

void RingingAlarm::closeRingingWindow()
{
    if (m_closed)
        return;
    m_closed = true;
    setRinging(false);
    for (auto *timer : {&m_timerToClose, &m_stopTimer, &m_progressiveVolumeTimer, &m_soundCustomIntervalTimer,
                        &m_snoozeTimer, &m_presenceTimer, &m_standInTimer})
        cancel(*timer);
    silence();
    emit windowShouldClose();
    AlarmsController::closeRunningAlarmWindow(m_alarm.uuid);
}

void RingingAlarm::alarmDidRun()
{
    if (!AlarmRepeat::ringsOnce(m_alarm.repeatMode()))
        return;
    m_alarm.isEnabled = false;
    m_alarm.hasRingAndDisabledCorrectly = true;
    AlarmsController::updateAlarm(m_alarm);
}

void RingingAlarm::setRinging(bool ringing)
{
    if (m_ringing == ringing)
        return;
    m_ringing = ringing;
    emit soundingChanged(ringing);
}

void RingingAlarm::setSoundOutputMissing(bool missing)
{
    if (m_soundOutputMissing == missing)
        return;
    m_soundOutputMissing = missing;
    emit soundOutputMissingChanged(missing);
}

void RingingAlarm::setSoundNotice(const QString &notice)
{
    if (m_soundNotice == notice)
        return;
    m_soundNotice = notice;
    emit soundNoticeChanged(notice);
}

void RingingAlarm::setStopButtonTitle(const QString &title)
{
    m_stopButtonTitle = title;
    emit stopButtonTitleChanged(title);
}

bool RingingAlarm::isSoundPlaying() const
{
    return m_currentSound && m_currentSound->isPlaying() && !m_currentSound->outputMissing();
}

bool RingingAlarm::isSoundHeard() const
{
    return isSoundPlaying() && m_currentSound->position() > 0;
}

double RingingAlarm::soundVolume() const
{
    return m_currentSound ? m_currentSound->volume() : 0.0;
}

int RingingAlarm::activeTimerCount() const
{
    int n = 0;
    for (const auto *timer : {&m_stopTimer, &m_progressiveVolumeTimer, &m_soundCustomIntervalTimer, &m_timerToClose,
                              &m_snoozeTimer, &m_presenceTimer, &m_standInTimer})
        n += (*timer && (*timer)->isActive()) ? 1 : 0;
    return n;
}

void RingingAlarm::setPlayerFactory(PlayerFactory factory)
{
    playerFactory() = std::move(factory);
}

bool RingingAlarm::usesTestPlayers()
{
    return bool(playerFactory());
}

void RingingAlarm::setTimerFactory(TimerFactory factory)
{
    timerFactory() = std::move(factory);
}
