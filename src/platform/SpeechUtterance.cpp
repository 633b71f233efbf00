/*
 * Holds a line's samples, words and state under one lock, so the thread making the sound and the
 * one reading it can overlap. The state moves from Waiting to Speaking and ends as Done, Failed or
 * Cancelled; the guards in each method keep that first ending and ignore what arrives later.
 */
#include "platform/SpeechUtterance.h"

#include <algorithm>
#include <chrono>

void SpeechUtterance::setWords(std::vector<Word> words)
{
    const std::lock_guard hold(m_lock);
    if (m_state == State::Waiting)
        m_words = std::move(words);
}

void SpeechUtterance::begin(int sampleRate)
{
    const std::lock_guard hold(m_lock);
    // The synthesis calls this with every piece; only the first call sets the rate.
    if (m_state != State::Waiting)
        return;
    m_rate = sampleRate;
    m_state = State::Speaking;
}

void SpeechUtterance::append(const short *samples, qsizetype count)
{
    const std::lock_guard hold(m_lock);
    // Pieces arriving after a cancel are dropped here.
    if (m_state == State::Speaking && count > 0)
        m_samples.insert(m_samples.end(), samples, samples + count);
}

void SpeechUtterance::finish()
{
    {
        const std::lock_guard hold(m_lock);
        if (m_state != State::Speaking && m_state != State::Waiting)
            return;
        // The lock is released before the notify, so a woken waiter can take it at once.
        m_state = State::Done;
    }
    m_settled.notify_all();
}

void SpeechUtterance::fail(const QString &reason)
{
    {
        const std::lock_guard hold(m_lock);
        if (m_state != State::Speaking && m_state != State::Waiting)
            return;
        m_state = State::Failed;
        m_error = reason;
    }
    m_settled.notify_all();
}

void SpeechUtterance::cancel()
{
    {
        const std::lock_guard hold(m_lock);
        // A finished line keeps its state, so its remaining sound can still be read.
        if (m_state == State::Done || m_state == State::Failed)
            return;
        m_state = State::Cancelled;
    }
    m_settled.notify_all();
}

bool SpeechUtterance::isCancelled() const
{
    const std::lock_guard hold(m_lock);
    return m_state == State::Cancelled;
}

SpeechUtterance::State SpeechUtterance::state() const
{
    const std::lock_guard hold(m_lock);
    return m_state;
}

int SpeechUtterance::sampleRate() const
{
    const std::lock_guard hold(m_lock);
    return m_rate;
}

qsizetype SpeechUtterance::copy(qsizetype from, short *out, qsizetype most) const
{
    const std::lock_guard hold(m_lock);
    if (from < 0 || from >= qsizetype(m_samples.size()))
        return 0;
    // With 1000 samples made, asking for 256 from 900 gives 100. The copy stays under the lock
    // because an append may move the storage.
    const qsizetype n = std::min(qsizetype(m_samples.size()) - from, most);
    std::copy_n(m_samples.begin() + from, n, out);
    return n;
}

qsizetype SpeechUtterance::size() const
{
    const std::lock_guard hold(m_lock);
    return qsizetype(m_samples.size());
}

QString SpeechUtterance::error() const
{
    const std::lock_guard hold(m_lock);
    return m_error;
}

std::vector<SpeechUtterance::Word> SpeechUtterance::words() const
{
    const std::lock_guard hold(m_lock);
    return m_words;
}

bool SpeechUtterance::waitUntilSettled(int ms) const
{
    std::unique_lock hold(m_lock);
    // The condition is tested before waiting and after each wake, so a line already ended returns
    // at once.
    return m_settled.wait_for(hold, std::chrono::milliseconds(ms), [this] {
        return m_state != State::Waiting && m_state != State::Speaking;
    });
}
