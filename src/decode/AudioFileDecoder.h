#pragma once

#include "platform/SampleSource.h"

#include <QString>

#include <memory>

// A sound file decoded as it is read: WAV, MP3, Ogg Vorbis and Opus, FLAC,
// MPEG-4/AAC and AIFF, turned into the audio engine's format. It decodes
// only as far as it is read, so a file of any length holds a packet or so
// decoded at a time, and it seeks to the frame. It reads the descriptor it
// is given (a regular file checked by whoever opened it), never a name, and
// nothing else: only the demuxers of those kinds are let in, none may open
// another file or address, and a file that only names others (a playlist,
// a stream's manifest, a list to join) is refused as such.
// Only the decode program holds one: FFmpeg's demuxers bring the TLS
// libraries with them, which stay out of the clock's own memory.
class AudioFileDecoder final : public SampleSource
{
public:
    // The sound read from `fd` (taken over and closed), or null with the
    // reason in *error when it is no sound this program can play. `name`
    // only helps to guess the kind; the bytes decide.
    static std::unique_ptr<AudioFileDecoder> open(int fd, const QString &name, QString *error);

    ~AudioFileDecoder() override;
    AudioFileDecoder(const AudioFileDecoder &) = delete;
    AudioFileDecoder &operator=(const AudioFileDecoder &) = delete;

    qsizetype read(float *out, qsizetype frames) override;
    bool atEnd() const override;
    bool seek(qint64 frame) override;
    qint64 length() const override;
    QString error() const override;

private:
    struct State;
    explicit AudioFileDecoder(std::unique_ptr<State> state);

    std::unique_ptr<State> m_state;
};
