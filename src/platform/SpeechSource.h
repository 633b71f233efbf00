#pragma once

#include "platform/SampleSource.h"

#include <memory>
#include <vector>

class SpeechUtterance;
struct SwrContext;

// A spoken line as the audio engine plays it: the voice's samples, read as
// the synthesis makes them and turned into the engine's format. While the
// synthesis is behind, a read gives what there is and the engine waits; a
// cancelled line ends at once.
class SpeechSource final : public SampleSource
{
public:
    explicit SpeechSource(std::shared_ptr<SpeechUtterance> line);
    ~SpeechSource() override;
    SpeechSource(const SpeechSource &) = delete;
    SpeechSource &operator=(const SpeechSource &) = delete;

    qsizetype read(float *out, qsizetype frames) override;
    bool atEnd() const override;
    bool seek(qint64 frame) override;
    qint64 length() const override;
    QString error() const override;

private:
    bool convertMore(qsizetype wantedFrames);

    std::shared_ptr<SpeechUtterance> m_line;
    SwrContext *m_resampler = nullptr;
    int m_rate = 0;
    // Samples of the line handed to the resampler so far.
    qsizetype m_taken = 0;
    bool m_flushed = false;
    // Converted frames not read yet, interleaved.
    std::vector<float> m_pending;
    qsizetype m_pendingAt = 0;
};
