#include "platform/ProgramStart.h"

#include "platform/KernelFiles.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

std::optional<std::chrono::milliseconds> ProgramStart::age(const QString &root, const QString &pid)
{
    const std::optional<QByteArray> uptimeText = KernelFiles::readValue(root, QStringLiteral("proc/uptime"));
    const std::optional<QByteArray> stat = KernelFiles::readValue(root, QStringLiteral("proc/%1/stat").arg(pid));
    if (!uptimeText || !stat)
        return std::nullopt;
    bool ok = false;
    const double uptime = uptimeText->simplified().split(' ').value(0).toDouble(&ok);
    if (!ok || !(uptime >= 0))
        return std::nullopt;
    // The command name may hold spaces and parentheses: fields count from
    // the last ')'. The start time is field 22, the 20th after it.
    const qsizetype close = stat->lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat->mid(close + 1).simplified().split(' ');
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (fields.size() < 20 || ticksPerSecond <= 0)
        return std::nullopt;
    const qulonglong startTicks = fields.at(19).toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    const double ageSeconds = uptime - double(startTicks) / double(ticksPerSecond);
    // A tick's rounding makes a fresh process a little younger than nothing.
    if (!(ageSeconds > -1.0) || ageSeconds > uptime)
        return std::nullopt;
    return std::chrono::milliseconds(std::max<qint64>(0, qint64(std::llround(ageSeconds * 1000))));
}
