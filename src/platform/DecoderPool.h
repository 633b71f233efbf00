#pragma once

// The decode processes that serve sounds, shared among them a few at most.
// Private to the sound decoder's files.

#include "platform/SoundDecoding.h"

#include <QString>

#include <atomic>
#include <memory>

#include <sys/types.h>

namespace sounddecoding {

// A decode process at work on sounds, and the program's end of its first
// socket, over which it is handed them.
struct Process
{
    pid_t pid = 0;
    int control = -1;
    QString program;
    // Which sounds it shares among: those on their first try, or those
    // tried again after their decoder failed, apart, so a file that crashes
    // its decoder never takes a sound on its first try with it twice. One
    // started by the thread that opens a sound (none was waiting) dies with
    // that thread, so it serves that sound alone (`kAlone`); the keeper that
    // starts the others lives as long as the program.
    int group = 0;
    // Its libraries loaded: it said so, or began a sound.
    std::atomic_bool ready = false;
    // One of its sounds found it failing: it takes no more.
    bool retired = false;
    int sounds = 0;
};

// A decoder at work on the file, on `soundChannel`: of its group's
// processes the least busy, or a spare while fewer than kSharedProcesses
// serve it; one started now when there is no other.
struct Taken
{
    std::shared_ptr<Process> process;
    QString problem;
};

Taken takeDecoder(const QString &path, int fd, const FileKey &key, int soundChannel);
// The sound no longer wants its process: ended once it serves none.
void release(const std::shared_ptr<Process> &process);
// A process that failed one of its sounds takes no more, and the file is
// tried again among those tried again. One stopped or dead is ended now, so
// every sound it served hears so at once; one still running (another
// sound's thread may spin on a bad file) serves its other sounds on.
void failed(const std::shared_ptr<Process> &process, const FileKey &key);

} // namespace sounddecoding
