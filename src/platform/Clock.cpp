/*
 * Keeps wall time as floored seconds plus a nanosecond part, and converts it to and from single
 * 64-bit nanosecond counts and local date-times. floorDiv() and floorMod() make the split hold
 * before 1970 too, and later() carries between the two parts for FakeClock. Callers reach
 * whichever clock is installed through Clock::current().
 */
#include "platform/Clock.h"

#include <ctime>
#include <limits>

namespace {
Clock *g_installed = nullptr;

constexpr std::int64_t kSecond = 1'000'000'000;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    // Truncation rounds a negative quotient up, so it is stepped down: -1 ns is second -1 with
    // nanosecond 999,999,999, not second 0.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

std::int64_t floorMod(std::int64_t a, std::int64_t b)
{
    const std::int64_t r = a % b;
    return r < 0 ? r + b : r;
}

// `ns` later than `wall`; beyond the range of whole seconds it holds at the end.
Clock::WallTime later(Clock::WallTime wall, std::int64_t ns)
{
    // Two parts below one second each, so the sum carries at most one second.
    const std::int64_t sub = wall.nanosecond + floorMod(ns, kSecond);
    const std::int64_t secs = floorDiv(ns, kSecond) + sub / kSecond;
    if (__builtin_add_overflow(wall.seconds, secs, &wall.seconds))
        return secs < 0 ? Clock::WallTime{kMin, 0} : Clock::WallTime{kMax, int(kSecond - 1)};
    wall.nanosecond = std::int32_t(sub % kSecond);
    return wall;
}
} // namespace

Clock::WallTime Clock::fromNanoseconds(std::int64_t wallNs)
{
    return {floorDiv(wallNs, kSecond), nanosecondOfSecond(wallNs)};
}

std::int64_t Clock::wallNanoseconds() const
{
    const WallTime wall = wallTime();
    std::int64_t ns = 0;
    // The sign of the seconds tells which end of the range was passed.
    if (__builtin_mul_overflow(wall.seconds, kSecond, &ns) || __builtin_add_overflow(ns, std::int64_t(wall.nanosecond), &ns))
        return wall.seconds < 0 ? kMin : kMax;
    return ns;
}

QDateTime Clock::toLocal(const WallTime &wall)
{
    std::int64_t ms = 0;
    // Out of range of 64-bit milliseconds gives an invalid date-time.
    if (__builtin_mul_overflow(wall.seconds, std::int64_t(1000), &ms)
        || __builtin_add_overflow(ms, std::int64_t(wall.nanosecond / 1'000'000), &ms))
        return {};
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}

QDateTime Clock::toLocal(std::int64_t wallNs)
{
    return toLocal(fromNanoseconds(wallNs));
}

int Clock::nanosecondOfSecond(std::int64_t wallNs)
{
    // From the remainder, not quotient times divisor: the floored quotient of
    // the earliest readings times 10^9 lies outside the 64-bit range.
    return int(floorMod(wallNs, kSecond));
}

QDateTime Clock::nowLocal() const
{
    return toLocal(wallTime());
}

Clock &Clock::current()
{
    static SystemClock system;
    return g_installed ? *g_installed : system;
}

void Clock::setCurrent(Clock *clock)
{
    // The pointer is only borrowed: the clock must outlive its installation, or be replaced by
    // nullptr first.
    g_installed = clock;
}

Clock::WallTime SystemClock::wallTime() const
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return {std::int64_t(ts.tv_sec), std::int32_t(ts.tv_nsec)};
}

std::int64_t SystemClock::steadyNanoseconds() const
{
    // Counts from boot: 64 bits of nanoseconds last for centuries of uptime.
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * kSecond + ts.tv_nsec;
}

FakeClock::FakeClock(const QDateTime &when, int nanoseconds)
{
    setWall(when, nanoseconds);
}

// Leaves the steady time alone, as a user setting the clock would; advance() moves both.
void FakeClock::setWall(const QDateTime &when, int nanoseconds)
{
    const std::int64_t ms = when.toMSecsSinceEpoch();
    m_wall = later({floorDiv(ms, 1000), std::int32_t(floorMod(ms, 1000) * 1'000'000)}, nanoseconds);
}

void FakeClock::setWallTime(const WallTime &wall)
{
    // Passing the nanoseconds through later() brings them into range: 1,500,000,000 becomes one
    // more second and 500,000,000, and -1 borrows from the second before.
    m_wall = later({wall.seconds, 0}, wall.nanosecond);
}

void FakeClock::advance(std::chrono::nanoseconds d)
{
    m_wall = later(m_wall, d.count());
    m_steady += d.count();
}
