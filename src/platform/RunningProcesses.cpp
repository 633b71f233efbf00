/*
 * Lists the processes found under a root's proc folder by parsing two text files for each.
 * processList takes the numbered folders, has readProcessStat fill the record from stat and
 * effectiveUidOf find the user in status, and keeps the record only when both succeed.
 */
#include "platform/RunningProcesses.h"

#include "platform/KernelFiles.h"

#include <optional>

namespace {

// "pid (comm) state ppid pgrp ...": the name may hold spaces and
// parentheses, so it runs to the last ')'.
bool readProcessStat(const QByteArray &text, ProcessInfo &info)
{
    // "7 (a) (b) S 1 7" gives the command "a) (b" and the fields S, 1 and 7. An `open` of 0 means
    // no pid stands before the name.
    const qsizetype open = text.indexOf('('), close = text.lastIndexOf(')');
    if (open <= 0 || close < open)
        return false;
    bool ok = false;
    info.pid = text.left(open).trimmed().toInt(&ok);
    if (!ok || info.pid <= 0)
        return false;
    const QList<QByteArray> fields = text.mid(close + 1).simplified().split(' ');
    if (fields.size() < 3 || fields[0].size() != 1)
        return false;
    info.status = RunningProcesses::runStateOf(fields[0].at(0));
    bool okParent = false, okGroup = false;
    info.ppid = fields[1].toInt(&okParent);
    info.pgid = fields[2].toInt(&okGroup);
    info.command = QString::fromUtf8(text.mid(open + 1, close - open - 1));
    return okParent && okGroup && info.ppid >= 0 && info.pgid >= 0;
}

// "Uid:\treal\teffective\tsaved\tfilesystem".
std::optional<int> effectiveUidOf(const QByteArray &status)
{
    for (const QByteArray &line : status.split('\n')) {
        if (!line.startsWith("Uid:"))
            continue;
        bool ok = false;
        // "Uid:\t1000\t0\t0\t0" becomes "1000 0 0 0", whose value(1) is 0, the effective user. A
        // missing field comes back empty and fails toInt.
        const int uid = line.mid(4).simplified().split(' ').value(1).toInt(&ok);
        return ok && uid >= 0 ? std::optional<int>(uid) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

qint32 RunningProcesses::runStateOf(char letter)
{
    switch (letter) {
    case 'R':
    case 'W':
        return ProcessInfo::Running;
    case 'S':
    case 'D':
    // The kernel's idle threads count as sleeping here; no letter yields ProcessInfo::Idle.
    case 'I':
    case 'P':
    case 'K':
        return ProcessInfo::Sleeping;
    case 'T':
    case 't':
        return ProcessInfo::Stopped;
    case 'Z':
    case 'X':
    case 'x':
        return ProcessInfo::Zombie;
    default:
        return ProcessInfo::NoState;
    }
}

QList<ProcessInfo> RunningProcesses::processList(const QString &root)
{
    QList<ProcessInfo> processes;
    for (const int pid : KernelFiles::numbered(root, QStringLiteral("proc"))) {
        const QString folder = QStringLiteral("proc/%1/").arg(pid);
        const std::optional<QByteArray> stat = KernelFiles::read(root, folder + QStringLiteral("stat"));
        const std::optional<QByteArray> status = KernelFiles::read(root, folder + QStringLiteral("status"));
        // A process may end between the listing and either read, so both files are needed.
        if (!stat || !status)
            continue;
        ProcessInfo info;
        const std::optional<int> uid = effectiveUidOf(*status);
        if (!readProcessStat(*stat, info) || info.pid != pid || !uid)
            continue;
        info.uid = *uid;
        processes << info;
    }
    return processes;
}
