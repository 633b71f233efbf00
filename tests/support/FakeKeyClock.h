#pragma once

// The clock the user's streams of keys are read by, moved by hand: a test
// types as slowly as a loaded machine makes it and still reads as one
// stream, and ends one by a pause it makes itself.

#include "ui/KeyStream.h"

namespace tempelo_test {

class FakeKeyClock
{
public:
    // hearsEveryProgram: as if the X server told of the keys typed for
    // other programs (the test tells of them by typeElsewhere).
    explicit FakeKeyClock(bool hearsEveryProgram = false)
        : m_heard(KeyStream::instance().hearsEveryProgram())
    {
        KeyStream::setClock([this] { return m_now; });
        KeyStream::instance().setHearsEveryProgram(hearsEveryProgram);
    }
    ~FakeKeyClock()
    {
        KeyStream::setClock({});
        KeyStream::instance().setHearsEveryProgram(m_heard);
    }
    FakeKeyClock(const FakeKeyClock &) = delete;
    FakeKeyClock &operator=(const FakeKeyClock &) = delete;

    void advance(qint64 msec) { m_now += msec; }
    // A pause longer than any within a stream.
    void pause() { advance(KeyStream::gapMsec + 1); }
    // A key typed for another program, a typist's step after the last.
    void typeElsewhere(bool chord = false)
    {
        advance(typingStep);
        KeyStream::instance().notePress(chord);
    }

    // Between two keys of a steady typist.
    static constexpr qint64 typingStep = 150;

private:
    qint64 m_now = 1000000;
    const bool m_heard;
};

} // namespace tempelo_test
