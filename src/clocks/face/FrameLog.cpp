/*
 * Buffers steady-clock times of the face's paint events in memory and writes them out once, at
 * quit or on destruction, whichever comes first.
 */
#include "clocks/face/FrameLog.h"

#include "platform/FileWriter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>

void FrameLog::installIfAsked(QWidget *face)
{
    const QString path = qEnvironmentVariable("TEMPELO_FRAME_LOG");
    if (!path.isEmpty())
        new FrameLog(path, face);
}

FrameLog::FrameLog(const QString &path, QWidget *face)
    : QObject(face), m_path(path)
{
    // Hours of frames without an allocation on the paint path.
    m_times.reserve(1 << 20);
    face->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &FrameLog::write);
}

FrameLog::~FrameLog()
{
    write();
}

bool FrameLog::eventFilter(QObject *, QEvent *event)
{
    // Recording ends when the reserved space is full, so the vector never reallocates: at least
    // 1,048,576 paints, nearly five hours at 60 a second.
    if (event->type() == QEvent::Paint && m_times.size() < m_times.capacity())
        m_times.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count());
    return false;
}

void FrameLog::write()
{
    // Both aboutToQuit and the destructor lead here; the second call must not write again.
    if (m_written)
        return;
    m_written = true;
    QByteArray text;
    for (std::int64_t t : m_times)
        text += QByteArray::number(qlonglong(t)) + '\n';
    FileWriter::write(m_path, text);
}
