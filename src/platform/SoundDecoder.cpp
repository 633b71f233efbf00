#include "platform/SoundDecoder.h"

#include "platform/AudioEngine.h"
#include "platform/DecoderMessage.h"
#include "platform/KernelFiles.h"
#include "platform/UserFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const QString kDecodeName = QStringLiteral("tempelo-decode");
constexpr size_t kFrameBytes = sizeof(float) * AudioEngine::channels;
// The longest a decoder may take to open a sound; a healthy one, started
// ahead, takes milliseconds, a loaded machine some more. A sound that plays
// (an alarm) waits less: it is tried again on a fresh decoder, and its
// fallback after that, and is heard within a few seconds whatever the
// decoder does.
constexpr auto kOpenLimit = 8s;
constexpr auto kLiveOpenLimit = 800ms;
// A decoder still loading its libraries, of a program known to work.
constexpr auto kLiveLoadingLimit = 4s;
// Past its limit, a decoder that is still at work (a busy machine gives it
// little of a processor) is waited for in slices up to this; one that sleeps
// without a word, stopped or dead, is given up at once. Killing one that
// works only starts another from nothing, later still.
constexpr auto kLiveWorkingLimit = 4s;
constexpr auto kWorkingSlice = 250ms;
// The longest a decoder may send nothing while frames are wanted: past it,
// it is taken for frozen and killed. A sound that plays has half a second
// in flight, so its decoder is given up sooner.
constexpr auto kStallLimit = 3s;
constexpr auto kLiveStallLimit = 1s;
// A live read at a new place (after a seek) waits this long for its first
// frames, so a loop's turn is not heard as a period of silence; a healthy
// decoder answers in a few milliseconds, a loaded machine's in up to a few hundred. Such
// waits of one thread end together by its limit (limitLiveWaits), so many
// turns at once cost the engine no more than one. Other live reads never
// wait.
constexpr auto kPlaceWait = 200ms;

thread_local Clock::time_point liveWaitsEnd = Clock::time_point::max();
// A seek waits this long for the decoder's answer; one that gives none is
// killed and the seek fails, so the engine makes the sound again.
constexpr auto kSeekLimit = 1s;
// A sound this short is kept as it is first played through, so looping it
// goes back to its start without a word to the decoder: a ringtone loops on
// a loaded machine without a gap, and no process is held while it does.
constexpr qint64 kKeptFrames = qint64(AudioEngine::sampleRate) * 20;
// Of a longer sound that plays, its first half second is kept: a loop's
// turn plays it from memory while the decoder goes on from its end, so the
// turn waits for no decoder.
constexpr qint64 kHeadFrames = AudioEngine::sampleRate / 2;
// What is taken from the socket at a time.
constexpr size_t kReceiveBytes = 64 * 1024;

std::mutex &programLock()
{
    static auto *m = new std::mutex;
    return *m;
}

QString &chosenProgram()
{
    static auto *path = new QString;
    return *path;
}

QString programToRun()
{
    {
        const std::lock_guard guard(programLock());
        if (!chosenProgram().isEmpty())
            return chosenProgram();
    }
    // Looked for until found: a look made before the application knows its
    // folder finds nothing.
    static QString found;
    const std::lock_guard guard(programLock());
    if (found.isEmpty() && QCoreApplication::instance())
        found = SoundDecoder::decodeProgram(QCoreApplication::applicationDirPath());
    return found;
}

QString systemReason(int code)
{
    return QString::fromLocal8Bit(strerror(code));
}

// Every decode process that runs, so that none outlives the program: a
// stopped one never hears its socket close.
struct Running
{
    std::mutex lock;
    std::vector<pid_t> pids;
    bool over = false;
};

Running &running()
{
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

// Whether a decoder of the program has ever said it was ready: then one
// slow to answer is a loaded machine's, and is waited for longer; a
// program that never has (one that never answers) is given up sooner.
std::atomic_bool &decodersProven()
{
    static std::atomic_bool proven = false;
    return proven;
}

// The program whose decoder last said it was ready.
QString &provenProgram()
{
    static auto *path = new QString;
    return *path;
}

// posix_spawn, not fork: safe in a program with threads. The child has
// /dev/null as its input, its end of the socket as its output, and nothing
// else of this program's; signals as a new program's.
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

// Decoders started ahead, their libraries loaded by the time a sound wants
// one: a sound starts with no wait for a program of some hundred libraries
// to load. Two, as a sound that is shared opens twice in a row; each taken
// is replaced at once. A thread of their own keeps them: one that dies
// while it waits is reaped and replaced then, and a program that dies as
// soon as it starts is tried again ever less often, not in a loop.
constexpr size_t kSpares = 2;
constexpr auto kDiesAtOnce = 1s;
constexpr auto kLongestBackOff = 30s;

struct Spare
{
    std::mutex lock;
    // Rung to wake the keeper from its wait on the spares.
    int bell = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::vector<Started> started;
    std::vector<Clock::time_point> since;
    // Told each time the keeper has started what it could.
    std::condition_variable spawned;
    QString program;
    bool keeperRuns = false;
    bool changed = false;
    Clock::duration backOff = 0s;
    Clock::time_point nextSpawn = Clock::now();
};

Spare &spare()
{
    static auto *s = new Spare;
    return *s;
}

void endAll(std::vector<Started> &decoders)
{
    for (const Started &decoder : decoders) {
        ::close(decoder.channel);
        reap(decoder.pid);
    }
    decoders.clear();
}

void keepSpares()
{
    Spare &s = spare();
    std::unique_lock guard(s.lock);
    for (;;) {
        const auto now = Clock::now();
        while (!s.program.isEmpty() && s.started.size() < kSpares && now >= s.nextSpawn) {
            const Started decoder = spawnDecoder(s.program);
            if (decoder.pid <= 0) {
                s.nextSpawn = now + kLongestBackOff;
                break;
            }
            s.started.push_back(decoder);
            s.since.push_back(now);
        }
        s.spawned.notify_all();
        std::vector<pollfd> watched;
        for (const Started &decoder : s.started)
            watched.push_back(pollfd{decoder.channel, POLLIN | POLLRDHUP, 0});
        watched.push_back(pollfd{s.bell, POLLIN, 0});
        const auto wait = s.started.size() < kSpares && !s.program.isEmpty()
                              ? std::max<Clock::duration>(s.nextSpawn - now, 0s)
                              : Clock::duration(1s);
        guard.unlock();
        // A waiting decoder says nothing: anything on its socket is its end.
        ::poll(watched.data(), watched.size(), int(std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
        guard.lock();
        eventfd_t rung = 0;
        eventfd_read(s.bell, &rung);
        if (std::exchange(s.changed, false))
            continue; // taken, or another program: looked at afresh
        for (size_t i = s.started.size(); i-- > 0;) {
            if (i + 1 >= watched.size() || watched[i].revents == 0 || watched[i].fd != s.started[i].channel)
                continue;
            if (!s.started[i].ready && (watched[i].revents & (POLLRDHUP | POLLHUP | POLLERR)) == 0) {
                DecoderMessage said;
                if (::recv(s.started[i].channel, &said, sizeof said, MSG_DONTWAIT) == ssize_t(sizeof said)
                    && said.kind == DecoderMessage::ready) {
                    s.started[i].ready = true;
                    decodersProven() = true;
                    const std::lock_guard proof(programLock());
                    provenProgram() = s.program;
                    continue;
                }
            }
            const bool atOnce = Clock::now() - s.since[i] < kDiesAtOnce;
            ::close(s.started[i].channel);
            reap(s.started[i].pid);
            s.started.erase(s.started.begin() + qsizetype(i));
            s.since.erase(s.since.begin() + qsizetype(i));
            s.backOff = atOnce ? std::min<Clock::duration>(std::max<Clock::duration>(s.backOff * 2, 1s), kLongestBackOff)
                               : Clock::duration(0s);
            s.nextSpawn = Clock::now() + s.backOff;
        }
    }
}

// Wakes the keeper, started on first need; lock held.
void wakeKeeper(Spare &s)
{
    s.changed = true;
    if (!s.keeperRuns) {
        s.keeperRuns = true;
        std::thread(keepSpares).detach();
    }
    eventfd_write(s.bell, 1);
}

void dropSpare()
{
    Spare &s = spare();
    const std::lock_guard guard(s.lock);
    endAll(s.started);
    s.since.clear();
    s.program.clear();
    s.backOff = 0s;
    s.nextSpawn = Clock::now();
    wakeKeeper(s);
}

// Spares of `program` from now on; the lock held.
void refillSpareLocked(Spare &s, const QString &program)
{
    if (program.isEmpty())
        return;
    if (s.program != program) {
        endAll(s.started);
        s.since.clear();
        s.program = program;
        s.backOff = 0s;
        s.nextSpawn = Clock::now();
    }
    wakeKeeper(s);
}

void refillSpare(const QString &program)
{
    Spare &s = spare();
    const std::lock_guard guard(s.lock);
    refillSpareLocked(s, program);
}

// Waits a moment for the keeper to start a spare of `program`: a process
// the keeper starts may serve many sounds, one this thread would start dies
// with it. False when none came, or the program is kept waiting after it
// died at once.
bool awaitSpare(const QString &program)
{
    constexpr auto kSpareWait = 300ms;
    Spare &s = spare();
    std::unique_lock guard(s.lock);
    refillSpareLocked(s, program);
    const auto askedAt = Clock::now();
    s.spawned.wait_for(guard, kSpareWait, [&] {
        return !s.started.empty() || s.program != program || s.nextSpawn > askedAt;
    });
    return !s.started.empty() && s.program == program;
}

} // namespace

namespace sound_decoder {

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

} // namespace sound_decoder

namespace {

using sound_decoder::Process;

// How many decode processes share the sounds of a group, whatever their
// number, and so how many of them a crash in one takes down with it. The
// first sounds have a process each; from the fifth on each goes to the one
// serving the fewest. Two hundred sounds ringing then cost four processes'
// libraries and heaps (bench/sound-ringing), not two hundred.
constexpr int kSharedProcesses = 4;
constexpr int kFirstTry = 0;
constexpr int kTriedAgain = 1;
constexpr int kAlone = -1;

// The fields of /proc/<pid>/stat (of its thread `thread`, when given) after
// the name, the run state first; none once it is gone.
std::optional<QList<QByteArray>> statFields(pid_t pid, pid_t thread = 0)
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

// A file by its identity, whatever its name; none when it cannot be read.
using FileKey = std::optional<std::pair<dev_t, ino_t>>;

FileKey identityOf(int fd)
{
    struct stat file{};
    if (::fstat(fd, &file) != 0)
        return std::nullopt;
    return std::pair{file.st_dev, file.st_ino};
}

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

// The spare, if there is one of this program.
Started takeSpare(const QString &program)
{
    Spare &s = spare();
    const std::lock_guard guard(s.lock);
    if (s.started.empty() || s.program != program)
        return {};
    const Started taken = s.started.front();
    s.started.erase(s.started.begin());
    s.since.erase(s.since.begin());
    wakeKeeper(s);
    return taken;
}

// A decoder at work on the file, on `soundChannel`: of its group's
// processes the least busy, or a spare while fewer than kSharedProcesses
// serve it; one started now when there is no other.
struct Taken
{
    std::shared_ptr<Process> process;
    QString problem;
};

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

// The sound no longer wants its process: ended once it serves none.
void release(const std::shared_ptr<Process> &process)
{
    Pool &p = pool();
    const std::lock_guard guard(p.lock);
    --process->sounds;
    endIfIdle(p, process);
}

// A process that failed one of its sounds takes no more, and the file is
// tried again among those tried again. One stopped or dead is ended now, so
// every sound it served hears so at once; one still running (another
// sound's thread may spin on a bad file) serves its other sounds on.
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

} // namespace

struct SoundDecoder::State
{
    std::shared_ptr<Process> process;
    pid_t pid = 0;
    // The decoder's thread at work on this sound, once it said which.
    pid_t thread = 0;
    FileKey file;
    int channel = -1;
    Pace pace = Pace::Waiting;
    const std::atomic_bool *cancel = nullptr;

    // Bytes taken from the socket and not used yet.
    std::vector<char> in;
    size_t inAt = 0;
    // The message being read: its header, and what is left of its payload.
    DecoderMessage current;
    bool inMessage = false;
    size_t payloadLeft = 0;
    QByteArray text; // the payload of a message that carries words

    std::uint32_t generation = 0;
    bool seekAnswered = true;
    bool seekMade = true;
    Clock::time_point lastHeard = Clock::now();
    bool freshPlace = true;
    // A live read waited for frames that did not come: the next ones do not
    // wait until some come, so a frozen decoder costs the engine one wait.
    bool liveWaitMissed = false;
    Clock::time_point placeSince = Clock::now();

    qint64 frames = -1;
    // The frames sent so far, from the start, while the sound may be kept;
    // once it has been played through, what is played again.
    std::vector<float> kept;
    bool keeping = false;
    qint64 replayAt = -1;
    // The head of a long sound, while it is read from its start, then kept;
    // where a read stands in it after a turn, -1 when it does not.
    std::vector<float> head;
    bool headFilling = false;
    qint64 headAt = -1;
    bool opened = false;
    bool refused = false;
    bool ended = false;
    QString error;

    // The processor time the decoder had when last looked at.
    unsigned long long ticksSeen = 0;

    ~State() { stop(); }

    // Whether the decoder is at work: runnable, in the kernel on its behalf
    // (reading its file, paging its code in), or given processor time since
    // last looked at.
    bool atWork()
    {
        if (pid <= 0)
            return false;
        // Its own thread, once known: another sound's of the same process
        // at work tells nothing of this one. utime and stime are the 12th
        // and 13th fields after the name.
        const std::optional<QList<QByteArray>> fields = statFields(pid, thread);
        if (!fields || fields->size() < 13)
            return false;
        const unsigned long long ticks = fields->at(11).toULongLong() + fields->at(12).toULongLong();
        const bool gained = ticks > std::exchange(ticksSeen, ticks);
        const char state = fields->at(0).at(0);
        return state == 'R' || state == 'D' || gained;
    }

    void stop()
    {
        if (channel >= 0) {
            ::close(channel);
            channel = -1;
        }
        if (process) {
            // Nothing more is wanted from it, finished or not: no wait on a
            // decoder that is slow to notice. The process ends with the last
            // sound it serves.
            release(process);
            process.reset();
            pid = 0;
        }
    }

    // The decoder failed, not the file: the sound ends here with the reason.
    void broke(const QString &reason)
    {
        if (process)
            failed(process, file);
        stop();
        if (error.isEmpty())
            error = reason;
        ended = true;
        refused = !opened;
    }

    size_t buffered() const { return in.size() - inAt; }

    // Takes what the socket holds, waiting until `until` for something when
    // it holds nothing. False when nothing came: a timeout (the decoder
    // still runs) or the decoder gone (then `broke`).
    bool receive(Clock::time_point until)
    {
        if (channel < 0)
            return false;
        if (inAt > 0 && inAt == in.size()) {
            in.clear();
            inAt = 0;
        } else if (inAt > kReceiveBytes) {
            in.erase(in.begin(), in.begin() + qsizetype(inAt));
            inAt = 0;
        }
        for (;;) {
            const size_t had = in.size();
            in.resize(had + kReceiveBytes);
            const ssize_t n = ::recv(channel, in.data() + had, kReceiveBytes, MSG_DONTWAIT);
            const int why = errno;
            in.resize(had + size_t(std::max<ssize_t>(n, 0)));
            if (n > 0) {
                lastHeard = Clock::now();
                liveWaitMissed = false;
                return true;
            }
            // A decoder gone with bytes of ours unread resets the socket.
            if (n == 0 || (n < 0 && why == ECONNRESET)) {
                broke(QStringLiteral("the sound's decoder stopped"));
                return false;
            }
            if (why == EINTR)
                continue;
            if (why != EAGAIN && why != EWOULDBLOCK) {
                broke(QStringLiteral("the sound's decoder could not be reached (%1)").arg(systemReason(why)));
                return false;
            }
            // Nothing yet: wait in slices, so a cancel is seen.
            const auto now = Clock::now();
            if (now >= until || (cancel && cancel->load()))
                return false;
            const auto slice = std::min<Clock::duration>(until - now, 50ms);
            pollfd p{channel, POLLIN, 0};
            const int waitMs = int(std::chrono::ceil<std::chrono::milliseconds>(slice).count());
            if (::poll(&p, 1, waitMs) < 0 && errno != EINTR) {
                broke(QStringLiteral("the sound's decoder could not be reached (%1)").arg(systemReason(errno)));
                return false;
            }
        }
    }

    // Reads messages up to the next frames of the current generation (or
    // the end), handling the others on the way. Returns the frames there are
    // to copy now; 0 when none are there yet or the sound ended.
    size_t framesReady(Clock::time_point until)
    {
        for (;;) {
            if (ended && !inMessage)
                return 0;
            if (inMessage && current.kind == DecoderMessage::samples) {
                if (payloadLeft == 0) {
                    inMessage = false;
                    continue;
                }
                if (current.generation != generation) {
                    const size_t skipped = std::min(payloadLeft, buffered());
                    inAt += skipped;
                    payloadLeft -= skipped;
                    if (payloadLeft > 0 && !receive(until))
                        return 0;
                    continue;
                }
                const size_t whole = std::min(payloadLeft, buffered()) / kFrameBytes;
                if (whole > 0)
                    return whole;
                if (!receive(until))
                    return 0;
                continue;
            }
            if (inMessage) {
                // A message with words: all of it first.
                const size_t taken = std::min(payloadLeft, buffered());
                text.append(in.data() + inAt, qsizetype(taken));
                inAt += taken;
                payloadLeft -= taken;
                if (payloadLeft > 0) {
                    if (!receive(until))
                        return 0;
                    continue;
                }
                inMessage = false;
                if (take())
                    return 0;
                continue;
            }
            if (buffered() < sizeof(DecoderMessage)) {
                if (!receive(until))
                    return 0;
                continue;
            }
            std::memcpy(&current, in.data() + inAt, sizeof current);
            inAt += sizeof current;
            if (current.kind == DecoderMessage::samples && current.bytes % kFrameBytes != 0) {
                broke(QStringLiteral("the sound's decoder sent what it should not"));
                return 0;
            }
            inMessage = true;
            payloadLeft = current.bytes;
            text.clear();
            if (current.kind != DecoderMessage::samples && payloadLeft == 0) {
                inMessage = false;
                if (take())
                    return 0;
            }
        }
    }

    // A whole message other than frames; true when it answers the seek
    // waited for.
    bool take()
    {
        switch (current.kind) {
        case DecoderMessage::opened:
            opened = true;
            frames = current.value;
            break;
        case DecoderMessage::refused:
            refused = true;
            ended = true;
            error = QString::fromUtf8(text);
            stop();
            break;
        case DecoderMessage::sought:
            if (current.generation == generation) {
                seekAnswered = true;
                seekMade = current.value != 0;
                if (!seekMade && pace == Pace::Live) {
                    // Nobody waits for the answer: the sound cannot go on.
                    ended = true;
                    error = QStringLiteral("it cannot go back");
                }
                return true;
            }
            break;
        case DecoderMessage::serving:
            thread = pid_t(current.value);
            if (process)
                process->ready = true;
            decodersProven() = true;
            break;
        case DecoderMessage::ended:
            if (current.generation == generation) {
                ended = true;
                error = QString::fromUtf8(text);
            }
            break;
        default:
            broke(QStringLiteral("the sound's decoder sent what it should not"));
            break;
        }
        return false;
    }

    // Copies up to `frames` frames of the current message.
    size_t copy(float *out, size_t ready, size_t frames)
    {
        const size_t n = std::min(ready, frames);
        std::memcpy(out, in.data() + inAt, n * kFrameBytes);
        inAt += n * kFrameBytes;
        payloadLeft -= n * kFrameBytes;
        return n;
    }
};

QString SoundDecoder::decodeProgram(const QString &programFolder)
{
    const QDir folder(programFolder);
    for (const QString &relative : {kDecodeName, QStringLiteral("../libexec/tempelo/") + kDecodeName,
                                    QStringLiteral("../bin/") + kDecodeName}) {
        const QFileInfo info(QDir::cleanPath(folder.absoluteFilePath(relative)));
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return {};
}

void SoundDecoder::setProgram(const QString &path)
{
    {
        const std::lock_guard guard(programLock());
        chosenProgram() = path;
    }
    const QString program = programToRun();
    {
        // A decoder proven before stays so; another must prove itself.
        const std::lock_guard guard(programLock());
        decodersProven() = !program.isEmpty() && provenProgram() == program;
    }
    dropSpare();
}

void SoundDecoder::startSpare()
{
    refillSpare(programToRun());
}

SoundDecoder::SoundDecoder(std::unique_ptr<State> state) : m_state(std::move(state)) {}

SoundDecoder::~SoundDecoder() = default;

std::unique_ptr<SampleSource> SoundDecoder::open(const QString &path, QString *error, const std::atomic_bool *cancel,
                                                 Pace pace)
{
    const auto fail = [error](const QString &reason) -> std::unique_ptr<SampleSource> {
        if (error)
            *error = reason;
        return nullptr;
    };
    UserFile::Refusal why = UserFile::Refusal::None;
    const int fd = UserFile::openRegular(path, UserFile::soundLimit, &why);
    if (fd < 0) {
        switch (why) {
        case UserFile::Refusal::NotRegular:
            return fail(QStringLiteral("it is not a regular file"));
        case UserFile::Refusal::TooLarge:
            return fail(QStringLiteral("the file is larger than %1 MB").arg(UserFile::soundLimit / (1024 * 1024)));
        default:
            return fail(QStringLiteral("the file cannot be read (%1)").arg(systemReason(errno)));
        }
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });

    // The sound's own socket: the decoder's thread for it sends and hears
    // nothing of any other sound.
    int channel[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0)
        return fail(QStringLiteral("the sound's decoder could not be reached (%1)").arg(systemReason(errno)));
    const FileKey file = identityOf(fd);
    const Taken decoder = takeDecoder(path, fd, file, channel[1]);
    ::close(channel[1]);
    if (!decoder.process) {
        ::close(channel[0]);
        return fail(decoder.problem);
    }

    auto s = std::make_unique<State>();
    s->process = decoder.process;
    s->channel = channel[0];
    s->pid = decoder.process->pid;
    s->file = file;
    s->pace = pace;
    s->cancel = cancel;

    const auto limit = pace == Pace::Waiting ? kOpenLimit
                       : decoder.process->ready || !decodersProven() ? kLiveOpenLimit
                                                                     : kLiveLoadingLimit;
    const auto begun = Clock::now();
    auto until = begun + limit;
    s->atWork();
    while (!s->opened && !s->refused) {
        if (cancel && cancel->load())
            return fail(QStringLiteral("cancelled"));
        s->framesReady(until);
        const auto now = Clock::now();
        if (!s->opened && !s->refused && now >= until) {
            if (pace == Pace::Live && now < begun + kLiveWorkingLimit && s->atWork()) {
                until = std::min<Clock::time_point>(now + kWorkingSlice, begun + kLiveWorkingLimit);
                continue;
            }
            s->broke(QStringLiteral("the sound's decoder did not answer"));
            break;
        }
    }
    SoundDecoder::startSpare();
    if (!s->opened)
        return fail(s->error.isEmpty() ? QStringLiteral("no sound could be decoded from it") : s->error);
    s->placeSince = Clock::now();
    s->keeping = s->frames > 0 && s->frames <= kKeptFrames;
    s->headFilling = pace == Pace::Live && !s->keeping;
    return std::unique_ptr<SampleSource>(new SoundDecoder(std::move(s)));
}

qsizetype SoundDecoder::read(float *out, qsizetype frames)
{
    State &s = *m_state;
    if (s.replayAt >= 0) {
        const qint64 n = std::clamp<qint64>(qint64(s.kept.size() / AudioEngine::channels) - s.replayAt, 0, frames);
        std::memcpy(out, s.kept.data() + s.replayAt * AudioEngine::channels, size_t(n) * kFrameBytes);
        s.replayAt += n;
        return n;
    }
    qsizetype written = 0;
    if (s.headAt >= 0) {
        const qint64 n = std::clamp<qint64>(qint64(s.head.size() / AudioEngine::channels) - s.headAt, 0, frames);
        std::memcpy(out, s.head.data() + s.headAt * AudioEngine::channels, size_t(n) * kFrameBytes);
        s.headAt += n;
        written = qsizetype(n);
        if (s.headAt >= qint64(s.head.size() / AudioEngine::channels))
            s.headAt = -1; // the decoder goes on from here
        else
            return written;
    }
    while (written < frames) {
        const auto now = Clock::now();
        auto until = now;
        if (s.pace == Pace::Waiting)
            until = now + kStallLimit;
        else if (s.freshPlace && !s.liveWaitMissed)
            until = std::max(now, std::min(s.placeSince + kPlaceWait, liveWaitsEnd));
        const size_t ready = s.framesReady(until);
        if (ready > 0) {
            float *to = out + written * AudioEngine::channels;
            const size_t copied = s.copy(to, ready, size_t(frames - written));
            if (s.keeping) {
                if (qint64(s.kept.size() / AudioEngine::channels + copied) > kKeptFrames * 11 / 10) {
                    s.keeping = false;
                    std::vector<float>().swap(s.kept);
                } else {
                    s.kept.insert(s.kept.end(), to, to + copied * AudioEngine::channels);
                }
            }
            if (s.headFilling) {
                const size_t room = size_t(kHeadFrames) - s.head.size() / AudioEngine::channels;
                const size_t taken = std::min(room, copied);
                s.head.insert(s.head.end(), to, to + taken * AudioEngine::channels);
                s.headFilling = taken < room;
            }
            written += qsizetype(copied);

            s.freshPlace = false;
            continue;
        }
        if (atEnd())
            break;
        const auto silentFor = Clock::now() - s.lastHeard;
        if (silentFor >= (s.pace == Pace::Live ? kLiveStallLimit : kStallLimit)
            && !(s.pace == Pace::Live && silentFor < kStallLimit && s.atWork())) {
            s.broke(QStringLiteral("the sound's decoder stopped sending"));
            break;
        }
        if (s.pace == Pace::Live) {
            s.liveWaitMissed = true;
            break;
        }
        if (s.cancel && s.cancel->load())
            break;
    }
    return written;
}

bool SoundDecoder::atEnd() const
{
    const State &s = *m_state;
    if (s.replayAt >= 0)
        return s.replayAt >= qint64(s.kept.size() / AudioEngine::channels);
    if (!s.ended || s.headAt >= 0)
        return false;
    // A decoder that broke leaves what it had sent to be played.
    return !(s.inMessage && s.current.kind == DecoderMessage::samples && s.current.generation == s.generation
             && std::min(s.payloadLeft, s.buffered()) >= kFrameBytes);
}

bool SoundDecoder::seek(qint64 frame)
{
    State &s = *m_state;
    if (s.replayAt < 0 && s.keeping && !s.kept.empty() && atEnd() && s.error.isEmpty()) {
        // Played through whole: the decoder has nothing more to give.
        s.replayAt = 0;
        s.stop();
    }
    if (s.replayAt >= 0) {
        s.replayAt = std::clamp<qint64>(frame, 0, qint64(s.kept.size() / AudioEngine::channels));
        return true;
    }
    // Anywhere else than through from the start, the frames kept would not
    // be the sound's.
    s.keeping = false;
    std::vector<float>().swap(s.kept);
    if (s.channel < 0)
        return false;
    // Into a head kept whole: played from it, the decoder sent to its end.
    // A head cut short by a seek elsewhere is still the sound's start.
    s.headFilling = false;
    const qint64 headFrames = qint64(s.head.size() / AudioEngine::channels);
    const bool fromHead = s.pace == Pace::Live && headFrames >= kHeadFrames / 5 && frame >= 0 && frame < headFrames;
    s.headAt = fromHead ? frame : -1;
    DecoderMessage command;
    command.kind = DecoderMessage::seek;
    command.value = fromHead ? headFrames : std::max<qint64>(frame, 0);
    const ssize_t n = ::send(s.channel, &command, sizeof command, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n != ssize_t(sizeof command)) {
        // A decoder that reads no commands is of no use any more.
        s.broke(QStringLiteral("the sound's decoder stopped"));
        return false;
    }
    ++s.generation;
    s.seekAnswered = false;
    s.ended = false;
    s.error.clear();
    s.lastHeard = s.placeSince = Clock::now();
    s.freshPlace = true;
    s.liveWaitMissed = false;
    if (s.pace == Pace::Live)
        return true; // the answer is read with the frames; reads play silence until then
    const auto until = Clock::now() + kSeekLimit;
    while (!s.seekAnswered && s.channel >= 0) {
        s.framesReady(until);
        if (!s.seekAnswered && s.channel >= 0 && Clock::now() >= until) {
            s.broke(QStringLiteral("the sound's decoder did not answer"));
            return false;
        }
    }
    if (!s.seekAnswered)
        return false;
    s.lastHeard = s.placeSince = Clock::now();
    s.freshPlace = true;
    return s.seekMade;
}

void SoundDecoder::prepare()
{
    State &s = *m_state;
    if (s.replayAt >= 0)
        return;
    const auto begun = Clock::now();
    auto until = begun + kLiveStallLimit;
    s.atWork();
    for (;;) {
        while (!atEnd() && s.framesReady(until) == 0 && s.channel >= 0 && Clock::now() < until) {
        }
        // One still at work on a busy machine is given its time, a while.
        const auto now = Clock::now();
        if (atEnd() || s.channel < 0 || now < until || now >= begun + kLiveWorkingLimit || !s.atWork())
            break;
        until = std::min<Clock::time_point>(now + kWorkingSlice, begun + kLiveWorkingLimit);
    }
    if (!atEnd() && s.framesReady(Clock::now()) == 0 && s.channel >= 0)
        s.broke(QStringLiteral("the sound's decoder stopped sending"));
    s.lastHeard = Clock::now();
    s.liveWaitMissed = false;
}

void SoundDecoder::limitLiveWaits(std::chrono::steady_clock::time_point until)
{
    liveWaitsEnd = until;
}

bool SoundDecoder::blamesDecoder(const QString &reason)
{
    return reason.startsWith(QLatin1String("the sound's decoder"));
}

void SoundDecoder::stopAll()
{
    dropSpare();
    Running &r = running();
    const std::lock_guard guard(r.lock);
    r.over = true;
    for (const pid_t pid : r.pids)
        ::kill(pid, SIGKILL);
}

qint64 SoundDecoder::length() const
{
    if (m_state->replayAt >= 0)
        return qint64(m_state->kept.size() / AudioEngine::channels);
    return m_state->frames;
}

QString SoundDecoder::error() const
{
    return m_state->error;
}

pid_t SoundDecoder::processId() const
{
    return m_state->pid;
}
