#pragma once

#include "platform/SampleSource.h"

#include <QString>

#include <atomic>
#include <memory>

// A sound file the user picked, decoded as it plays: WAV, MP3, Ogg Vorbis
// and Opus, FLAC, MPEG-4/AAC and AIFF, turned into the audio engine's
// format. It decodes only as far as it is read, so a file of any length
// holds a packet or so decoded at a time, and it seeks to the frame. Reads
// go through the descriptor of the regular file that was checked, so a
// named pipe or a device behind a sound's name never holds the thread.
class SoundDecoder final : public SampleSource
{
public:
    // The file as a source, or null with the reason in *error when it is no
    // sound this program can play. A set `cancel` ends a slow open early.
    static std::unique_ptr<SampleSource> open(const QString &path, QString *error,
                                              const std::atomic_bool *cancel = nullptr);

    ~SoundDecoder() override;
    SoundDecoder(const SoundDecoder &) = delete;
    SoundDecoder &operator=(const SoundDecoder &) = delete;

    qsizetype read(float *out, qsizetype frames) override;
    bool atEnd() const override;
    bool seek(qint64 frame) override;
    qint64 length() const override;
    QString error() const override;

private:
    struct State;
    explicit SoundDecoder(std::unique_ptr<State> state);

    std::unique_ptr<State> m_state;
};
