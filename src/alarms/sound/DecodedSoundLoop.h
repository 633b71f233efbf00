#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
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
// Its output lost, it reports broken: the owner waits for one to answer.
// Its calls and reports belong to the thread it was made in.
class DecodedSoundLoop final : public QObject
{
public:
    enum class State { idle, decoding, ready, unavailable };

    explicit DecodedSoundLoop(const QString &path);
    ~DecodedSoundLoop() override;

    // Tells every loop's output to end its feeding now, ahead of the stops
    // that follow: a quit with many sounds waits for them together.
    static void stopAllSoon();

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
    // Loops from..to instead of the whole sound once it plays inside it;
    // to <= from, or to at or past the end, loops the whole sound.
    void setStretch(qint64 fromMs, qint64 toMs);
    qint64 positionMs() const;
    qint64 durationMs() const;

    std::function<void()> ready;
    std::function<void()> unavailable;
    // Played to its end with looping off.
    std::function<void()> finished;
    // The output stopped taking sound and could not be opened again.
    std::function<void()> broken;

    // Held at most this much sound, in seconds (near 60 MB): a song rings
    // without a gap at each turn, as only a loop from memory does.
    static constexpr int longestSeconds = 300;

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
    // Made anew for each play.
    std::unique_ptr<Output> m_output;
    QTimer m_watch;
    QElapsedTimer m_sinceStart;
    int m_generation = 0;
    float m_volume = 1.0f;
    qint64 m_stretchFromMs = 0;
    qint64 m_stretchToMs = 0;
    bool m_looping = true;
};
