#pragma once

#include "platform/SampleSource.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <sys/types.h>

// A sound file the user picked, decoded as it plays: WAV, MP3, Ogg Vorbis
// and Opus, FLAC, MPEG-4/AAC and AIFF, turned into the audio engine's
// format. The decoding runs in a tempelo-decode process, on a thread of
// its own there (a few processes share every sound), which reads the
// descriptor of the regular file checked here (so a named pipe or a device
// behind a sound's name never holds anything, and a file swapped after the
// check is not the one read) and sends the frames over the sound's own
// socket as far ahead as it holds: a sound of any length holds a few
// hundred milliseconds in flight, and it seeks to the frame. A decoder that
// cannot start, dies or stops sending ends the sound with a reason, never a
// wait without end; a process is reaped when the last source it serves goes.
class SoundDecoder final : public SampleSource
{
public:
    // How a read meets frames the decoder has not sent yet.
    enum class Pace {
        // Waits for them, up to a few seconds of a decoder that sends
        // nothing: for reading a sound through.
        Waiting,
        // Gives what is there at once: the engine plays silence for the rest
        // and asks again next period, so one slow decoder never holds the
        // others' voices. A decoder silent for a few seconds is given up.
        Live,
    };

    // The file as a source, or null with the reason in *error when it is no
    // sound this program can play. A set `cancel` ends a slow open early.
    static std::unique_ptr<SampleSource> open(const QString &path, QString *error,
                                              const std::atomic_bool *cancel = nullptr, Pace pace = Pace::Waiting);

    // Where tempelo-decode lies for a program in `programFolder`: beside it
    // in the build tree, in libexec/tempelo when installed, and in bin/ for
    // the build tree's test programs. Empty when there is none.
    static QString decodeProgram(const QString &programFolder);
    // The decode program to run; empty goes back to looking beside the
    // program. Tests point it elsewhere.
    static void setProgram(const QString &path);
    // Starts the decoder the next sound takes, ahead of need: a sound then
    // starts without waiting for its libraries to load. open() keeps two so.
    static void startSpare();
    // Whether a reason a sound ended with blames the decoder (missing,
    // gone, frozen, or beside itself) rather than the file: a fresh decoder
    // may well play it.
    static bool blamesDecoder(const QString &reason);
    // Live reads of this thread at a new place wait no later than `until`:
    // the engine sets it each period, so one period's waits end together.
    static void limitLiveWaits(std::chrono::steady_clock::time_point until);
    // Ends every decode process and starts no more: the program quits.
    static void stopAll();

    ~SoundDecoder() override;
    SoundDecoder(const SoundDecoder &) = delete;
    SoundDecoder &operator=(const SoundDecoder &) = delete;

    qsizetype read(float *out, qsizetype frames) override;
    bool atEnd() const override;
    bool seek(qint64 frame) override;
    qint64 length() const override;
    QString error() const override;
    // Waits for the first frames of where it stands, a second at most; a
    // decoder that sends none by then is given up.
    void prepare() override;
    // A sound that plays keeps its first half second from here once it is
    // read from here, so a turn back here waits for no decoder.
    void setTurnPlace(qint64 frame) override;

    // The decode process serving this sound, while it does; 0 once it is gone.
    pid_t processId() const;

private:
    struct State;
    explicit SoundDecoder(std::unique_ptr<State> state);

    std::unique_ptr<State> m_state;
};
