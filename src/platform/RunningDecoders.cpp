/*
 * Starts decoder processes over a socket pair and ends them again, with their pids in one list
 * shared under a lock. spawnDecoder adds a pid as the child starts, and reap takes it out once the
 * killed child has been waited for. Whoever receives a Started holds its channel, which reap does
 * not close.
 */
#include "platform/RunningDecoders.h"

#include "platform/SoundDecoding.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace sounddecoding {

Running &running()
{
    // Never deleted, so a thread that still reaps while statics are destroyed at exit finds the
    // lock and the list alive.
    static auto *r = new Running;
    return *r;
}

void reap(pid_t pid)
{
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    Running &r = running();
    const std::lock_guard guard(r.lock);
    std::erase(r.pids, pid);
}

Started spawnDecoder(const QString &program)
{
    if (program.isEmpty())
        return {0, -1, QStringLiteral("the sound's decoder is missing")};
    int channel[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0)
        return {0, -1, QStringLiteral("the sound's decoder could not be started (%1)").arg(systemReason(errno))};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The copy made by dup2 lacks close-on-exec, so the child keeps its socket end as standard
    // output.
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const QByteArray file = QFile::encodeName(program);
    // The decoder ends with the thread that started it; it is told whose
    // child it is, so it knows when that one went before it could listen.
    QByteArray parent = QByteArray::number(qint64(::getpid()));
    char *argv[] = {const_cast<char *>(file.constData()), parent.data(), nullptr};
    pid_t pid = 0;
    int spawned = 0;
    {
        Running &r = running();
        const std::lock_guard guard(r.lock);
        // Checking `over` and listing the pid under one lock leaves no child started but unlisted
        // once the flag is set. ECANCELED shares the failure path, as posix_spawn returns its
        // error number.
        spawned = r.over ? ECANCELED : posix_spawn(&pid, file.constData(), &actions, &attributes, argv, environ);
        if (spawned == 0)
            r.pids.push_back(pid);
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(channel[1]);
    if (spawned != 0) {
        ::close(channel[0]);
        return {0, -1, QStringLiteral("the sound's decoder could not be started (%1)").arg(systemReason(spawned))};
    }
    return {pid, channel[0], {}};
}

} // namespace sounddecoding
