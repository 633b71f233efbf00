#include "alarms/sound/MediaPlayer.h"

#include "alarms/sound/DecodedSoundLoop.h"
#include "alarms/sound/MultimediaBackend.h"
#include "platform/SystemVolumeManager.h"
#include "platform/UserFile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// A sound plays when its position moves at a quarter of real time at least;
// FFmpeg opens many a file of garbage without a word and then creeps along
// without a sound. Most such files end or fail at once; the rest never learn
// a length. One whose length is known decodes, and only a machine too busy to
// start it holds it back: it gets long enough not to be taken for garbage.
constexpr qint64 provenMs = 300;
constexpr qint64 silenceLimitMs = 1500;
constexpr qint64 loadingLimitMs = 6000;
constexpr qint64 decodableLimitMs = 15000;
// A sound that played and then stands still this long is started afresh
// (Qt may drop the play of a restart, or its output may run dry under load),
// this many times in a row before it counts as failed.
constexpr qint64 stallLimitMs = 1500;
// Before that, a player that has stopped by itself is asked to play again:
// the cheap mend for a restart whose play Qt dropped, gone unheard sooner.
constexpr qint64 nudgeAfterMs = 500;
constexpr int maxRecoveries = 5;
constexpr int watchIntervalMs = 250;
// A loop whose restarts end at once, this many times in a row, spins
// instead of sounding.
constexpr int hollowEndLimit = 3;
// Where no output answers, a playing sound waits silently and looks again
// this often.
constexpr int outputRetryMs = 3000;
constexpr qint64 outputLookMs = 2000;

// Whether Qt can open a stream on the default output now. Its list of
// outputs outlives a sound server that went away, and once its one attempt
// to reach a server again failed it reaches none: its media player then
// crashes writing to a stream it could not open.
bool qtOpensAStream()
{
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(48000);
    format.setChannelCount(2);
    QAudioSink sink(QMediaDevices::defaultAudioOutput(), format);
    QBuffer nothing;
    nothing.open(QIODevice::ReadOnly);
    sink.start(&nothing);
    const bool opened = !(sink.state() == QAudio::StoppedState && sink.error() != QAudio::NoError);
    sink.stop();
    return opened;
}

} // namespace

// One file played through Qt Multimedia for the players that hold it.
class MediaPlayer::Stream : public QObject
{
public:
    static Stream *sharedFor(const QString &path)
    {
        Stream *&stream = table()[path];
        if (!stream)
            stream = new Stream(path, true);
        return stream;
    }
    static Stream *ownFor(const QString &path) { return new Stream(path, false); }

    ~Stream() override { leaveTable(); }

    void attach(MediaPlayer *player) { m_users.append(player); }
    void detach(MediaPlayer *player)
    {
        m_users.removeOne(player);
        if (!m_users.isEmpty()) {
            update();
            return;
        }
        halt();
        leaveTable();
        // It may be the one reporting right now.
        deleteLater();
    }

    bool failed() const { return m_failed; }

    // Plays while any of its players plays, at the loudest of their volumes.
    void update()
    {
        if (m_failed)
            return;
        bool wanted = false;
        double volume = 0;
        for (const MediaPlayer *p : std::as_const(m_users)) {
            if (p->m_playing) {
                wanted = true;
                volume = std::max(volume, p->m_volume);
            }
        }
        // The volume first: a sound starting now is heard at it from its
        // first sample.
        if (wanted) {
            m_volume = float(volume);
            m_output->setVolume(m_volume);
            if (m_loop)
                m_loop->setVolume(m_volume);
        }
        if (wanted && !m_running)
            start();
        else if (!wanted && m_running)
            haltSoon();
        if (m_loop)
            m_loop->setLooping(loopWanted());
    }

    // The stretch is kept by the stream itself, to the sample where it plays
    // from memory: the players looking at its position would turn late.
    void setStretch(double from, double to)
    {
        m_stretchFromMs = qint64(from * 1000);
        m_stretchToMs = to > from ? qint64(to * 1000) : 0;
        if (m_loop)
            m_loop->setStretch(m_stretchFromMs, m_stretchToMs);
        if (m_running && !m_onLoop)
            watchStretch();
    }

    bool outputMissing() const { return m_outputMissing; }

    void seek(double seconds)
    {
        const auto msec = qint64(seconds * 1000);
        // Each alarm joining a stream asks for its start: a seek to where it
        // stands already would only stir up Qt's pipeline, which a busy
        // machine may not get going again.
        if (m_running && !m_haltPending && std::abs(positionMs() - msec) < 250)
            return;
        m_pendingPosition = msec;
        m_seekedWhileHalting = m_haltPending;
        m_reference = msec;
        if (m_onLoop)
            m_loop->seek(msec);
        else
            m_player->setPosition(msec);
    }
    double position() const { return double(positionMs()) / 1000.0; }
    double duration() const
    {
        if (m_loop && m_loop->state() == DecodedSoundLoop::State::ready)
            return double(m_loop->durationMs()) / 1000.0;
        return double(m_player->duration()) / 1000.0;
    }

    // A player that starts on a stream known to fail hears so, though not
    // inside its own call.
    void reportFailureLater(MediaPlayer *player)
    {
        QTimer::singleShot(0, this, [this, player] {
            if (m_users.contains(player) && player->m_playing) {
                player->m_playing = false;
                if (player->didFail)
                    player->didFail();
            }
        });
    }

private:
    Stream(const QString &path, bool shared) : m_path(path), m_shared(shared)
    {
        m_watch.setInterval(watchIntervalMs);
        connect(&m_watch, &QTimer::timeout, this, [this] { watch(); });
        m_outputRetry.setInterval(outputRetryMs);
        connect(&m_outputRetry, &QTimer::timeout, this, [this] { lookForOutput(); });
        m_stretchEnd.setSingleShot(true);
        connect(&m_stretchEnd, &QTimer::timeout, this, [this] { stretchEndCheck(); });
        makePlayer();
    }

    static QHash<QString, Stream *> &table()
    {
        static QHash<QString, Stream *> streams;
        return streams;
    }

    void leaveTable()
    {
        if (m_shared && table().value(m_path) == this)
            table().remove(m_path);
    }

    void makePlayer()
    {
        MultimediaBackend::choose();
        m_player.reset();
        m_output = std::make_unique<QAudioOutput>();
        m_output->setVolume(m_volume);
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(m_output.get());
        // Reports are acted on queued: what they start may replace players,
        // which must not happen inside Qt's own signal. A player replaced in
        // the meantime has nothing more to say.
        QMediaPlayer *player = m_player.get();
        connect(
            player, &QMediaPlayer::errorOccurred, this,
            [this, player](QMediaPlayer::Error error, const QString &text) {
                if (player == m_player.get() && error != QMediaPlayer::NoError)
                    fail(text);
            },
            Qt::QueuedConnection);
        connect(
            player, &QMediaPlayer::mediaStatusChanged, this,
            [this, player](QMediaPlayer::MediaStatus status) {
                if (player != m_player.get())
                    return;
                if (status == QMediaPlayer::InvalidMedia)
                    fail(QStringLiteral("not a sound"));
                else if (status == QMediaPlayer::EndOfMedia)
                    ended();
            },
            Qt::QueuedConnection);
        connect(player, &QMediaPlayer::durationChanged, this, [this](qint64 msec) {
            if (msec <= 0)
                return;
            for (MediaPlayer *p : QList<MediaPlayer *>(m_users))
                if (m_users.contains(p) && p->durationKnown)
                    p->durationKnown(double(msec) / 1000.0);
        });
        player->setSource(QUrl::fromLocalFile(m_path));
    }

    qint64 positionMs() const { return m_onLoop ? m_loop->positionMs() : m_player->position(); }

    bool loopWanted() const
    {
        return std::any_of(m_users.cbegin(), m_users.cend(),
                           [](const MediaPlayer *p) { return p->m_playing && p->m_looping; });
    }

    void start()
    {
        m_running = true;
        // Loading and probing are safe anywhere, but Qt crashes in its audio
        // thread playing where no sound server answers.
        if (!MediaPlayer::outputAvailable()) {
            waitForOutput();
            return;
        }
        begin();
    }

    // Silent until an output answers again; the players hear of it.
    void waitForOutput()
    {
        m_awaitingLoop = false;
        if (std::exchange(m_onLoop, false))
            m_loop->stop();
        m_watch.stop();
        m_stretchEnd.stop();
        if (m_playerStarted)
            releasePlayer();
        if (!m_outputRetry.isActive())
            m_outputRetry.start();
        setOutputMissing(true);
    }

    void lookForOutput()
    {
        if (!m_running || m_failed) {
            m_outputRetry.stop();
            return;
        }
        if (!MediaPlayer::outputAvailable(MediaPlayer::Freshness::now))
            return;
        // Qt's media player reaches only a server that came back soon.
        const bool fromMemory = !m_loop || m_loop->state() != DecodedSoundLoop::State::unavailable;
        if (!fromMemory && !qtOpensAStream())
            return;
        m_outputRetry.stop();
        setOutputMissing(false);
        begin();
    }

    void setOutputMissing(bool missing)
    {
        if (std::exchange(m_outputMissing, missing) == missing)
            return;
        for (MediaPlayer *p : QList<MediaPlayer *>(m_users))
            if (m_users.contains(p) && p->outputMissingChanged)
                p->outputMissingChanged(missing);
    }

    void begin()
    {
        // A sound plays from memory where it can: restarting the media player
        // at each end of a loop falls silent for a while on a busy machine,
        // and its stream takes the volume only once it has started (a
        // desktop's server starts it at the volume it last had).
        if (!m_loop)
            makeLoop();
        if (m_loop->state() == DecodedSoundLoop::State::ready) {
            startLoop();
            return;
        }
        if (m_loop->state() != DecodedSoundLoop::State::unavailable) {
            m_awaitingLoop = true;
            m_loop->decode();
            return;
        }
        startPlayer();
    }

    void makeLoop()
    {
        m_loop = std::make_unique<DecodedSoundLoop>(m_path);
        m_loop->ready = [this] {
            if (m_running && std::exchange(m_awaitingLoop, false))
                startLoop();
        };
        m_loop->unavailable = [this] {
            if (m_running && std::exchange(m_awaitingLoop, false))
                startPlayer();
        };
        m_loop->finished = [this] {
            m_onLoop = false;
            finish();
        };
        // The output went away: the sound server was lost. Opened afresh
        // once one answers again.
        m_loop->broken = [this] {
            m_onLoop = false;
            if (m_running)
                waitForOutput();
        };
        m_loop->setStretch(m_stretchFromMs, m_stretchToMs);
    }

    void startLoop()
    {
        m_loop->setLooping(loopWanted());
        m_loop->setVolume(m_volume);
        m_onLoop = m_loop->play(m_pendingPosition);
        if (m_onLoop)
            return;
        // A server that answers but takes no stream of ours (it serves so
        // many clients at most) may take Qt's; startPlayer asks first.
        if (MediaPlayer::outputAvailable(MediaPlayer::Freshness::now))
            startPlayer();
        else
            waitForOutput();
    }

    void startPlayer()
    {
        // The output may have gone since the start was asked for.
        if (!MediaPlayer::outputAvailable(MediaPlayer::Freshness::now) || !qtOpensAStream()) {
            waitForOutput();
            return;
        }
        m_playerStarted = true;
        m_proven = false;
        m_hollowEnds = 0;
        m_recoveries = 0;
        m_reference = std::max(m_pendingPosition, m_player->position());
        m_sinceStart.start();
        m_sinceRestart.start();
        startWatching(m_reference);
        m_player->play();
        if (m_pendingPosition > 0)
            m_player->setPosition(m_pendingPosition);
        watchStretch();
    }

    // The media player's position, looked at when the stretch should end:
    // a look every second would turn up to a second late.
    void watchStretch()
    {
        m_stretchEnd.stop();
        if (!m_running || m_onLoop || m_stretchToMs <= 0 || !loopWanted())
            return;
        const qint64 left = m_stretchToMs - m_player->position();
        // Past the stretch the file plays to its end and loops from its
        // start; a position standing still is looked at again soon.
        m_stretchEnd.start(int(std::clamp<qint64>(left > 0 ? left : 250, 10, 250)));
    }

    void stretchEndCheck()
    {
        if (!m_running || m_onLoop)
            return;
        const qint64 position = m_player->position();
        if (position >= m_stretchToMs - 10 && position < m_stretchToMs + 1000)
            m_player->setPosition(m_stretchFromMs);
        watchStretch();
    }

    // The media player keeps its output stream open while stopped: a fresh
    // one in its place releases it.
    void releasePlayer()
    {
        m_playerStarted = false;
        makePlayer();
    }

    void startWatching(qint64 position)
    {
        m_lastPosition = position;
        m_movingMs = 0;
        m_stalledMs = 0;
        m_nudged = false;
        m_sinceTick.start();
        m_sinceOutputLook.start();
        m_watch.start();
    }

    // A stop followed at once by a seek and a play is a jump: the sound
    // goes on in the stream that is open, with nothing to fall silent for.
    // So the stream stops once what called stop() is done.
    void haltSoon()
    {
        if (std::exchange(m_haltPending, true))
            return;
        m_seekedWhileHalting = false;
        QTimer::singleShot(0, this, [this] {
            m_haltPending = false;
            if (!m_running
                || std::any_of(m_users.cbegin(), m_users.cend(), [](const MediaPlayer *p) { return p->m_playing; }))
                return;
            // A seek made meanwhile is where the next play starts.
            const qint64 position = m_seekedWhileHalting ? m_pendingPosition : 0;
            halt();
            m_pendingPosition = position;
        });
    }

    void halt()
    {
        m_running = false;
        m_awaitingLoop = false;
        if (std::exchange(m_onLoop, false))
            m_loop->stop();
        m_watch.stop();
        m_stretchEnd.stop();
        m_outputRetry.stop();
        setOutputMissing(false);
        m_pendingPosition = 0;
        if (m_playerStarted)
            releasePlayer();
    }

    void watch()
    {
        if (!m_running) {
            m_watch.stop();
            return;
        }
        const qint64 wall = m_sinceTick.restart();
        const qint64 position = m_player->position();
        const qint64 moved = position - m_lastPosition;
        m_lastPosition = position;
        // A loop that started again has moved on too.
        const bool moving = (moved < 0 || moved * 4 >= wall)
                            && m_player->playbackState() == QMediaPlayer::PlayingState;
        // A sound server gone may leave Qt's clock running on: it is asked
        // now and then.
        if (m_sinceOutputLook.elapsed() >= outputLookMs) {
            m_sinceOutputLook.start();
            if (!MediaPlayer::outputAvailable()) {
                qWarning().noquote() << "Sound" << m_path << "lost its output; it waits for one";
                waitForOutput();
                return;
            }
        }
        if (moving) {
            m_stalledMs = 0;
            m_nudged = false;
            m_movingMs += wall;
            if (!m_proven && m_movingMs >= provenMs) {
                m_proven = true;
                m_recoveries = 0;
            }
            return;
        }
        m_movingMs = 0;
        m_stalledMs += wall;
        // Qt crashes in its audio thread writing to a sound server that has
        // gone: neither a nudge nor a fresh player until one answers again.
        if (m_stalledMs >= nudgeAfterMs && !MediaPlayer::outputAvailable(MediaPlayer::Freshness::now)) {
            qWarning().noquote() << "Sound" << m_path << "lost its output; it waits for one";
            waitForOutput();
            return;
        }
        if (!m_proven) {
            const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
            const bool loading = status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::StalledMedia
                                 || status == QMediaPlayer::BufferingMedia;
            const qint64 limit = m_player->duration() > 0 ? decodableLimitMs
                                 : loading               ? loadingLimitMs
                                                         : silenceLimitMs;
            if (m_sinceStart.elapsed() >= limit)
                fail(QStringLiteral("it makes no sound"));
            return;
        }
        if (m_stalledMs < stallLimitMs) {
            if (m_stalledMs >= nudgeAfterMs && !m_nudged && m_player->playbackState() != QMediaPlayer::PlayingState) {
                m_nudged = true;
                m_player->play();
            }
            return;
        }
        if (++m_recoveries > maxRecoveries) {
            fail(QStringLiteral("it keeps stalling"));
            return;
        }
        qWarning().noquote() << "Sound" << m_path << "stalled; it starts again";
        // A fresh player: the stalled one may not come back.
        m_proven = false;
        makePlayer();
        m_sinceStart.start();
        restart();
    }

    void restart()
    {
        m_reference = 0;
        m_sinceRestart.start();
        startWatching(0);
        m_player->stop();
        m_player->play();
    }

    void ended()
    {
        // Already going again when the watch restarted it first.
        if (!m_running || m_player->playbackState() == QMediaPlayer::PlayingState)
            return;
        const qint64 duration = m_player->duration();
        if (duration <= 0 || m_player->position() <= m_reference) {
            fail(QStringLiteral("it holds no sound"));
            return;
        }
        m_proven = true;
        if (!loopWanted()) {
            finish();
            return;
        }
        // Qt's own looping does nothing here: the sound starts again from
        // its beginning, with no gap to hear.
        m_hollowEnds = m_sinceRestart.elapsed() < std::max<qint64>(duration / 4, 1) ? m_hollowEnds + 1 : 0;
        if (m_hollowEnds >= hollowEndLimit) {
            fail(QStringLiteral("it ends as soon as it starts"));
            return;
        }
        restart();
    }

    void finish()
    {
        m_running = false;
        m_pendingPosition = 0;
        if (m_playerStarted)
            releasePlayer();
        const QList<MediaPlayer *> users = m_users;
        for (MediaPlayer *p : users)
            p->m_playing = false;
        for (MediaPlayer *p : users)
            if (m_users.contains(p) && p->didFinish)
                p->didFinish();
    }

    void fail(const QString &reason)
    {
        if (m_failed)
            return;
        m_failed = true;
        m_running = false;
        m_awaitingLoop = false;
        if (std::exchange(m_onLoop, false))
            m_loop->stop();
        m_watch.stop();
        m_stretchEnd.stop();
        m_outputRetry.stop();
        m_player->stop();
        qWarning().noquote() << "Sound" << m_path << "cannot play:" << reason;
        const QList<MediaPlayer *> users = m_users;
        for (MediaPlayer *p : users) {
            if (!m_users.contains(p) || !p->m_playing)
                continue;
            p->m_playing = false;
            if (p->didFail)
                p->didFail();
        }
    }

    const QString m_path;
    const bool m_shared;
    QList<MediaPlayer *> m_users;
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<DecodedSoundLoop> m_loop;
    QTimer m_watch;
    QTimer m_outputRetry;
    QTimer m_stretchEnd;
    QElapsedTimer m_sinceStart;
    QElapsedTimer m_sinceRestart;
    QElapsedTimer m_sinceTick;
    QElapsedTimer m_sinceOutputLook;
    qint64 m_lastPosition = 0;
    qint64 m_movingMs = 0;
    qint64 m_stalledMs = 0;
    int m_recoveries = 0;
    float m_volume = 1.0f;
    qint64 m_reference = 0;
    qint64 m_pendingPosition = 0;
    qint64 m_stretchFromMs = 0;
    qint64 m_stretchToMs = 0;
    int m_hollowEnds = 0;
    bool m_running = false;
    bool m_onLoop = false;
    bool m_awaitingLoop = false;
    bool m_proven = false;
    bool m_nudged = false;
    bool m_failed = false;
    bool m_haltPending = false;
    bool m_seekedWhileHalting = false;
    bool m_playerStarted = false;
    bool m_outputMissing = false;
};

MediaPlayer::MediaPlayer(Sharing sharing) : m_sharing(sharing) {}

MediaPlayer::~MediaPlayer()
{
    release();
}

bool MediaPlayer::outputAvailable(Freshness freshness)
{
    MultimediaBackend::choose();
    // Asked for every sound started; with many alarms at once, a second old
    // is fresh enough. Qt's own view is asked before its media player plays
    // (qtOpensAStream): a sound from memory reaches the server on its own.
    static QElapsedTimer checked;
    static bool available = false;
    if (freshness == Freshness::now || !checked.isValid() || checked.elapsed() > 1000) {
        available = SystemVolumeManager::hasOutput();
        checked.start();
    }
    return available;
}

bool MediaPlayer::load(const QString &path)
{
    // The decoder opens the file by name: only a plain file of sane size.
    if (!UserFile::isRegularWithin(path, UserFile::soundLimit))
        return false;
    const QFileInfo info(path);
    release();
    const QString file = info.absoluteFilePath();
    m_stream = m_sharing == Sharing::shared ? Stream::sharedFor(file) : Stream::ownFor(file);
    m_stream->attach(this);
    return true;
}

void MediaPlayer::release()
{
    if (!m_stream)
        return;
    m_playing = false;
    std::exchange(m_stream, nullptr)->detach(this);
}

void MediaPlayer::play()
{
    if (!m_stream || m_playing)
        return;
    m_playing = true;
    if (m_stream->failed())
        m_stream->reportFailureLater(this);
    else
        m_stream->update();
}

void MediaPlayer::stop()
{
    if (!m_stream || !m_playing)
        return;
    m_playing = false;
    m_stream->update();
}

void MediaPlayer::setPosition(double seconds)
{
    if (m_stream)
        m_stream->seek(seconds);
}

double MediaPlayer::position() const
{
    return m_stream ? m_stream->position() : 0.0;
}

double MediaPlayer::duration() const
{
    return m_stream ? m_stream->duration() : 0.0;
}

void MediaPlayer::setStretch(double from, double to)
{
    if (m_stream)
        m_stream->setStretch(from, to);
}

bool MediaPlayer::outputMissing() const
{
    return m_stream && m_playing && m_stream->outputMissing();
}

void MediaPlayer::setVolume(double volume)
{
    m_volume = volume;
    if (m_stream && m_playing)
        m_stream->update();
}
