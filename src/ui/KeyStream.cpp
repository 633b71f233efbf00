/*
 * Works out when the current run of key presses began from the last press, the run's start and a
 * flag that forces a new run. The watcher's signals feed notePress and noteTurn; streamStart
 * derives the answer from those fields and the clock without changing them.
 */
#include "ui/KeyStream.h"

#include "platform/RawInputWatcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

namespace {

std::function<qint64()> &clockSet()
{
    static std::function<qint64()> clock;
    return clock;
}

} // namespace

KeyStream &KeyStream::instance()
{
    // The application's child: gone with it, never after it.
    static QPointer<KeyStream> stream;
    // The pointer turns null when the application deletes the stream.
    if (!stream)
        stream = new KeyStream;
    return *stream;
}

KeyStream::KeyStream() : QObject(QCoreApplication::instance())
{
    m_watcher = new RawInputWatcher(this);
    m_hearsEveryProgram = m_watcher->isWatching();
    connect(m_watcher, &RawInputWatcher::keyPressed, this, &KeyStream::notePress);
    connect(m_watcher, &RawInputWatcher::buttonPressed, this, &KeyStream::noteTurn);
}

KeyStream::~KeyStream() = default;

void KeyStream::setClock(std::function<qint64()> clock)
{
    clockSet() = std::move(clock);
    // What was heard by another clock has no time on this one.
    KeyStream &stream = instance();
    stream.m_lastPress = longAgo;
    stream.m_start = longAgo;
    stream.m_turned = false;
}

qint64 KeyStream::now()
{
    if (const std::function<qint64()> &clock = clockSet())
        return clock();
    static const QElapsedTimer steady = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return steady.elapsed();
}

void KeyStream::notePress(bool chord)
{
    const qint64 at = now();
    // Must precede the update of m_lastPress, because streamStart measures the pause from the
    // previous press.
    m_start = streamStart();
    m_lastPress = at;
    m_turned = chord;
}

void KeyStream::noteTurn()
{
    m_turned = true;
}

void KeyStream::assumeTyping()
{
    // With no stream going on, one is taken to have begun long ago; a running stream keeps its
    // start.
    if (streamStart() == now())
        m_start = longAgo;
    m_lastPress = now();
    m_turned = false;
}

qint64 KeyStream::streamStart() const
{
    const qint64 at = now();
    // After a press at 1000, one at 1700 continues the stream and one at 1701 starts another.
    return m_turned || at - m_lastPress > gapMsec ? at : m_start;
}
