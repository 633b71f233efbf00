#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

class QAudioDecoder;

// A short sound decoded once into memory and played through one audio
// stream that wraps around at its end: a loop with no restart, so nothing to
// fall silent for on a busy machine. The stream is fed from a thread of its
// own, so a program too busy to look at it leaves no gap either, and a seek
// moves where it reads next without closing it. A sound that does not decode
// cleanly and soon, or is too long to hold, is left to the media player.
// Its calls and reports belong to the thread it was made in.
class DecodedSoundLoop final : public QObject
{
public:
    enum class State { idle, decoding, ready, unavailable };

    explicit DecodedSoundLoop(const QString &path);
    ~DecodedSoundLoop() override;

    State state() const { return m_state; }
    // Starts decoding once; ready or unavailable follows.
    void decode();

    // Plays from msec on; false when no output could be opened.
    bool play(qint64 msec);
    void stop();
    bool isPlaying() const { return m_output != nullptr; }
    void setLooping(bool looping);
    void setVolume(float volume);
    void seek(qint64 msec);
    qint64 positionMs() const;
    qint64 durationMs() const;

    std::function<void()> ready;
    std::function<void()> unavailable;
    // Played to its end with looping off.
    std::function<void()> finished;
    // The output stopped taking sound and could not be opened again.
    std::function<void()> broken;

    // Held at most this much sound, in seconds.
    static constexpr int longestSeconds = 60;

private:
    class Source;
    class Output;

    void giveUp();
    void decodeWatch();
    void outputEnded(int generation, bool broke);
    qint64 bytesFor(qint64 msec) const;

    const QString m_path;
    State m_state = State::idle;
    QAudioFormat m_format;
    QByteArray m_pcm;
    std::unique_ptr<QAudioDecoder> m_decoder;
    std::shared_ptr<Source> m_source;
    // Made anew for each play, it lives in m_thread while the sound plays.
    Output *m_output = nullptr;
    std::unique_ptr<QThread> m_thread;
    QTimer m_watch;
    QElapsedTimer m_sinceStart;
    int m_generation = 0;
    float m_volume = 1.0f;
    bool m_looping = true;
};
