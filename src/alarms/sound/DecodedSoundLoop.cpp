#include "alarms/sound/DecodedSoundLoop.h"

#include "alarms/sound/MultimediaBackend.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QDebug>
#include <QIODevice>
#include <QMediaDevices>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <pulse/error.h>
#include <pulse/simple.h>

namespace {

// A real sound's first samples come within milliseconds; Qt's decoder hangs
// without a word on many files that are no sound at all. Either way the
// media player, which knows how to tell them apart, takes over.
constexpr qint64 firstSoundLimitMs = 750;
constexpr qint64 decodeLimitMs = 10000;
constexpr int decodeWatchIntervalMs = 250;
// What the stream holds ahead rides out a machine too loaded to run the
// feeding thread for a while. A seek or a change of volume is heard once
// that much has played.
constexpr qint64 aheadMs = 750;
// What the feeding thread hands over at a time.
constexpr qint64 chunkMs = 20;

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
    // A stretch from..to (bytes) that the loop turns back at: to <= from
    // plays the whole sound.
    void setStretch(qint64 from, qint64 to)
    {
        const std::lock_guard lock(m_mutex);
        m_from = std::clamp<qint64>(from - from % m_frameBytes, 0, m_pcm.size());
        m_to = std::clamp<qint64>(to - to % m_frameBytes, 0, m_pcm.size());
        if (m_to <= m_from || m_to >= m_pcm.size())
            m_from = m_to = 0;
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
    // Where a position `back` bytes before the reading point lies in the
    // sound, going round the stretch or the whole sound as the loop does.
    qint64 before(qint64 back) const
    {
        const std::lock_guard lock(m_mutex);
        qint64 heard = m_at - back;
        if (m_looping && m_to > 0 && m_at >= m_from && m_at <= m_to)
            while (heard < m_from)
                heard += m_to - m_from;
        if (heard < 0)
            heard = m_looping ? heard + m_pcm.size() : 0;
        return std::max<qint64>(heard, 0);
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
            // Short of the stretch's end the loop turns back there, to the
            // sample: a timer looking at the position would come late by
            // its own interval and by all the output holds.
            const bool inStretch = m_looping && m_to > 0 && m_at < m_to;
            const qint64 end = inStretch ? m_to : m_pcm.size();
            const qint64 n = std::min(maxSize - done, end - m_at);
            std::memcpy(data + done, m_pcm.constData() + m_at, size_t(n));
            done += n;
            m_at += n;
            if (inStretch && m_at >= m_to)
                m_at = m_from;
        }
        return done;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray m_pcm;
    const int m_frameBytes;
    mutable std::mutex m_mutex;
    qint64 m_at = 0;
    qint64 m_from = 0;
    qint64 m_to = 0;
    bool m_looping = true;
};

// The sound-server stream of one play, fed by a thread of its own. It is
// the server's own client, not Qt's: Qt Multimedia reaches a sound server
// that went away once more at most, three seconds on, and never after; this
// stream opens on whatever server answers when it is made. It tells its
// owner, in the owner's thread, when the sound ended or the stream broke.
class DecodedSoundLoop::Output final
{
public:
    Output(DecodedSoundLoop *owner, std::shared_ptr<Source> source, float volume)
        : m_owner(owner), m_generation(owner->m_generation), m_path(owner->m_path), m_format(owner->m_format),
          m_source(std::move(source)), m_volume(volume)
    {
        const std::lock_guard lock(liveMutex());
        live().push_back(this);
    }
    ~Output()
    {
        close();
        const std::lock_guard lock(liveMutex());
        std::erase(live(), this);
    }
    // Every feeding thread told to end at once: closing many sounds one by
    // one then waits for none of them longer than its last write.
    static void stopFeedingAll()
    {
        const std::lock_guard lock(liveMutex());
        for (Output *output : live())
            output->m_stopping.store(true);
    }
    Output(const Output &) = delete;
    Output &operator=(const Output &) = delete;

    // Opens the stream and starts feeding it; false where no server takes it.
    bool open()
    {
        pa_sample_spec sampleFormat{};
        sampleFormat.format = PA_SAMPLE_S16LE;
        sampleFormat.rate = uint32_t(m_format.sampleRate());
        sampleFormat.channels = uint8_t(m_format.channelCount());
        pa_buffer_attr attributes{};
        attributes.maxlength = uint32_t(-1);
        attributes.tlength = uint32_t(m_format.bytesForDuration(aheadMs * 1000));
        attributes.prebuf = uint32_t(-1);
        attributes.minreq = uint32_t(-1);
        attributes.fragsize = uint32_t(-1);
        const QByteArray name = QCoreApplication::applicationName().toUtf8();
        int error = 0;
        m_stream = pa_simple_new(nullptr, name.isEmpty() ? "Alarm" : name.constData(), PA_STREAM_PLAYBACK, nullptr,
                                 "Alarm", &sampleFormat, nullptr, &attributes, &error);
        if (!m_stream) {
            qWarning().noquote() << "Sound" << m_path << "found no output to play on:" << pa_strerror(error);
            return false;
        }
        m_thread = std::thread([this] { feed(); });
        return true;
    }
    // Stops at once: what the server holds is dropped.
    void close()
    {
        m_stopping.store(true);
        if (m_thread.joinable())
            m_thread.join();
        if (m_stream) {
            int error = 0;
            pa_simple_flush(m_stream, &error);
            pa_simple_free(m_stream);
            m_stream = nullptr;
        }
    }
    void setVolume(float volume) { m_volume.store(volume, std::memory_order_relaxed); }
    // Bytes the stream has taken but not yet played; read from any thread.
    qint64 queuedBytes() const { return m_queued.load(std::memory_order_relaxed); }

private:
    void feed()
    {
        const int frameBytes = m_format.bytesPerFrame();
        QByteArray chunk(int(m_format.bytesForDuration(chunkMs * 1000)) / frameBytes * frameBytes, Qt::Uninitialized);
        int error = 0;
        while (!m_stopping.load()) {
            const qint64 n = m_source->read(chunk.data(), chunk.size());
            if (n <= 0) {
                if (m_source->atEnd()) {
                    pa_simple_drain(m_stream, &error);
                    report(false);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(chunkMs));
                continue;
            }
            // The volume goes into the samples themselves, so the first one
            // is heard at it.
            const float volume = m_volume.load(std::memory_order_relaxed);
            auto *samples = reinterpret_cast<qint16 *>(chunk.data());
            if (volume < 1.0f)
                for (qint64 i = 0; i < n / 2; ++i)
                    samples[i] = qint16(float(samples[i]) * std::max(volume, 0.0f));
            if (pa_simple_write(m_stream, chunk.constData(), size_t(n), &error) < 0) {
                qWarning().noquote() << "Sound" << m_path << "lost its output:" << pa_strerror(error);
                report(true);
                return;
            }
            const pa_usec_t latency = pa_simple_get_latency(m_stream, &error);
            m_queued.store(latency == pa_usec_t(-1) ? 0 : m_format.bytesForDuration(qint64(latency)),
                           std::memory_order_relaxed);
        }
    }

    void report(bool broke)
    {
        QMetaObject::invokeMethod(
            m_owner, [owner = m_owner, generation = m_generation, broke] { owner->outputEnded(generation, broke); },
            Qt::QueuedConnection);
    }

    static std::vector<Output *> &live()
    {
        static std::vector<Output *> outputs;
        return outputs;
    }
    static std::mutex &liveMutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    DecodedSoundLoop *const m_owner;
    const int m_generation;
    const QString m_path;
    const QAudioFormat m_format;
    const std::shared_ptr<Source> m_source;
    pa_simple *m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stopping{false};
    std::atomic<float> m_volume;
    std::atomic<qint64> m_queued{0};
};

void DecodedSoundLoop::stopAllSoon()
{
    Output::stopFeedingAll();
}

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
    // Past the application's end its decoder is left to the end of the
    // process; the stream is this program's own and closes as ever.
    if (!QCoreApplication::instance())
        static_cast<void>(m_decoder.release());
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
    // A sound known too long from its header is not decoded to find out.
    connect(m_decoder.get(), &QAudioDecoder::durationChanged, this, [this](qint64 msec) {
        if (msec > qint64(longestSeconds) * 1000)
            giveUp();
    });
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
    m_source->setStretch(bytesFor(m_stretchFromMs), bytesFor(m_stretchToMs));
    m_source->seekTo(bytesFor(msec));
    // Made afresh for each play, with its stream and thread.
    m_output = std::make_unique<Output>(this, m_source, m_volume);
    if (!m_output->open()) {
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
        m_output.reset();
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
        m_output->setVolume(volume);
}

void DecodedSoundLoop::setStretch(qint64 fromMs, qint64 toMs)
{
    m_stretchFromMs = fromMs;
    m_stretchToMs = toMs;
    if (m_source)
        m_source->setStretch(bytesFor(fromMs), bytesFor(toMs));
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
    const qint64 heard = m_source->before(m_output ? m_output->queuedBytes() : 0);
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
