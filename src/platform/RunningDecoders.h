#pragma once

// Decode processes started and reaped, every one listed while it runs.
// Private to the sound decoder's files.

#include <QString>

#include <mutex>
#include <vector>

#include <sys/types.h>

namespace sounddecoding {

// Every decode process that runs, so that none outlives the program: a
// stopped one never hears its socket close.
struct Running
{
    std::mutex lock;
    std::vector<pid_t> pids;
    bool over = false;
};

Running &running();
// Kills the process and waits for it: none is left unreaped.
void reap(pid_t pid);

// A decode process and the program's end of its socket; a pid of 0 with the
// problem when none could be started.
struct Started
{
    pid_t pid = 0;
    int channel = -1;
    QString problem;
    // It said it was ready, its libraries loaded.
    bool ready = false;
};

// posix_spawn, not fork: safe in a program with threads. The child has
// /dev/null as its input, its end of the socket as its output, and nothing
// else of this program's; signals as a new program's.
Started spawnDecoder(const QString &program);

} // namespace sounddecoding
