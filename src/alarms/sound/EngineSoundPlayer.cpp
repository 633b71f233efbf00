/*
 * Turns a player's calls into requests on the shared audio engine and brings the engine's reports
 * back to the player they concern. A play or a length measurement yields an id, entered in one
 * table shared by the players; taking the id out again is what cuts a player off from later
 * reports. An id of 0 stands for none. Settings are kept in the player, so a voice started later
 * gets them too.
 */
#include "alarms/sound/EngineSoundPlayer.h"

#include "platform/SharedSounds.h"
#include "platform/UserFile.h"

#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QTimer>

// Routes the engine's reports to the player of each voice.
class EngineSoundPlayer::Reports final : public QObject
{
public:
    static Reports &instance()
    {
        static Reports reports;
        return reports;
    }

    // Holds playing and measuring ids alike, so a player may stand here under two keys at once.
    QHash<AudioEngine::VoiceId, EngineSoundPlayer *> players;

private:
    Reports()
    {
        AudioEngine &engine = AudioEngine::instance();
        connect(&engine, &AudioEngine::durationKnown, this, [this](AudioEngine::VoiceId voice, double seconds) {
            if (EngineSoundPlayer *p = players.value(voice)) {
                p->m_duration = seconds;
                // A measurement is over once its length is told. The exchange clears the field and
                // yields the key to remove in one step.
                if (voice == p->m_measure)
                    players.remove(std::exchange(p->m_measure, 0));
                if (p->durationKnown)
                    p->durationKnown(seconds);
            }
        });
        connect(&engine, &AudioEngine::finished, this, [this](AudioEngine::VoiceId voice) {
            if (EngineSoundPlayer *p = players.value(voice); p && voice == p->m_voice) {
                // The id is cleared before the callback, which may therefore call play() at once;
                // with m_voice still set, play() would return early.
                p->ended();
                if (p->didFinish)
                    p->didFinish();
            }
        });
        connect(&engine, &AudioEngine::failed, this, [this](AudioEngine::VoiceId voice, const QString &reason) {
            EngineSoundPlayer *p = players.value(voice);
            if (!p)
                return;
            // A failed measurement stays quiet: the length remains unknown, and didFail is kept
            // for a sound that was asked to play.
            if (voice == p->m_measure) {
                players.remove(std::exchange(p->m_measure, 0));
                return;
            }
            qWarning().noquote() << "Sound" << p->m_path << "cannot play:" << reason;
            p->m_failure = reason;
            p->ended();
            if (p->didFail)
                p->didFail();
        });
        connect(&engine, &AudioEngine::outputMissingChanged, this, [this](bool missing) {
            // A callback may stop or destroy players, so the walk goes over a copy, and each
            // pointer is looked up again before it is followed.
            const QList<EngineSoundPlayer *> all = players.values();
            for (EngineSoundPlayer *p : all)
                if (players.values().contains(p) && p->m_voice && p->outputMissingChanged)
                    p->outputMissingChanged(missing);
        });
    }
};

EngineSoundPlayer::EngineSoundPlayer()
{
    Reports::instance();
}

EngineSoundPlayer::~EngineSoundPlayer()
{
    // stop() deals with the playing voice alone; a measuring id left in the table would point to a
    // destroyed player.
    stop();
    if (m_measure)
        Reports::instance().players.remove(m_measure);
}

// A refused path returns before anything changes, so the earlier sound stays loaded and goes on
// playing.
bool EngineSoundPlayer::load(const QString &path)
{
    // Only a plain file of sane size; a player that never falls silent beeps
    // for any other.
    if (!m_neverSilent && !UserFile::isRegularWithin(path, UserFile::soundLimit))
        return false;
    stop();
    m_path = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    m_duration = 0;
    m_failure.clear();
    // A late report on the earlier file would otherwise set its length for the new one.
    if (m_measure) {
        AudioEngine::instance().stop(m_measure);
        Reports::instance().players.remove(std::exchange(m_measure, 0));
    }
    // Measured only when it is not played at once: a voice that plays tells
    // its length itself, and one open of a file is enough.
    QTimer::singleShot(0, &Reports::instance(), [this, alive = std::weak_ptr<int>(m_alive)] {
        // The timer hangs on the Reports object, which does not go with the player, so this check
        // must come before any use of it.
        if (alive.lock())
            measure();
    });
    return true;
}

void EngineSoundPlayer::measure()
{
    // Two loads in a row post two calls; the second finds the first's measurement under way and
    // returns.
    if (m_voice || m_measure || m_duration > 0 || (m_path.isEmpty() && !m_neverSilent))
        return;
    m_measure = AudioEngine::instance().measure(maker());
    if (m_measure)
        Reports::instance().players.insert(m_measure, this);
}

void EngineSoundPlayer::play()
{
    if ((m_path.isEmpty() && !m_neverSilent) || m_voice)
        return;
    m_failure.clear();
    AudioEngine::VoiceSettings settings;
    settings.volume = m_volume;
    settings.looping = m_looping;
    settings.startSeconds = m_start;
    settings.stretchFrom = m_stretchFrom;
    settings.stretchTo = m_stretchTo;
    // No file: the beeping made in this process, with no decoder to wait for.
    settings.madeAtOnce = m_path.isEmpty();
    m_voice = AudioEngine::instance().play(maker(), settings);
    if (m_voice)
        Reports::instance().players.insert(m_voice, this);
}

AudioEngine::SourceMaker EngineSoundPlayer::maker() const
{
    // The returned function holds a copy of the path, as it may run on another thread after this
    // player has loaded something else or is gone.
    const QString file = m_path;
    if (m_neverSilent) {
        // Told on this thread, as any report.
        auto *self = const_cast<EngineSoundPlayer *>(this);
        const std::weak_ptr<int> alive = m_alive;
        const auto beeping = [self, alive](const QString &reason) {
            QMetaObject::invokeMethod(&Reports::instance(), [self, alive, reason] {
                if (alive.lock() && self->didTurnToBeep)
                    self->didTurnToBeep(reason);
            }, Qt::QueuedConnection);
        };
        return [file, beeping](QString *) { return SharedSounds::openOrBeep(file, beeping); };
    }
    return [file](QString *error) { return SharedSounds::open(file, error); };
}

void EngineSoundPlayer::stop()
{
    if (!m_voice)
        return;
    AudioEngine::instance().stop(m_voice);
    // The next play starts from the beginning, unless setPosition() comes after this: stop,
    // setPosition(12), play starts at 12 seconds.
    m_start = 0;
    ended();
}

void EngineSoundPlayer::ended()
{
    Reports::instance().players.remove(std::exchange(m_voice, 0));
}

void EngineSoundPlayer::setLooping(bool looping)
{
    m_looping = looping;
    AudioEngine::instance().setLooping(m_voice, looping);
}

void EngineSoundPlayer::setPosition(double seconds)
{
    if (m_voice)
        AudioEngine::instance().seek(m_voice, seconds);
    else
        m_start = seconds;
}

double EngineSoundPlayer::position() const
{
    return m_voice ? AudioEngine::instance().position(m_voice) : m_start;
}

void EngineSoundPlayer::setVolume(double volume)
{
    m_volume = volume;
    // A step of the volume glides over a few milliseconds rather than click.
    AudioEngine::instance().setVolume(m_voice, volume, 0.03);
}

void EngineSoundPlayer::setStretch(double from, double to)
{
    m_stretchFrom = from;
    // An empty or reversed stretch is stored with end 0: from 5 to 3 becomes 5 and 0.
    m_stretchTo = to > from ? to : 0;
    AudioEngine::instance().setStretch(m_voice, m_stretchFrom, m_stretchTo);
}

bool EngineSoundPlayer::outputMissing() const
{
    return m_voice && AudioEngine::instance().outputMissing();
}
