/*
 * Opens sounds as sources and lets simultaneous voices of one short sound share its decoded
 * samples. open() consults a process-wide table: a live copy is handed out again, a sound already
 * streaming is decoded whole so it can be shared, and otherwise a new decoder is streamed and
 * counted. The sources' destructors undo this, lowering the count and dropping unused entries. One
 * mutex guards the table and is not held while files are opened or decoded. openOrBeep() wraps the
 * result so that a failure turns into beeping.
 */
#include "platform/SharedSounds.h"

#include "platform/BeepSource.h"
#include "platform/SoundDecoder.h"

#include <QDebug>

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

using Samples = std::vector<float>;

struct Entry
{
    int streaming = 0;
    // Weak, so the table never keeps samples in memory: they are freed with the last source that
    // shares them.
    std::weak_ptr<const Samples> held;
};

// Never destroyed: an engine thread a frozen server holds may still close
// its sources while the program exits.
std::mutex &lock()
{
    static auto *m = new std::mutex;
    return *m;
}

QHash<QString, Entry> &entries()
{
    static auto *all = new QHash<QString, Entry>;
    return *all;
}

// The same name with other contents (a sound replaced in place) is another sound.
QString keyFor(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return info.absoluteFilePath() + QLatin1Char('\n') + QString::number(info.size()) + QLatin1Char('\n')
        + QString::number(info.lastModified().toMSecsSinceEpoch());
}

// The caller must hold lock(). An entry stays while a stream is counted or a copy is alive, so
// closing one voice loses nothing others share.
void forgetIfUnused(const QString &key)
{
    const auto at = entries().find(key);
    if (at != entries().end() && at->streaming == 0 && at->held.expired())
        entries().erase(at);
}

// A decoder that counts as a voice of its sound while it lives.
class Streamed final : public SampleSource
{
public:
    Streamed(std::unique_ptr<SampleSource> decoder, QString key) : m_decoder(std::move(decoder)), m_key(std::move(key))
    {
    }
    ~Streamed() override
    {
        // The entry still exists, since its count is above zero until here. The guard ends with
        // this body, before m_decoder is destroyed, so closing a decoder does not hold up the
        // table.
        const std::lock_guard guard(lock());
        --entries()[m_key].streaming;
        forgetIfUnused(m_key);
    }
    Streamed(const Streamed &) = delete;
    Streamed &operator=(const Streamed &) = delete;

    qsizetype read(float *out, qsizetype frames) override { return m_decoder->read(out, frames); }
    bool atEnd() const override { return m_decoder->atEnd(); }
    bool seek(qint64 frame) override { return m_decoder->seek(frame); }
    qint64 length() const override { return m_decoder->length(); }
    QString error() const override { return m_decoder->error(); }
    void prepare() override { m_decoder->prepare(); }
    void setTurnPlace(qint64 frame) override { m_decoder->setTurnPlace(frame); }

private:
    std::unique_ptr<SampleSource> m_decoder;
    QString m_key;
};

class Held final : public SampleSource
{
public:
    Held(std::shared_ptr<const Samples> samples, QString key) : m_samples(std::move(samples)), m_key(std::move(key)) {}
    ~Held() override
    {
        // Let go first: with this reference still held, expired() would be false for the last
        // voice and its entry would stay.
        m_samples.reset();
        const std::lock_guard guard(lock());
        forgetIfUnused(m_key);
    }
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;

    qsizetype read(float *out, qsizetype frames) override
    {
        const qsizetype n = std::clamp<qint64>(length() - m_at, 0, frames);
        std::memcpy(out, m_samples->data() + m_at * AudioEngine::channels,
                    size_t(n) * AudioEngine::channels * sizeof(float));
        m_at += n;
        return n;
    }
    bool atEnd() const override { return m_at >= length(); }
    bool seek(qint64 frame) override
    {
        m_at = std::clamp<qint64>(frame, 0, length());
        return true;
    }
    qint64 length() const override { return qint64(m_samples->size()) / AudioEngine::channels; }

private:
    std::shared_ptr<const Samples> m_samples;
    QString m_key;
    // In frames, not floats, and kept between 0 and length() by read() and seek(); the samples are
    // shared, the place is not.
    qint64 m_at = 0;
};

// The sound, and an alarm clock's beeping in its place once it cannot play:
// it would not open, its decoder broke, or it cannot go back to loop.
class BeepWhenBroken final : public SampleSource
{
public:
    BeepWhenBroken(std::unique_ptr<SampleSource> sound, QString path, std::function<void(const QString &)> beeping)
        : m_sound(std::move(sound)), m_path(std::move(path)), m_beeping(std::move(beeping))
    {
    }

    qsizetype read(float *out, qsizetype frames) override
    {
        if (m_sound) {
            const qsizetype got = m_sound->read(out, frames);
            // Checked after the read, so frames that came before the break are kept: if 300 of
            // 1024 came, the beep fills the other 724 right behind them.
            if (!broken())
                return got;
            giveUp(m_sound->error());
            return got + m_beep.read(out + got * AudioEngine::channels, frames - got);
        }
        return m_beep.read(out, frames);
    }
    // Const, so it cannot swap the sources: for a sound that broke but is not yet replaced it
    // already answers for the beep, or the voice would look finished before read() could switch.
    bool atEnd() const override { return m_sound && !broken() ? m_sound->atEnd() : m_beep.atEnd(); }
    bool seek(qint64 frame) override
    {
        if (m_sound && !broken() && m_sound->seek(frame))
            return true;
        if (m_sound)
            giveUp(m_sound->error().isEmpty() ? QStringLiteral("it cannot go back") : m_sound->error());
        return m_beep.seek(frame);
    }
    qint64 length() const override { return m_sound && !broken() ? m_sound->length() : m_beep.length(); }
    void prepare() override
    {
        if (m_sound)
            m_sound->prepare();
    }
    void setTurnPlace(qint64 frame) override
    {
        if (m_sound)
            m_sound->setTurnPlace(frame);
    }

private:
    // An end without an error is a normal one, and an error before the end still leaves frames to
    // play, so both are needed. m_sound must not be null.
    bool broken() const { return m_sound->atEnd() && !m_sound->error().isEmpty(); }
    void giveUp(const QString &reason)
    {
        qWarning().noquote() << "Sound" << m_path << "stopped playing:" << reason << "- beeping in its place";
        // Nothing sets m_sound again, so a source gives up at most once. The reason outlives the
        // reset because callers pass a temporary copy of the error.
        m_sound.reset();
        if (m_beeping)
            m_beeping(reason);
    }

    std::unique_ptr<SampleSource> m_sound;
    BeepSource m_beep;
    QString m_path;
    std::function<void(const QString &)> m_beeping;
};

// The whole sound, or null when it is long, of unknown length or breaks.
// Opened as a sound that plays is, in as little time: a decoder that does
// not answer leaves the sound to stream on another.
// *error holds why when the decoder, not the sound, was at fault.
std::shared_ptr<const Samples> decodeWhole(const QString &path, QString *error)
{
    const std::unique_ptr<SampleSource> decoder = SoundDecoder::open(path, error, nullptr, SoundDecoder::Pace::Live);
    // When the decoder opened but the length is refused, *error stays as it was, so open() goes on
    // to stream the sound.
    if (!decoder || decoder->length() <= 0 || decoder->length() > SharedSounds::mostHeldFrames)
        return nullptr;
    auto samples = std::make_shared<Samples>();
    samples->reserve(size_t(decoder->length() + AudioEngine::sampleRate / 10) * AudioEngine::channels);
    std::vector<float> piece(size_t(4096) * AudioEngine::channels);
    while (!decoder->atEnd()) {
        qsizetype got = decoder->read(piece.data(), 4096);
        // A live read gives what has arrived, which may be nothing before the end; prepare() waits
        // for frames, and the read is tried once more.
        if (got <= 0 && !decoder->atEnd()) {
            decoder->prepare();
            got = decoder->read(piece.data(), 4096);
        }
        if (got <= 0 && !decoder->atEnd()) {
            *error = decoder->error();
            return nullptr;
        }
        // The real length may exceed the announced one, so growth is bounded too: the 20 seconds
        // allowed may become 22, checked before the piece is added.
        if (qint64(samples->size()) / AudioEngine::channels + got > SharedSounds::mostHeldFrames * 11 / 10)
            return nullptr;
        samples->insert(samples->end(), piece.begin(), piece.begin() + got * AudioEngine::channels);
    }
    if (!decoder->error().isEmpty() || samples->empty()) {
        *error = decoder->error();
        return nullptr;
    }
    samples->shrink_to_fit();
    return samples;
}

} // namespace

std::unique_ptr<SampleSource> SharedSounds::open(const QString &path, QString *error)
{
    const QString key = keyFor(path);
    if (key.isEmpty())
        return SoundDecoder::open(path, error, nullptr, SoundDecoder::Pace::Live);
    bool playing = false;
    {
        const std::lock_guard guard(lock());
        // Creates the entry for a first voice, so the ways out below must either fill it or call
        // forgetIfUnused().
        Entry &entry = entries()[key];
        if (std::shared_ptr<const Samples> held = entry.held.lock())
            return std::make_unique<Held>(std::move(held), key);
        playing = entry.streaming > 0;
    }
    if (playing) {
        QString why;
        if (std::shared_ptr<const Samples> held = decodeWhole(path, &why)) {
            const std::lock_guard guard(lock());
            // Looked up anew: the voice that was streaming may have closed during the decoding and
            // taken the entry with it.
            entries()[key].held = held;
            return std::make_unique<Held>(std::move(held), key);
        }
        // A decoder that failed is not waited for twice.
        if (SoundDecoder::blamesDecoder(why)) {
            if (error)
                *error = why;
            const std::lock_guard guard(lock());
            forgetIfUnused(key);
            return nullptr;
        }
    }
    // Also reached when decodeWhole() turned the sound down without blaming the decoder: further
    // voices of a 30-second sound stream as well.
    std::unique_ptr<SampleSource> decoder = SoundDecoder::open(path, error, nullptr, SoundDecoder::Pace::Live);
    const std::lock_guard guard(lock());
    if (!decoder) {
        forgetIfUnused(key);
        return nullptr;
    }
    ++entries()[key].streaming;
    return std::make_unique<Streamed>(std::move(decoder), key);
}

std::unique_ptr<SampleSource> SharedSounds::openOrBeep(const QString &path,
                                                       std::function<void(const QString &reason)> beeping)
{
    QString error;
    std::unique_ptr<SampleSource> sound = path.isEmpty() ? nullptr : open(path, &error);
    if (!sound) {
        // A beep asked for by name (no file: a stand-in while a sound is late)
        // is no failure to report.
        if (!path.isEmpty())
            qWarning().noquote() << "Sound" << path << "cannot play:" << error << "- beeping in its place";
        if (beeping)
            beeping(error);
    }
    // With a null sound giveUp() never runs, so passing the callback on does not report the same
    // failure twice.
    return std::make_unique<BeepWhenBroken>(std::move(sound), path, std::move(beeping));
}

int SharedSounds::heldCount()
{
    const std::lock_guard guard(lock());
    // Entries that merely count streams are left out: one streaming voice and two Held voices of
    // the same ringtone make 1.
    return int(std::count_if(entries().cbegin(), entries().cend(), [](const Entry &e) { return !e.held.expired(); }));
}
