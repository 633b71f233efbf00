#include "platform/SpareDecoders.h"

#include "platform/DecodeProgram.h"
#include "platform/DecoderMessage.h"
#include "platform/SoundDecoding.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sounddecoding {

namespace {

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
    std::vector<SteadyClock::time_point> since;
    // Told each time the keeper has started what it could.
    std::condition_variable spawned;
    QString program;
    bool keeperRuns = false;
    bool changed = false;
    SteadyClock::duration backOff = 0s;
    SteadyClock::time_point nextSpawn = SteadyClock::now();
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
        const auto now = SteadyClock::now();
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
                              ? std::max<SteadyClock::duration>(s.nextSpawn - now, 0s)
                              : SteadyClock::duration(1s);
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
            const bool atOnce = SteadyClock::now() - s.since[i] < kDiesAtOnce;
            ::close(s.started[i].channel);
            reap(s.started[i].pid);
            s.started.erase(s.started.begin() + qsizetype(i));
            s.since.erase(s.since.begin() + qsizetype(i));
            s.backOff = atOnce ? std::min<SteadyClock::duration>(std::max<SteadyClock::duration>(s.backOff * 2, 1s),
                                                                 kLongestBackOff)
                               : SteadyClock::duration(0s);
            s.nextSpawn = SteadyClock::now() + s.backOff;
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
        s.nextSpawn = SteadyClock::now();
    }
    wakeKeeper(s);
}

} // namespace

void dropSpare()
{
    Spare &s = spare();
    const std::lock_guard guard(s.lock);
    endAll(s.started);
    s.since.clear();
    s.program.clear();
    s.backOff = 0s;
    s.nextSpawn = SteadyClock::now();
    wakeKeeper(s);
}

void refillSpare(const QString &program)
{
    Spare &s = spare();
    const std::lock_guard guard(s.lock);
    refillSpareLocked(s, program);
}

bool awaitSpare(const QString &program)
{
    constexpr auto kSpareWait = 300ms;
    Spare &s = spare();
    std::unique_lock guard(s.lock);
    refillSpareLocked(s, program);
    const auto askedAt = SteadyClock::now();
    s.spawned.wait_for(guard, kSpareWait, [&] {
        return !s.started.empty() || s.program != program || s.nextSpawn > askedAt;
    });
    return !s.started.empty() && s.program == program;
}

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

} // namespace sounddecoding
