#include "platform/DecoderPool.h"

#include "platform/DecodeProgram.h"
#include "platform/DecoderHealth.h"
#include "platform/DecoderMessage.h"
#include "platform/RunningDecoders.h"
#include "platform/SpareDecoders.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <set>
#include <vector>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sounddecoding {

namespace {

// How many decode processes share the sounds of a group, whatever their
// number, and so how many of them a crash in one takes down with it. The
// first sounds have a process each; from the fifth on each goes to the one
// serving the fewest. Two hundred sounds ringing then cost four processes'
// libraries and heaps (bench/sound-ringing), not two hundred.
constexpr int kSharedProcesses = 4;
constexpr int kFirstTry = 0;
constexpr int kTriedAgain = 1;
constexpr int kAlone = -1;

struct Pool
{
    std::mutex lock;
    std::vector<std::shared_ptr<Process>> processes;
    // Files whose decoder failed: the next time one opens (tried again) it
    // goes to the processes of sounds tried again, apart from those on
    // their first try; the one that failed takes no more.
    std::set<std::pair<dev_t, ino_t>> suspects;
};

Pool &pool()
{
    static auto *p = new Pool;
    return *p;
}

// Gives the decoder the sound: its socket, its file's descriptor and its
// name. The pool's lock is held, so no two sounds' words mix.
bool handOver(int control, const QString &path, int soundChannel, int fd)
{
    const QByteArray name = QFileInfo(path).fileName().toUtf8();
    DecoderMessage command;
    command.kind = DecoderMessage::file;
    command.bytes = std::uint32_t(name.size());
    QByteArray bytes(reinterpret_cast<const char *>(&command), sizeof command);
    bytes += name;
    iovec part{bytes.data(), size_t(bytes.size())};
    alignas(cmsghdr) char control_[CMSG_SPACE(2 * sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control_;
    message.msg_controllen = sizeof control_;
    cmsghdr *c = CMSG_FIRSTHDR(&message);
    c->cmsg_level = SOL_SOCKET;
    c->cmsg_type = SCM_RIGHTS;
    c->cmsg_len = CMSG_LEN(2 * sizeof(int));
    const int handed[2] = {soundChannel, fd};
    std::memcpy(CMSG_DATA(c), handed, sizeof handed);
    // A socket's buffer takes these few bytes whole, or the decoder is gone
    // (or frozen with many sounds unread: it takes no more either).
    ssize_t n = -1;
    do
        n = ::sendmsg(control, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
    while (n < 0 && errno == EINTR);
    return n == ssize_t(bytes.size());
}

// Ends a process that serves no sound any more; the pool's lock is held.
void endIfIdle(Pool &p, const std::shared_ptr<Process> &process)
{
    if (process->sounds > 0)
        return;
    std::erase(p.processes, process);
    ::close(process->control);
    process->control = -1;
    reap(process->pid);
}

// A started decoder as a process of the pool, serving one sound from now.
std::shared_ptr<Process> adopt(const Started &started, const QString &program, int group)
{
    auto process = std::make_shared<Process>();
    process->pid = started.pid;
    process->control = started.channel;
    process->program = program;
    process->group = group;
    process->ready = started.ready;
    process->sounds = 1;
    return process;
}

} // namespace

Taken takeDecoder(const QString &path, int fd, const FileKey &key, int soundChannel)
{
    const QString program = programToRun();
    Pool &p = pool();
    std::unique_lock guard(p.lock);
    const int group = key && p.suspects.erase(*key) > 0 ? kTriedAgain : kFirstTry;
    const auto serving = [&] {
        std::vector<std::shared_ptr<Process>> found;
        for (const auto &process : p.processes)
            if (process->group == group && !process->retired && process->program == program)
                found.push_back(process);
        return found;
    };
    int asked = 0;
    for (;;) {
        std::vector<std::shared_ptr<Process>> shared = serving();
        if (int(shared.size()) < kSharedProcesses) {
            const Started spare = takeSpare(program);
            if (spare.pid > 0) {
                if (handOver(spare.channel, path, soundChannel, fd)) {
                    p.processes.push_back(adopt(spare, program, group));
                    return {p.processes.back(), {}};
                }
                // The spare died waiting (killed by hand): another does.
                ::close(spare.channel);
                reap(spare.pid);
                continue;
            }
        }
        if (shared.empty()) {
            // No process serves the group and none waits: the keeper is
            // asked for one, with no other sound held meanwhile.
            guard.unlock();
            const bool came = asked++ < 2 && awaitSpare(program);
            guard.lock();
            if (came)
                continue;
            break;
        }
        const auto least = std::min_element(shared.begin(), shared.end(),
                                            [](const auto &a, const auto &b) { return a->sounds < b->sounds; });
        if (handOver((*least)->control, path, soundChannel, fd)) {
            ++(*least)->sounds;
            return {*least, {}};
        }
        (*least)->retired = true;
    }
    // Started by this thread, it dies with it: it serves this sound alone.
    // Nobody else knows it yet, so no other sound waits while it starts.
    guard.unlock();
    const Started started = spawnDecoder(program);
    if (started.pid <= 0)
        return {nullptr, started.problem};
    if (!handOver(started.channel, path, soundChannel, fd)) {
        ::close(started.channel);
        reap(started.pid);
        return {nullptr, QStringLiteral("the sound's decoder stopped")};
    }
    guard.lock();
    p.processes.push_back(adopt(started, program, kAlone));
    return {p.processes.back(), {}};
}

void release(const std::shared_ptr<Process> &process)
{
    Pool &p = pool();
    const std::lock_guard guard(p.lock);
    --process->sounds;
    endIfIdle(p, process);
}

void failed(const std::shared_ptr<Process> &process, const FileKey &key)
{
    Pool &p = pool();
    const std::lock_guard guard(p.lock);
    process->retired = true;
    if (key)
        p.suspects.insert(*key);
    const std::optional<QList<QByteArray>> fields = statFields(process->pid);
    const char state = fields ? fields->at(0).at(0) : 'X';
    if (state == 'T' || state == 't' || state == 'Z' || state == 'X')
        ::kill(process->pid, SIGKILL);
}

} // namespace sounddecoding
