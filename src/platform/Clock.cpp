#include "platform/Clock.h"

#include <ctime>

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
    return int(wallNs - floorDiv(wallNs, 1'000'000'000) * 1'000'000'000);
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
    m_wall = when.toSecsSinceEpoch() * 1'000'000'000 + nanoseconds;
}
