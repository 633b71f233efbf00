#include "alarms/sound/DecodedSoundLoop.h"

#include "alarms/sound/MultimediaBackend.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDebug>
#include <QIODevice>
#include <QMediaDevices>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <mutex>
#include <utility>

namespace {

// A real sound's first samples come within milliseconds; Qt's decoder hangs
// without a word on many files that are no sound at all. Either way the
// media player, which knows how to tell them apart, takes over.
constexpr qint64 firstSoundLimitMs = 750;
constexpr qint64 decodeLimitMs = 10000;
constexpr int decodeWatchIntervalMs = 250;
// What the output holds ahead rides out a machine too loaded to run the
// feeding thread for a while; the sound server grants about half of what is
// asked. A seek is heard once that much has played.
constexpr qint64 aheadMs = 1500;
// Often enough that the position read between two looks is near what is
// heard.
constexpr int outputWatchIntervalMs = 50;
constexpr qint64 outputStallLimitMs = 1500;
constexpr int maxOutputReopens = 5;

} // namespace

// The decoded sound as the output reads it: from where it stands, around to
// the start again while looping. The output reads it in its own thread while
// the owner's seeks and reads of the position come from another.
class DecodedSoundLoop::Source final : public QIODevice
{
public:
    Source(const QByteArray &pcm, int frameBytes) : m_pcm(pcm), m_frameBytes(frameBytes)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    void setLooping(bool looping)
    {
        const std::lock_guard lock(m_mutex);
        m_looping = looping;
    }
    void seekTo(qint64 byte)
    {
        const std::lock_guard lock(m_mutex);
        m_at = std::clamp<qint64>(byte - byte % m_frameBytes, 0, m_pcm.size());
        if (m_looping && m_at == m_pcm.size())
            m_at = 0;
    }
    qint64 at() const
    {
        const std::lock_guard lock(m_mutex);
        return m_at;
    }

    bool isSequential() const override { return true; }
    bool atEnd() const override
    {
        const std::lock_guard lock(m_mutex);
        return !m_looping && m_at >= m_pcm.size();
    }
    qint64 bytesAvailable() const override
    {
        const std::lock_guard lock(m_mutex);
        return m_looping ? std::numeric_limits<int>::max() : m_pcm.size() - m_at;
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const std::lock_guard lock(m_mutex);
        qint64 done = 0;
        while (done < maxSize) {
            if (m_at >= m_pcm.size()) {
                if (!m_looping)
                    break;
                m_at = 0;
            }
            const qint64 n = std::min(maxSize - done, m_pcm.size() - m_at);
            std::memcpy(data + done, m_pcm.constData() + m_at, size_t(n));
            done += n;
            m_at += n;
        }
        return done;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray m_pcm;
    const int m_frameBytes;
    mutable std::mutex m_mutex;
    qint64 m_at = 0;
    bool m_looping = true;
};

// The audio stream of one play, made, fed, watched and closed in the loop's
// thread: Qt feeds a stream from the thread it was made in. It tells its
// owner, in the owner's thread, when the sound ended or the output broke.
class DecodedSoundLoop::Output final : public QObject
{
public:
    Output(DecodedSoundLoop *owner, std::shared_ptr<Source> source, float volume)
        : m_owner(owner), m_generation(owner->m_generation), m_path(owner->m_path),
          m_device(QMediaDevices::defaultAudioOutput()), m_format(owner->m_format), m_source(std::move(source)),
          m_bufferBytes(int(owner->bytesFor(aheadMs))), m_volume(volume)
    {
        m_watch.setInterval(outputWatchIntervalMs);
        connect(&m_watch, &QTimer::timeout, this, [this] { watch(); });
    }

    // Bytes the output has taken but not yet played; read from any thread.
    qint64 queuedBytes() const { return m_queued.load(std::memory_order_relaxed); }

    // The rest runs in the output's thread.
    bool open()
    {
        m_reopens = 0;
        return openSink();
    }
    // Closes the stream and hands this back to the owner's thread.
    void close(QThread *ownerThread)
    {
        m_watch.stop();
        if (m_sink) {
            m_sink->stop();
            m_sink.reset();
        }
        moveToThread(ownerThread);
    }
    // Past the application's end its sound-server connection is gone too:
    // the stream is left to the end of the process.
    void abandon() { static_cast<void>(m_sink.release()); }
    void setVolume(float volume)
    {
        m_volume = volume;
        if (m_sink)
            m_sink->setVolume(volume);
    }

private:
    bool openSink()
    {
        m_sink = std::make_unique<QAudioSink>(m_device, m_format);
        m_sink->setBufferSize(m_bufferBytes);
        m_sink->setVolume(m_volume);
        connect(m_sink.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            if (state == QAudio::IdleState && m_source->atEnd())
                report(false);
        });
        m_sink->start(m_source.get());
        if (m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError) {
            qWarning().noquote() << "Sound" << m_path << "found no output to play on";
            m_sink.reset();
            return false;
        }
        m_lastProcessed = 0;
        m_sinceProgress.start();
        m_watch.start();
        return true;
    }

    void watch()
    {
        if (!m_sink) {
            m_watch.stop();
            return;
        }
        m_queued.store(std::max<qint64>(m_sink->bufferSize() - m_sink->bytesFree(), 0), std::memory_order_relaxed);
        const qint64 processed = m_sink->processedUSecs();
        if (processed != m_lastProcessed || m_source->atEnd()) {
            if (processed != m_lastProcessed)
                m_reopens = 0;
            m_lastProcessed = processed;
            m_sinceProgress.start();
            return;
        }
        const bool failed = m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError;
        if (!failed && m_sinceProgress.elapsed() < outputStallLimitMs)
            return;
        // The sound server may have gone away and come back: a stream of its
        // own again, going on from where the sound stands.
        qWarning().noquote() << "Sound" << m_path << "stopped reaching the output; it opens it again";
        m_sink.reset();
        m_queued.store(0, std::memory_order_relaxed);
        if (++m_reopens > maxOutputReopens || !openSink()) {
            m_watch.stop();
            report(true);
        }
    }

    void report(bool broke)
    {
        QMetaObject::invokeMethod(
            m_owner, [owner = m_owner, generation = m_generation, broke] { owner->outputEnded(generation, broke); },
            Qt::QueuedConnection);
    }

    DecodedSoundLoop *const m_owner;
    const int m_generation;
    const QString m_path;
    const QAudioDevice m_device;
    const QAudioFormat m_format;
    const std::shared_ptr<Source> m_source;
    const int m_bufferBytes;
    std::unique_ptr<QAudioSink> m_sink;
    QTimer m_watch{this};
    QElapsedTimer m_sinceProgress;
    std::atomic<qint64> m_queued{0};
    qint64 m_lastProcessed = 0;
    int m_reopens = 0;
    float m_volume;
};

DecodedSoundLoop::DecodedSoundLoop(const QString &path) : m_path(path)
{
    // The output belongs to Qt's sound-server connection, which ends with the
    // application: a sound still ringing at quit closes it first.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { stop(); });
    connect(&m_watch, &QTimer::timeout, this, [this] { decodeWatch(); });
}

DecodedSoundLoop::~DecodedSoundLoop()
{
    // Past the application's end, its sound-server connection is gone too:
    // what is left open is left to the end of the process, its thread ended.
    if (!QCoreApplication::instance()) {
        if (m_output) {
            m_thread->quit();
            m_thread->wait();
            m_output->abandon();
        }
        static_cast<void>(m_decoder.release());
        return;
    }
    stop();
}

void DecodedSoundLoop::decode()
{
    if (m_state != State::idle)
        return;
    MultimediaBackend::choose();
    // Held as the output likes it, so the sound server converts nothing;
    // 16 bits and two channels at most keep a minute of sound near 11 MB.
    const QAudioFormat preferred = QMediaDevices::defaultAudioOutput().preferredFormat();
    m_format.setSampleFormat(QAudioFormat::Int16);
    m_format.setSampleRate(preferred.sampleRate() > 0 ? preferred.sampleRate() : 48000);
    m_format.setChannelCount(std::clamp(preferred.channelCount(), 1, 2));

    m_state = State::decoding;
    m_decoder = std::make_unique<QAudioDecoder>();
    m_decoder->setAudioFormat(m_format);
    connect(m_decoder.get(), &QAudioDecoder::bufferReady, this, [this] {
        const QAudioBuffer buffer = m_decoder->read();
        if (m_state != State::decoding || !buffer.isValid())
            return;
        const QAudioFormat format = buffer.format();
        if (format.sampleFormat() != m_format.sampleFormat() || format.sampleRate() != m_format.sampleRate()
            || format.channelCount() != m_format.channelCount()) {
            giveUp();
            return;
        }
        m_pcm.append(buffer.constData<char>(), buffer.byteCount());
        if (m_pcm.size() > m_format.bytesForDuration(qint64(longestSeconds) * 1000000))
            giveUp();
    });
    connect(m_decoder.get(), &QAudioDecoder::finished, this, [this] {
        if (m_state != State::decoding)
            return;
        m_pcm.chop(m_pcm.size() % m_format.bytesPerFrame());
        if (m_pcm.isEmpty()) {
            giveUp();
            return;
        }
        m_watch.stop();
        m_state = State::ready;
        m_decoder.release()->deleteLater();
        if (ready)
            ready();
    });
    connect(m_decoder.get(), qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this, [this] { giveUp(); });
    m_decoder->setSource(QUrl::fromLocalFile(m_path));
    m_sinceStart.start();
    m_watch.start(decodeWatchIntervalMs);
    m_decoder->start();
}

void DecodedSoundLoop::decodeWatch()
{
    const qint64 elapsed = m_sinceStart.elapsed();
    if ((m_pcm.isEmpty() && elapsed >= firstSoundLimitMs) || elapsed >= decodeLimitMs)
        giveUp();
}

void DecodedSoundLoop::giveUp()
{
    if (m_state != State::decoding)
        return;
    m_state = State::unavailable;
    m_watch.stop();
    m_pcm = QByteArray();
    // It may be the one reporting right now.
    disconnect(m_decoder.get(), nullptr, this, nullptr);
    m_decoder.release()->deleteLater();
    if (unavailable)
        unavailable();
}

bool DecodedSoundLoop::play(qint64 msec)
{
    if (m_state != State::ready)
        return false;
    stop();
    m_source = std::make_shared<Source>(m_pcm, m_format.bytesPerFrame());
    m_source->setLooping(m_looping);
    m_source->seekTo(bytesFor(msec));
    if (!m_thread) {
        m_thread = std::make_unique<QThread>();
        m_thread->setObjectName(QStringLiteral("Sound loop"));
    }
    m_output = new Output(this, m_source, m_volume);
    m_output->moveToThread(m_thread.get());
    m_thread->start();
    bool opened = false;
    QMetaObject::invokeMethod(
        m_output, [output = m_output, &opened] { opened = output->open(); }, Qt::BlockingQueuedConnection);
    if (!opened) {
        stop();
        return false;
    }
    return true;
}

void DecodedSoundLoop::outputEnded(int generation, bool broke)
{
    if (generation != m_generation || !m_output)
        return;
    if (!broke && !m_source->atEnd())
        return;
    stop();
    // It may end this loop's life.
    const std::function<void()> report = broke ? broken : finished;
    if (report)
        report();
}

void DecodedSoundLoop::stop()
{
    if (m_output) {
        // What the output reports from now on is of a play gone by.
        ++m_generation;
        QMetaObject::invokeMethod(
            m_output, [output = m_output, owner = thread()] { output->close(owner); }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        delete std::exchange(m_output, nullptr);
    }
    m_source.reset();
}

void DecodedSoundLoop::setLooping(bool looping)
{
    m_looping = looping;
    if (m_source)
        m_source->setLooping(looping);
}

void DecodedSoundLoop::setVolume(float volume)
{
    m_volume = volume;
    if (m_output)
        QMetaObject::invokeMethod(
            m_output, [output = m_output, volume] { output->setVolume(volume); }, Qt::QueuedConnection);
}

void DecodedSoundLoop::seek(qint64 msec)
{
    if (m_source)
        m_source->seekTo(bytesFor(msec));
}

qint64 DecodedSoundLoop::positionMs() const
{
    if (!m_source || m_pcm.isEmpty())
        return 0;
    // What the output holds has been read but not yet heard.
    qint64 heard = m_source->at() - (m_output ? m_output->queuedBytes() : 0);
    if (heard < 0)
        heard = m_looping ? heard + m_pcm.size() : 0;
    return m_format.durationForBytes(qint32(heard)) / 1000;
}

qint64 DecodedSoundLoop::durationMs() const
{
    return m_pcm.isEmpty() ? 0 : m_format.durationForBytes(qint32(m_pcm.size())) / 1000;
}

qint64 DecodedSoundLoop::bytesFor(qint64 msec) const
{
    return m_format.bytesForDuration(msec * 1000);
}
