#include "platform/Clock.h"

#include <ctime>
#include <limits>

namespace {
Clock *g_installed = nullptr;

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}
} // namespace

QDateTime Clock::toLocal(std::int64_t wallNs)
{
    return QDateTime::fromMSecsSinceEpoch(floorDiv(wallNs, 1'000'000), Qt::LocalTime);
}

int Clock::nanosecondOfSecond(std::int64_t wallNs)
{
    // From the remainder, not quotient times divisor: the floored quotient of
    // the earliest readings times 10^9 lies outside the 64-bit range.
    const std::int64_t r = wallNs % 1'000'000'000;
    return int(r < 0 ? r + 1'000'000'000 : r);
}

QDateTime Clock::nowLocal() const
{
    return toLocal(wallNanoseconds());
}

Clock &Clock::current()
{
    static SystemClock system;
    return g_installed ? *g_installed : system;
}

void Clock::setCurrent(Clock *clock)
{
    g_installed = clock;
}

std::int64_t SystemClock::wallNanoseconds() const
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

std::int64_t SystemClock::steadyNanoseconds() const
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

FakeClock::FakeClock(const QDateTime &when, int nanoseconds)
{
    setWall(when, nanoseconds);
}

void FakeClock::setWall(const QDateTime &when, int nanoseconds)
{
    // Nanoseconds since 1970 in 64 bits reach only the years 1677 to 2262;
    // a time beyond holds at the nearest end.
    const std::int64_t secs = when.toSecsSinceEpoch();
    if (__builtin_mul_overflow(secs, std::int64_t(1'000'000'000), &m_wall)
        || __builtin_add_overflow(m_wall, std::int64_t(nanoseconds), &m_wall))
        m_wall = secs < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}
