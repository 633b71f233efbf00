#pragma once

#include <QString>
#include <QtGlobal>

#include <condition_variable>
#include <mutex>
#include <vector>

// One spoken line on its way from the synthesis thread to the audio engine:
// the synthesis appends the voice's samples as it makes them, the engine's
// source reads them, either side may be first. A cancelled line ends at
// once for the reader and stops the synthesis at its next piece. Every
// member is safe from any thread.
class SpeechUtterance
{
public:
    enum class State { Waiting, Speaking, Done, Failed, Cancelled };

    // The synthesis side.
    void begin(int sampleRate);
    void append(const short *samples, qsizetype count);
    void finish();
    void fail(const QString &reason);

    // Either side: the line is no longer wanted.
    void cancel();
    bool isCancelled() const;

    State state() const;
    // 0 until the synthesis has begun.
    int sampleRate() const;
    // Copies up to `most` samples from `from` on; returns how many. Fewer
    // than asked while the state is Speaking: the rest is still coming.
    qsizetype copy(qsizetype from, short *out, qsizetype most) const;
    // Samples made so far (all of them once Done).
    qsizetype size() const;
    QString error() const;

    // Blocks until the synthesis has ended one way or another, or `ms`
    // passed; true when it ended. For tests and the program's end.
    bool waitUntilSettled(int ms) const;

private:
    mutable std::mutex m_lock;
    mutable std::condition_variable m_settled;
    std::vector<short> m_samples;
    int m_rate = 0;
    State m_state = State::Waiting;
    QString m_error;
};
