#pragma once

// The sound decoders a process (this test's own unless told) has started, as
// the kernel lists its children: running, stopped, or dead and not yet
// reaped (a zombie). One may wait as a spare, started ahead of need with no
// sound yet; the others are at work on sounds.

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <sys/types.h>
#include <unistd.h>

namespace tempelo_test {

struct DecodeProcess
{
    pid_t pid = 0;
    char state = '?'; // R, S, T (stopped), Z (a zombie)…
    bool atWork = false;

    // At work, stopped, or unreaped: what a sound that went must not leave.
    bool leftBehind() const { return atWork || state == 'T' || state == 'Z'; }
};

inline QList<DecodeProcess> decodeProcesses(qint64 parent = ::getpid())
{
    QList<DecodeProcess> found;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &name : pids) {
        bool number = false;
        const pid_t pid = pid_t(name.toInt(&number));
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (comm) state ppid …; comm may hold spaces and brackets.
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('(');
        const qsizetype close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (rest.size() < 2 || rest[1].toLongLong() != parent)
            continue;
        if (line.mid(open + 1, close - open - 1) != "tempelo-decode")
            continue;
        // Each sound it serves has a socket of its own beside the one it
        // was started with.
        const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
        int sockets = 0;
        for (const QString &fd : QDir(fds).entryList(QDir::Files | QDir::System)) {
            char target[64];
            const ssize_t n = ::readlink(QFile::encodeName(fds + u'/' + fd).constData(), target, sizeof target);
            sockets += QByteArray(target, n > 0 ? n : 0).startsWith("socket:") ? 1 : 0;
        }
        found.append(DecodeProcess{pid, rest[0].isEmpty() ? '?' : rest[0][0], sockets > 1});
    }
    return found;
}

inline QList<DecodeProcess> decodersAtWork(qint64 parent = ::getpid())
{
    QList<DecodeProcess> at;
    for (const DecodeProcess &p : decodeProcesses(parent))
        if (p.atWork)
            at.append(p);
    return at;
}

inline QList<DecodeProcess> decodersLeftBehind(qint64 parent = ::getpid())
{
    QList<DecodeProcess> left;
    for (const DecodeProcess &p : decodeProcesses(parent))
        if (p.leftBehind())
            left.append(p);
    return left;
}

} // namespace tempelo_test
