/*
 * Pulls a line's mono samples, resamples them to interleaved stereo floats and hands them out in
 * frames. A read drains the converted frames first and calls convertMore for more, which feeds the
 * resampler from m_taken on and, once the line is complete, empties it a single time. Positions in
 * the line count voice samples, while positions in m_pending count engine frames, so seek and
 * length convert between the two rates.
 */
#include "platform/SpeechSource.h"

#include "platform/AudioEngine.h"
#include "platform/SpeechUtterance.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstring>

SpeechSource::SpeechSource(std::shared_ptr<SpeechUtterance> line) : m_line(std::move(line)) {}

SpeechSource::~SpeechSource()
{
    swr_free(&m_resampler);
}

bool SpeechSource::convertMore(qsizetype wantedFrames)
{
    if (!m_resampler) {
        m_rate = m_line->sampleRate();
        // The rate stays 0 until the synthesis begins, so the resampler is made on a later call.
        if (m_rate <= 0)
            return false;
        AVChannelLayout in = AV_CHANNEL_LAYOUT_MONO;
        AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
        // The voice in both ears at its full level.
        const double bothEars[] = {1.0, 1.0};
        // The matrix has to be set between allocating the context and swr_init, which builds the
        // mix from it.
        if (swr_alloc_set_opts2(&m_resampler, &out, AV_SAMPLE_FMT_FLT, AudioEngine::sampleRate, &in,
                                AV_SAMPLE_FMT_S16, m_rate, 0, nullptr) < 0
            || swr_set_matrix(m_resampler, bothEars, 1) < 0 || swr_init(m_resampler) < 0) {
            swr_free(&m_resampler);
            m_line->cancel();
            return false;
        }
    }
    short samples[1024];
    // Asks for about as many samples as the wanted frames need, plus 16, within the buffer's 1024.
    // With an engine rate three times the voice's, 300 frames ask for 116 samples.
    const qsizetype most = std::clamp<qsizetype>(wantedFrames * m_rate / AudioEngine::sampleRate + 16, 16, 1024);
    const qsizetype got = m_line->copy(m_taken, samples, most);
    const SpeechUtterance::State state = m_line->state();
    const bool complete = state == SpeechUtterance::State::Done || state == SpeechUtterance::State::Failed;
    if (got == 0 && (!complete || m_flushed))
        return false;
    if (m_pendingAt > 0) {
        m_pending.erase(m_pending.begin(), m_pending.begin() + m_pendingAt * AudioEngine::channels);
        m_pendingAt = 0;
    }
    // An upper bound on the output; the vector grows to it, then shrinks to the frames really
    // made.
    const int room = swr_get_out_samples(m_resampler, int(got));
    const size_t used = m_pending.size();
    m_pending.resize(used + size_t(std::max(room, 0)) * AudioEngine::channels);
    auto *to = reinterpret_cast<uint8_t *>(m_pending.data() + used);
    const auto *from = reinterpret_cast<const uint8_t *>(samples);
    // Everything taken and the line complete: what the resampler holds is its end.
    const int made = got > 0 ? swr_convert(m_resampler, &to, room, &from, int(got))
                             : swr_convert(m_resampler, &to, room, nullptr, 0);
    if (got == 0)
        m_flushed = true;
    m_taken += got;
    m_pending.resize(used + size_t(std::max(made, 0)) * AudioEngine::channels);
    return true;
}

qsizetype SpeechSource::read(float *out, qsizetype frames)
{
    qsizetype written = 0;
    while (written < frames && !m_line->isCancelled()) {
        const qsizetype available = qsizetype(m_pending.size()) / AudioEngine::channels - m_pendingAt;
        if (available == 0) {
            if (!convertMore(frames - written))
                break;
            // A conversion can succeed yet yield no frame while the resampler holds samples back,
            // so look again.
            continue;
        }
        const qsizetype n = std::min(available, frames - written);
        std::memcpy(out + written * AudioEngine::channels, m_pending.data() + m_pendingAt * AudioEngine::channels,
                    size_t(n) * AudioEngine::channels * sizeof(float));
        m_pendingAt += n;
        written += n;
    }
    return written;
}

// Done alone is not the end: the resampler must be emptied and its last frames read too.
bool SpeechSource::atEnd() const
{
    switch (m_line->state()) {
    case SpeechUtterance::State::Cancelled:
        return true;
    case SpeechUtterance::State::Done:
    case SpeechUtterance::State::Failed:
        // A line that made nothing has nothing to flush.
        return (m_flushed || m_line->sampleRate() <= 0 || m_line->size() == 0)
               && qsizetype(m_pending.size()) / AudioEngine::channels == m_pendingAt;
    default:
        return false;
    }
}

bool SpeechSource::seek(qint64 frame)
{
    const int rate = m_line->sampleRate();
    if (rate <= 0)
        return frame == 0;
    // At a voice rate half the engine's, frame 1000 becomes sample 500.
    m_taken = qsizetype(std::max<qint64>(frame, 0) * rate / AudioEngine::sampleRate);
    m_pending.clear();
    m_pendingAt = 0;
    m_flushed = false;
    // Initialising again drops the sound held from the old place; if that fails, convertMore makes
    // a new resampler.
    if (m_resampler && swr_init(m_resampler) < 0)
        swr_free(&m_resampler);
    return true;
}

qint64 SpeechSource::length() const
{
    const int rate = m_line->sampleRate();
    // The length is -1 until the line is Done, and 0 for a line done without ever having a rate.
    if (m_line->state() != SpeechUtterance::State::Done || rate <= 0)
        return m_line->state() == SpeechUtterance::State::Done ? 0 : -1;
    return qint64(m_line->size()) * AudioEngine::sampleRate / rate;
}

QString SpeechSource::error() const
{
    return m_line->error();
}
