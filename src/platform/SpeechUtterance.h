#pragma once

#include <QString>
#include <QtGlobal>

#include <condition_variable>
#include <mutex>
#include <vector>

// One spoken line on its way from the synthesis thread to the audio engine:
// the synthesis appends the voice's samples as it makes them, the engine's
// source reads them, either side may be first. A cancelled line ends at
// once for the reader and stops the synthesis at its next piece. The words
// of the text and where each begins in the sound are known before the
// first sample. Every member is safe from any thread.
class SpeechUtterance
{
public:
    enum class State { Waiting, Speaking, Done, Failed, Cancelled };

    // A word of the spoken text (its place in the text, in UTF-16 units)
    // and the moment its sound begins, in seconds from the line's start.
    struct Word
    {
        qsizetype location = 0;
        qsizetype length = 0;
        double seconds = 0;
    };

    // The synthesis side. The words come before begin().
    void setWords(std::vector<Word> words);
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
    // In the order they are spoken; set once the state has left Waiting
    // (none for a line that failed before it began).
    std::vector<Word> words() const;

    // Blocks until the synthesis has ended one way or another, or `ms`
    // passed; true when it ended. For tests and the program's end.
    bool waitUntilSettled(int ms) const;

private:
    mutable std::mutex m_lock;
    mutable std::condition_variable m_settled;
    std::vector<short> m_samples;
    std::vector<Word> m_words;
    int m_rate = 0;
    State m_state = State::Waiting;
    QString m_error;
};
