#include "clocks/face/FaceTime.h"

#include "platform/Clock.h"

#include <QDateTime>

#include <limits>

namespace {
constexpr std::int64_t kSecond = 1'000'000'000;

// Readings near the ends of the 64-bit range (a test clock in 2262) must not
// overflow; the face only needs to stay sane there, not exact.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return r;
}

std::int64_t saturatingSub(std::int64_t a, std::int64_t b)
{
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return r;
}
} // namespace

void FaceTime::refresh()
{
    const Clock &clock = Clock::current();
    const std::int64_t wall = clock.wallNanoseconds();
    const std::int64_t steady = clock.steadyNanoseconds();
    const std::int64_t utcOffset = std::int64_t(Clock::toLocal(wall).offsetFromUtc()) * kSecond;
    m_offset = saturatingSub(saturatingAdd(wall, utcOffset), steady);
}

std::int64_t FaceTime::now() const
{
    return saturatingAdd(Clock::current().steadyNanoseconds(), m_offset);
}

std::int64_t FaceTime::nextMidnight(std::int64_t localNs)
{
    constexpr std::int64_t day = 86400 * kSecond;
    std::int64_t d = localNs / day;
    if (localNs < 0 && localNs % day != 0)
        --d;
    if (d >= std::numeric_limits<std::int64_t>::max() / day - 1)
        return std::numeric_limits<std::int64_t>::max();
    return (d + 1) * day;
}

std::int64_t FaceTime::millisecondsUntil(std::int64_t localNs) const
{
    const std::int64_t ns = saturatingSub(localNs, now());
    if (ns <= 0)
        return 0;
    return (ns + 999'999) / 1'000'000;
}
