#pragma once

// The most memory the process has held since a mark: the kernel's
// high-water mark of resident memory, set back at the mark to what is
// resident then. Pages only reserved count for nothing; a picture decoded
// whole counts in full.

#include <QFile>
#include <QList>
#include <QtGlobal>

namespace tempelo_test {

class PeakMemory
{
public:
    PeakMemory()
    {
        QFile refs(QStringLiteral("/proc/self/clear_refs"));
        m_marked = refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
        refs.close();
        m_start = highWaterKb();
    }

    // False where the kernel lets the mark not be set.
    bool marked() const { return m_marked && m_start >= 0; }
    // Megabytes the mark rose by since this was made.
    qint64 growthMb() const { return (highWaterKb() - m_start) / 1024; }

    static qint64 highWaterKb()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        return -1;
    }

private:
    bool m_marked = false;
    qint64 m_start = -1;
};

} // namespace tempelo_test
