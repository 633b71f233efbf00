#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// One process as /proc/<pid>/stat and status describe it.
struct ProcessInfo
{
    // Run states, by the numbers the process records of other systems use.
    enum RunState : qint32 { NoState = 0, Idle = 1, Running = 2, Sleeping = 3, Stopped = 4, Zombie = 5 };

    int pid = 0;
    int ppid = 0;
    int pgid = 0;
    int uid = -1;      // effective
    QString command;   // the kernel's name of the process, at most 15 bytes
    qint32 arch = -1;  // Linux keeps no processor type per process
    qint32 status = NoState;
};

// The processes of the machine. Nothing in the program shows them. Each
// call reads /proc afresh through UserFile, two small files a process, and
// keeps no state, so any thread may call it; a GUI caller that lists often
// hands it to a worker. A process that ends while it is read, or whose files
// are not as the kernel writes them, is left out; an empty list when /proc
// cannot be listed. `root` stands for "/", so a test reads a tree of its own.
class RunningProcesses
{
public:
    RunningProcesses() = delete;

    static QList<ProcessInfo> processList(const QString &root = QStringLiteral("/"));
    // The state letter of /proc/<pid>/stat as a run state.
    static qint32 runStateOf(char letter);
};
