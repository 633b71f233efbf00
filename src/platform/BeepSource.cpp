/*
 * Computes every sample from its frame number alone, so m_at is the only state: read() advances
 * it, seek() moves it, and going back to frame 0 repeats the sound exactly.
 */
#include "platform/BeepSource.h"

#include "platform/AudioEngine.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kBeep = AudioEngine::sampleRate * 8 / 100;
constexpr qint64 kGap = AudioEngine::sampleRate * 7 / 100;
constexpr int kBeeps = 4;
constexpr qint64 kRest = AudioEngine::sampleRate * 6 / 10;
constexpr double kHertz = 2000;
constexpr double kLevel = 0.5;
// Each beep rises and falls over this many frames: a hard edge clicks.
constexpr qint64 kEdge = AudioEngine::sampleRate / 500;

float sampleAt(qint64 frame)
{
    const qint64 slot = frame / (kBeep + kGap);
    const qint64 in = frame % (kBeep + kGap);
    if (slot >= kBeeps || in >= kBeep)
        return 0.0f;
    // The distance to the beep's nearer end, over the 96 frames of kEdge: frame 0 gives 0, frame
    // 48 a half, and full level holds from 96 until the mirrored fall.
    const double edge = std::min<double>(1.0, double(std::min(in, kBeep - 1 - in)) / kEdge);
    return float(kLevel * edge * std::sin(2 * M_PI * kHertz * double(frame) / AudioEngine::sampleRate));
}

} // namespace

qsizetype BeepSource::read(float *out, qsizetype frames)
{
    // At the end this is 0, so out stays untouched.
    const qsizetype n = std::clamp<qint64>(length() - m_at, 0, frames);
    for (qsizetype i = 0; i < n; ++i) {
        const float v = sampleAt(m_at + i);
        for (int c = 0; c < AudioEngine::channels; ++c)
            out[i * AudioEngine::channels + c] = v;
    }
    m_at += n;
    return n;
}

bool BeepSource::seek(qint64 frame)
{
    m_at = std::clamp<qint64>(frame, 0, length());
    return true;
}

qint64 BeepSource::length() const
{
    return kBeeps * (kBeep + kGap) + kRest;
}
