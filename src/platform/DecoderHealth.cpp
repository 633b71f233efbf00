#include "platform/DecoderHealth.h"

#include "platform/KernelFiles.h"

#include <QString>

#include <utility>

namespace sounddecoding {

std::optional<QList<QByteArray>> statFields(pid_t pid, pid_t thread)
{
    const QString stat = thread > 0 ? QStringLiteral("proc/%1/task/%2/stat").arg(pid).arg(thread)
                                    : QStringLiteral("proc/%1/stat").arg(pid);
    const std::optional<QByteArray> line = KernelFiles::read(QStringLiteral("/"), stat);
    // The name may hold spaces and parentheses: it runs to the last ')'.
    const qsizetype close = line ? line->lastIndexOf(')') : -1;
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = line->mid(close + 2).split(' ');
    if (fields[0].isEmpty())
        return std::nullopt;
    return fields;
}


bool atWork(pid_t pid, pid_t thread, unsigned long long &ticksSeen)
{
    if (pid <= 0)
        return false;
    // utime and stime are the 12th and 13th fields after the name.
    const std::optional<QList<QByteArray>> fields = statFields(pid, thread);
    if (!fields || fields->size() < 13)
        return false;
    const unsigned long long ticks = fields->at(11).toULongLong() + fields->at(12).toULongLong();
    const bool gained = ticks > std::exchange(ticksSeen, ticks);
    const char state = fields->at(0).at(0);
    return state == 'R' || state == 'D' || gained;
}

} // namespace sounddecoding
