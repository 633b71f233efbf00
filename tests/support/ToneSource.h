#pragma once

// Sources the audio engine plays in tests, made in memory: a sine tone, or
// a tone whose pitch steps up every second (second k at stepHz(k)), so what
// a recording holds tells which second of the source it came from.

#include "platform/AudioEngine.h"
#include "platform/SampleSource.h"

#include <algorithm>
#include <cmath>
#include <memory>

class ToneSource final : public SampleSource
{
public:
    // seconds <= 0: endless.
    ToneSource(double hz, double seconds, double amplitude = 0.25, bool steps = false)
        : m_hz(hz), m_frames(seconds > 0 ? qint64(seconds * AudioEngine::sampleRate) : -1), m_amplitude(amplitude),
          m_steps(steps)
    {
    }

    static AudioEngine::SourceMaker maker(double hz, double seconds, double amplitude = 0.25)
    {
        return [=](QString *) { return std::make_unique<ToneSource>(hz, seconds, amplitude); };
    }
    static AudioEngine::SourceMaker stepsMaker(double seconds)
    {
        return [=](QString *) { return std::make_unique<ToneSource>(0, seconds, 0.25, true); };
    }
    static int stepHz(int second) { return 300 + 100 * second; }

    qsizetype read(float *out, qsizetype frames) override
    {
        if (m_frames >= 0)
            frames = std::min<qsizetype>(frames, m_frames - m_at);
        for (qsizetype i = 0; i < frames; ++i, ++m_at) {
            const double hz = m_steps ? stepHz(int(m_at / AudioEngine::sampleRate)) : m_hz;
            // The phase runs on from one step to the next, so no click tells.
            m_phase += 2 * M_PI * hz / AudioEngine::sampleRate;
            const float v = float(m_amplitude * std::sin(m_phase));
            for (int ch = 0; ch < AudioEngine::channels; ++ch)
                out[i * AudioEngine::channels + ch] = v;
        }
        return std::max<qsizetype>(frames, 0);
    }
    bool atEnd() const override { return m_frames >= 0 && m_at >= m_frames; }
    bool seek(qint64 frame) override
    {
        m_at = m_frames >= 0 ? std::clamp<qint64>(frame, 0, m_frames) : std::max<qint64>(frame, 0);
        return true;
    }
    qint64 length() const override { return m_frames; }

private:
    double m_hz;
    qint64 m_frames;
    double m_amplitude;
    bool m_steps;
    qint64 m_at = 0;
    double m_phase = 0;
};

// The strength of one frequency in 16-bit stereo PCM (left channel), as a
// fraction of the whole signal's: near 1 for a pure tone of it, near 0 for
// none (Goertzel's filter).
inline double toneShare(const QByteArray &pcm, int rate, double hz)
{
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    const qsizetype frames = pcm.size() / 4;
    if (frames == 0)
        return 0;
    const double coefficient = 2 * std::cos(2 * M_PI * hz / rate);
    double s1 = 0;
    double s2 = 0;
    double energy = 0;
    for (qsizetype i = 0; i < frames; ++i) {
        const double x = samples[2 * i] / 32768.0;
        energy += x * x;
        const double s = x + coefficient * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    return energy > 0 ? 2 * power / (double(frames) * energy) : 0;
}
