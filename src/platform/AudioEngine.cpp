#include "platform/AudioEngine.h"

#include "platform/SampleSource.h"
#include "platform/SoundDecoder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QMetaType>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <pulse/error.h>
#include <pulse/simple.h>

// Named, not anonymous: the engine's state holds these.
namespace audio_engine {

using EngineClock = std::chrono::steady_clock;

// What is mixed at a time; the stream holds a few of these ahead, so a
// machine too busy to run the engine for a moment leaves no gap, and a stop
// is heard that much later.
constexpr int periodFrames = AudioEngine::sampleRate / 50;
constexpr int aheadMs = 250;
// The stream closes once nothing has played this long.
constexpr auto idleClose = std::chrono::milliseconds(1000);
// Without a server, one is looked for this often.
constexpr auto retryEvery = std::chrono::milliseconds(2500);
// Threads that open sources at most: a decoder that never answers holds
// one of them, never the mix, and the others go on opening.
constexpr int mostOpeners = 8;
// A shutDown waits this long for the thread, then leaves it to a server that
// does not answer.
constexpr auto shutDownWait = std::chrono::milliseconds(300);

struct Command
{
    enum class Kind { play, measure, stop, volume, looping, seek, stretch, look };
    Kind kind;
    AudioEngine::VoiceId voice = 0;
    AudioEngine::SourceMaker maker = {};
    AudioEngine::VoiceSettings settings = {};
    double a = 0;
    double b = 0;
    bool flag = false;
};

qint64 framesFor(double seconds)
{
    return qint64(std::llround(std::max(0.0, seconds) * AudioEngine::sampleRate));
}

// Where a voice's loop goes back to: its stretch's start, or the start.
qint64 turnPlaceOf(const AudioEngine::VoiceSettings &s)
{
    return s.looping && s.stretchTo > s.stretchFrom ? framesFor(s.stretchFrom) : 0;
}

// A source to make off the mixing thread, and what came of it.
struct Opening
{
    AudioEngine::VoiceId voice = 0;
    AudioEngine::SourceMaker maker;
    double startSeconds = 0;
    std::unique_ptr<SampleSource> source;
    QString error;
};

struct Voice
{
    AudioEngine::VoiceId id = 0;
    AudioEngine::SourceMaker maker;
    // Null while it is being opened: it joins the mix once it is there.
    std::unique_ptr<SampleSource> source;
    bool reported = false;
    AudioEngine::VoiceSettings settings;
    double gain = 1;
    double target = 1;
    double step = 0;
    qint64 rampLeft = 0;
    qint64 position = 0;
    qint64 framesEver = 0;
    qint64 lengthReported = -1;
    bool measureOnly = false;
};

} // namespace audio_engine

using namespace audio_engine;

struct AudioEngine::State
{
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable ended;
    std::deque<Command> commands;
    QHash<VoiceId, double> positions;
    bool shutDown = false;
    bool threadEnded = false;
    VoiceId lastId = 0;
    std::atomic<bool> missing{false};
    std::atomic<int> voices{0};
    std::atomic<double> delay{0};
    std::thread thread;
    // Sources being opened, and opened, by the opener threads.
    std::condition_variable openWake;
    std::deque<Opening> toOpen;
    std::deque<Opening> opened;
    int openers = 0;
    int openersIdle = 0;
};

AudioEngine &AudioEngine::instance()
{
    // Never destroyed: a thread held by a frozen server may still look at it
    // while the program exits.
    static AudioEngine *engine = new AudioEngine;
    return *engine;
}

AudioEngine::AudioEngine() : m_state(std::make_shared<State>())
{
    qRegisterMetaType<AudioEngine::VoiceId>("AudioEngine::VoiceId");
    m_state->thread = std::thread([this] {
        // The first sound file played takes a decoder already loaded.
        SoundDecoder::startSpare();
        run();
    });
}

AudioEngine::~AudioEngine() = default;

namespace audio_engine {

template<typename State>
AudioEngine::VoiceId post(State &state, Command command, bool newVoice)
{
    const std::lock_guard lock(state.mutex);
    if (state.shutDown)
        return newVoice ? 0 : command.voice;
    if (newVoice)
        command.voice = ++state.lastId;
    const AudioEngine::VoiceId id = command.voice;
    state.commands.push_back(std::move(command));
    state.wake.notify_one();
    return id;
}

} // namespace audio_engine

AudioEngine::VoiceId AudioEngine::play(SourceMaker maker, const VoiceSettings &settings)
{
    return post(*m_state, Command{Command::Kind::play, 0, std::move(maker), settings}, true);
}

AudioEngine::VoiceId AudioEngine::measure(SourceMaker maker)
{
    return post(*m_state, Command{Command::Kind::measure, 0, std::move(maker)}, true);
}

void AudioEngine::stop(VoiceId voice)
{
    if (voice)
        post(*m_state, Command{Command::Kind::stop, voice}, false);
}

void AudioEngine::setVolume(VoiceId voice, double volume, double rampSeconds)
{
    if (voice)
        post(*m_state, Command{Command::Kind::volume, voice, {}, {}, volume, rampSeconds}, false);
}

void AudioEngine::setLooping(VoiceId voice, bool looping)
{
    if (voice)
        post(*m_state, Command{Command::Kind::looping, voice, {}, {}, 0, 0, looping}, false);
}

void AudioEngine::seek(VoiceId voice, double seconds)
{
    if (voice)
        post(*m_state, Command{Command::Kind::seek, voice, {}, {}, seconds}, false);
}

void AudioEngine::setStretch(VoiceId voice, double from, double to)
{
    if (voice)
        post(*m_state, Command{Command::Kind::stretch, voice, {}, {}, from, to}, false);
}

double AudioEngine::position(VoiceId voice) const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->positions.value(voice, 0.0);
}

void AudioEngine::lookForOutput()
{
    post(*m_state, Command{Command::Kind::look}, false);
}

double AudioEngine::outputDelay() const
{
    return m_state->delay.load();
}

bool AudioEngine::outputMissing() const
{
    return m_state->missing.load();
}

int AudioEngine::voiceCount() const
{
    return m_state->voices.load();
}

void AudioEngine::shutDown()
{
    std::unique_lock lock(m_state->mutex);
    if (m_state->shutDown)
        return;
    m_state->shutDown = true;
    m_state->commands.clear();
    m_state->toOpen.clear();
    m_state->wake.notify_one();
    m_state->openWake.notify_all();
    const bool ended = m_state->ended.wait_for(lock, shutDownWait, [this] { return m_state->threadEnded; });
    lock.unlock();
    if (ended)
        m_state->thread.join();
    else
        m_state->thread.detach();
    // An opener still waiting on a decoder is left to end by itself; no
    // decoder outlives the program.
    SoundDecoder::stopAll();
}

namespace audio_engine {

// Opens sources until the engine shuts down: a file's decoder may take its
// time, or never answer, and only this thread waits for it.
template<typename State>
void openSources(const std::shared_ptr<State> &state)
{
    std::unique_lock lock(state->mutex);
    for (;;) {
        ++state->openersIdle;
        state->openWake.wait(lock, [&] { return state->shutDown || !state->toOpen.empty(); });
        --state->openersIdle;
        if (state->shutDown)
            break;
        Opening job = std::move(state->toOpen.front());
        state->toOpen.pop_front();
        lock.unlock();
        job.source = job.maker ? job.maker(&job.error) : nullptr;
        if (job.source) {
            const qint64 start = framesFor(job.startSeconds);
            if (start > 0 && !job.source->seek(start))
                job.startSeconds = 0;
            // It joins the mix with its first frames there to play.
            job.source->prepare();
        }
        lock.lock();
        if (state->shutDown) {
            lock.unlock();
            job.source.reset();
            lock.lock();
            break;
        }
        state->opened.push_back(std::move(job));
        state->wake.notify_one();
    }
    --state->openers;
}

} // namespace audio_engine

namespace audio_engine {

// The one stream on the sound server, opened when something plays and
// closed after a short idle.
class Output
{
public:
    ~Output() { close(); }

    bool isOpen() const { return m_stream != nullptr; }
    bool open(QString *error)
    {
        pa_sample_spec format{};
        format.format = PA_SAMPLE_FLOAT32NE;
        format.rate = AudioEngine::sampleRate;
        format.channels = AudioEngine::channels;
        pa_buffer_attr attributes{};
        attributes.maxlength = uint32_t(-1);
        attributes.tlength = uint32_t(pa_usec_to_bytes(aheadMs * 1000, &format));
        attributes.prebuf = uint32_t(-1);
        attributes.minreq = uint32_t(pa_usec_to_bytes(20 * 1000, &format));
        attributes.fragsize = uint32_t(-1);
        QByteArray name = QCoreApplication::applicationName().toUtf8();
        if (name.isEmpty())
            name = "Tempelo PRO";
        int code = 0;
        m_stream = pa_simple_new(nullptr, name.constData(), PA_STREAM_PLAYBACK, nullptr, "Sounds", &format, nullptr,
                                 &attributes, &code);
        if (!m_stream && error)
            *error = QString::fromUtf8(pa_strerror(code));
        return m_stream != nullptr;
    }
    bool write(const std::vector<float> &samples, QString *error)
    {
        int code = 0;
        if (pa_simple_write(m_stream, samples.data(), samples.size() * sizeof(float), &code) == 0)
            return true;
        if (error)
            *error = QString::fromUtf8(pa_strerror(code));
        close();
        return false;
    }
    void close()
    {
        if (m_stream)
            pa_simple_free(std::exchange(m_stream, nullptr));
    }

private:
    pa_simple *m_stream = nullptr;
};

} // namespace audio_engine

void AudioEngine::run()
{
    State &state = *m_state;
    std::vector<Voice> voices;
    std::deque<Command> commands;
    std::deque<Opening> opened;
    Output output;
    std::vector<float> mix(size_t(periodFrames) * channels);
    std::vector<float> buffer(size_t(periodFrames) * channels);
    double limiter = 1.0;
    EngineClock::time_point lastSound = EngineClock::now();
    EngineClock::time_point nextTry = EngineClock::now();
    EngineClock::time_point deadline = EngineClock::now();
    bool reportedMissing = false;
    bool lookWanted = false;

    const auto setMissing = [&](bool missing) {
        state.missing.store(missing);
        if (std::exchange(reportedMissing, missing) != missing)
            emit outputMissingChanged(missing);
    };
    const auto find = [&](VoiceId id) -> Voice * {
        for (Voice &v : voices)
            if (v.id == id)
                return &v;
        return nullptr;
    };
    const auto forget = [&](VoiceId id) {
        std::erase_if(voices, [id](const Voice &v) { return v.id == id; });
        const std::lock_guard lock(state.mutex);
        state.positions.remove(id);
        // Not opened at all once it is gone: eighty alarms stopped before
        // their sounds opened start no decoder.
        std::erase_if(state.toOpen, [id](const Opening &o) { return o.voice == id; });
    };
    const auto reportLength = [&](Voice &v) {
        const qint64 length = v.source->length();
        if (length > 0 && length != v.lengthReported) {
            v.lengthReported = length;
            emit durationKnown(v.id, double(length) / sampleRate);
        }
    };
    // Sources made here at once, joined with those the openers made.
    std::deque<Opening> madeHere;
    // Hands the voice's source to an opener thread; one more is started
    // while none is free. One made in this process is made here and now:
    // a spoken line never waits behind files being opened.
    const auto open = [&](Voice &v, double startSeconds) {
        v.source.reset();
        if (v.settings.madeAtOnce) {
            Opening made{v.id, v.maker, startSeconds, nullptr, {}};
            made.source = made.maker ? made.maker(&made.error) : nullptr;
            if (made.source) {
                const qint64 start = framesFor(startSeconds);
                if (start > 0 && !made.source->seek(start))
                    made.startSeconds = 0;
            }
            madeHere.push_back(std::move(made));
            return;
        }
        const std::lock_guard lock(state.mutex);
        state.toOpen.push_back(Opening{v.id, v.maker, startSeconds, nullptr, {}});
        if (qsizetype(state.toOpen.size()) > state.openersIdle && state.openers < mostOpeners) {
            ++state.openers;
            std::thread([shared = m_state] { openSources(shared); }).detach();
        }
        state.openWake.notify_one();
    };
    const auto join = [&](Opening &o) {
        Voice *found = find(o.voice);
        if (!found)
            return; // stopped while it was opened
        Voice &v = *found;
        if (!o.source) {
            const VoiceId id = v.id;
            forget(id);
            emit failed(id, o.error.isEmpty() ? QStringLiteral("it cannot be opened") : o.error);
            return;
        }
        v.source = std::move(o.source);
        if (v.measureOnly) {
            reportLength(v);
            const VoiceId id = v.id;
            const bool known = v.lengthReported > 0;
            forget(id);
            if (!known)
                emit failed(id, QStringLiteral("its length is not known"));
            return;
        }
        v.source->setTurnPlace(turnPlaceOf(v.settings));
        // Moved while it was being opened.
        const qint64 start = framesFor(v.settings.startSeconds);
        v.position = framesFor(o.startSeconds);
        if (start != v.position && v.source->seek(start))
            v.position = start;
        if (!std::exchange(v.reported, true)) {
            const qint64 length = v.source->length();
            emit started(v.id, length > 0 ? double(length) / sampleRate : 0.0);
        }
        reportLength(v);
    };
    // Reads the voice's next frames into `out` as it loops and turns; false
    // once it has ended (finished or failed, reported).
    const auto readVoice = [&](Voice &v, float *out, qsizetype frames) {
        qsizetype got = 0;
        for (int turns = 0; got < frames && turns < 4;) {
            const VoiceSettings &s = v.settings;
            const qint64 from = framesFor(s.stretchFrom);
            const qint64 to = framesFor(s.stretchTo);
            const bool inStretch = s.looping && to > from && v.position < to;
            qsizetype want = frames - got;
            if (inStretch)
                want = std::min<qsizetype>(want, to - v.position);
            const qsizetype read = want > 0 ? std::max<qsizetype>(0, v.source->read(out + got * channels, want)) : 0;
            got += read;
            v.position += read;
            v.framesEver += read;
            if (inStretch && v.position >= to) {
                ++turns;
                if (v.source->seek(from))
                    v.position = from;
                continue;
            }
            if (read >= want)
                continue;
            if (!v.source->atEnd())
                break;
            if (!v.source->error().isEmpty() || v.framesEver == 0) {
                const QString reason = v.source->error();
                emit failed(v.id, reason.isEmpty() ? QStringLiteral("it holds no sound") : reason);
                return false;
            }
            if (!s.looping) {
                std::fill(out + got * channels, out + frames * channels, 0.0f);
                emit finished(v.id);
                return false;
            }
            ++turns;
            if (!v.source->seek(0)) {
                // A source that cannot go back is made again, off this
                // thread; the voice is silent meanwhile.
                v.settings.startSeconds = 0;
                v.position = 0;
                open(v, 0);
                break;
            }
            v.position = 0;
        }
        std::fill(out + got * channels, out + frames * channels, 0.0f);
        return true;
    };

    for (;;) {
        {
            std::unique_lock lock(state.mutex);
            const auto woken = [&] { return state.shutDown || !state.commands.empty() || !state.opened.empty(); };
            const bool mixing = std::any_of(voices.cbegin(), voices.cend(), [](const Voice &v) { return v.source != nullptr; });
            if (!mixing && !woken() && madeHere.empty()) {
                if (output.isOpen() && voices.empty())
                    state.wake.wait_until(lock, lastSound + idleClose, woken);
                else
                    state.wake.wait(lock, woken);
            }
            if (state.shutDown)
                break;
            commands.swap(state.commands);
            opened.swap(state.opened);
        }
        for (Command &c : commands) {
            if (c.kind == Command::Kind::play || c.kind == Command::Kind::measure) {
                Voice v;
                v.id = c.voice;
                v.maker = std::move(c.maker);
                v.settings = c.settings;
                v.gain = v.target = std::clamp(c.settings.volume, 0.0, 1.0);
                v.measureOnly = c.kind == Command::Kind::measure;
                voices.push_back(std::move(v));
                open(voices.back(), c.settings.startSeconds);
                continue;
            }
            if (c.kind == Command::Kind::look) {
                lookWanted = true;
                continue;
            }
            Voice *v = find(c.voice);
            if (!v)
                continue;
            switch (c.kind) {
            case Command::Kind::stop: forget(c.voice); break;
            case Command::Kind::volume: {
                v->target = std::clamp(c.a, 0.0, 1.0);
                v->rampLeft = framesFor(c.b);
                if (v->rampLeft <= 0)
                    v->gain = v->target;
                else
                    v->step = (v->target - v->gain) / double(v->rampLeft);
                break;
            }
            case Command::Kind::looping:
                v->settings.looping = c.flag;
                if (v->source)
                    v->source->setTurnPlace(turnPlaceOf(v->settings));
                break;
            case Command::Kind::seek:
                // One still being opened starts there.
                v->settings.startSeconds = c.a;
                if (v->source && v->source->seek(framesFor(c.a)))
                    v->position = framesFor(c.a);
                break;
            case Command::Kind::stretch:
                v->settings.stretchFrom = c.a;
                v->settings.stretchTo = c.b;
                if (v->source)
                    v->source->setTurnPlace(turnPlaceOf(v->settings));
                break;
            default: break;
            }
        }
        commands.clear();
        for (Opening &o : opened)
            join(o);
        opened.clear();
        // Joined in the same turn; a loop below may make more for the next.
        for (Opening &o : madeHere)
            join(o);
        madeHere.clear();
        state.voices.store(int(voices.size()));

        const auto tryOutput = [&] {
            QString error;
            if (output.open(&error)) {
                setMissing(false);
                return;
            }
            if (!reportedMissing)
                qWarning().noquote() << "No sound output was found:" << error;
            setMissing(true);
            nextTry = EngineClock::now() + retryEvery;
        };
        if (std::exchange(lookWanted, false) && !output.isOpen() && EngineClock::now() >= nextTry) {
            tryOutput();
            lastSound = EngineClock::now();
        }

        if (std::none_of(voices.cbegin(), voices.cend(), [](const Voice &v) { return v.source != nullptr; })) {
            if (output.isOpen() && EngineClock::now() - lastSound >= idleClose) {
                output.close();
                state.delay.store(0.0);
            }
            deadline = EngineClock::now();
            continue;
        }
        lastSound = EngineClock::now();

        // The mix of one period. A loop's turn may wait for its decoder,
        // all of them together no longer than the stream holds ahead.
        SoundDecoder::limitLiveWaits(EngineClock::now() + std::chrono::milliseconds(aheadMs * 4 / 5));
        std::fill(mix.begin(), mix.end(), 0.0f);
        std::vector<VoiceId> ended;
        for (Voice &v : voices) {
            if (!v.source)
                continue;
            const bool goesOn = readVoice(v, buffer.data(), periodFrames);
            for (int f = 0; f < periodFrames; ++f) {
                if (v.rampLeft > 0) {
                    v.gain += v.step;
                    if (--v.rampLeft == 0)
                        v.gain = v.target;
                }
                const float g = float(v.gain);
                for (int ch = 0; ch < channels; ++ch)
                    mix[size_t(f * channels + ch)] += buffer[size_t(f * channels + ch)] * g;
            }
            if (v.source)
                reportLength(v);
            if (!goesOn)
                ended.push_back(v.id);
        }
        {
            const std::lock_guard lock(state.mutex);
            for (const Voice &v : voices)
                if (v.source)
                    state.positions.insert(v.id, double(v.position) / sampleRate);
        }
        for (VoiceId id : ended)
            forget(id);
        state.voices.store(int(voices.size()));

        // Many voices at once are scaled down together so the sum never
        // clips; the scale comes back slowly when fewer sound. The room
        // left (1 dB) is for what a server's resampler makes between our
        // samples, most where the scale steps down at once.
        float peak = 0;
        for (float s : mix)
            peak = std::max(peak, std::abs(s));
        constexpr float mostPeak = 0.89f;
        const double wanted = peak > mostPeak ? mostPeak / peak : 1.0;
        const double startGain = limiter;
        const double endGain = wanted < limiter ? wanted : std::min(wanted, limiter + 0.02);
        const double first = std::min(startGain, endGain);
        for (int f = 0; f < periodFrames; ++f) {
            // Down at once, up over the period.
            const double g = endGain < startGain ? endGain : first + (endGain - first) * f / periodFrames;
            for (int ch = 0; ch < channels; ++ch)
                mix[size_t(f * channels + ch)] = std::clamp(float(mix[size_t(f * channels + ch)] * g), -1.0f, 1.0f);
        }
        limiter = endGain;

        if (!output.isOpen() && EngineClock::now() >= nextTry) {
            tryOutput();
            deadline = EngineClock::now();
        }
        if (output.isOpen()) {
            QString error;
            if (!output.write(mix, &error)) {
                qWarning().noquote() << "The sound output went away:" << error;
                setMissing(true);
                nextTry = EngineClock::now() + retryEvery;
                deadline = EngineClock::now();
            }
            // A write returns once the server wants more: it holds about the
            // stream's target length unheard, from its start (it plays once
            // that much has come). Asking the server itself would hold this
            // thread for its answer.
            state.delay.store(output.isOpen() ? aheadMs / 1000.0 : 0.0);
            continue;
        }
        // No server: the voices keep their place by the wall clock.
        deadline += std::chrono::microseconds(1000000LL * periodFrames / sampleRate);
        std::unique_lock lock(state.mutex);
        state.wake.wait_until(lock, deadline, [&] { return state.shutDown; });
    }

    // Nothing plays after a shutdown: the stream goes with what it held.
    voices.clear();
    opened.clear();
    output.close();
    state.voices.store(0);
    const std::lock_guard lock(state.mutex);
    state.threadEnded = true;
    state.ended.notify_all();
}
