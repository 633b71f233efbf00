#pragma once

#include "platform/SampleSource.h"

// An alarm clock's beeping, made here rather than read from a file: four
// short beeps and a rest, a little over a second, to loop. What a ringing
// alarm falls back to when not even its fallback ringtone can be decoded,
// so it never rings in silence.
class BeepSource final : public SampleSource
{
public:
    qsizetype read(float *out, qsizetype frames) override;
    bool atEnd() const override { return m_at >= length(); }
    bool seek(qint64 frame) override;
    qint64 length() const override;

private:
    qint64 m_at = 0;
};
