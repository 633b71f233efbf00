#include "clocks/face/FaceTime.h"

#include "platform/Clock.h"
#include "platform/SystemTimeZone.h"

#include <QDateTime>
#include <QTimeZone>

#include <limits>

namespace {
constexpr std::int64_t kDaySeconds = 86400;
constexpr std::int64_t kCycleDays = 146097; // 400 Gregorian years, a whole number of weeks
constexpr std::int64_t kCycleSeconds = kCycleDays * kDaySeconds;
// How far from its base a reading may lie before the base moves: well inside
// the 64-bit nanosecond range, with decades to spare for the steady clock.
constexpr std::int64_t kReachSeconds = 250 * kCycleDays / 400 * kDaySeconds;
constexpr std::int64_t kJulianDayOf1970 = 2440588;

// Readings near the ends of the 64-bit range must not overflow; the face
// only needs to stay sane there, not exact.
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

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if (a % b != 0 && a < 0)
        --q;
    return q;
}
} // namespace

void FaceTime::refresh()
{
    const Clock &clock = Clock::current();
    const Clock::WallTime wall = clock.wallTime();
    const std::int64_t steady = clock.steadyNanoseconds();
    const std::int64_t utcOffset = Clock::toLocal(wall).offsetFromUtc();
    const std::int64_t local = saturatingAdd(wall.seconds, utcOffset);
    std::int64_t base = 0, fromBase = 0;
    if (__builtin_mul_overflow(m_cycles, kCycleSeconds, &base) || __builtin_sub_overflow(local, base, &fromBase)
        || fromBase > kReachSeconds || fromBase < -kReachSeconds) {
        // The nearest cycle puts the reading within 200 years of the base.
        m_cycles = floorDiv(local, kCycleSeconds);
        fromBase = local - m_cycles * kCycleSeconds;
        if (fromBase >= kCycleSeconds / 2) {
            ++m_cycles;
            fromBase -= kCycleSeconds;
        }
    }
    m_offset = saturatingSub(fromBase * kSecond + wall.nanosecond, steady);
}

std::int64_t FaceTime::now() const
{
    return saturatingAdd(Clock::current().steadyNanoseconds(), m_offset);
}

QDate FaceTime::date(std::int64_t localNs) const
{
    return QDate::fromJulianDay(kJulianDayOf1970 + m_cycles * kCycleDays + floorDiv(localNs, kDaySeconds * kSecond));
}

std::int64_t FaceTime::nextMidnight(std::int64_t localNs)
{
    constexpr std::int64_t day = kDaySeconds * kSecond;
    const std::int64_t d = floorDiv(localNs, day);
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

double FaceTime::secondFraction(int nanosecond)
{
    return nanosecond / 1e7 / 17 / 6;
}

std::optional<std::int64_t> FaceTime::nextOffsetChange(const Clock::WallTime &wall)
{
    // Past the years a calendar date can name there is nothing to plan for.
    constexpr std::int64_t kReach = 10'000LL * 366 * kDaySeconds;
    if (wall.seconds > kReach || wall.seconds < -kReach)
        return std::nullopt;
    const QTimeZone zone = SystemTimeZone::current();
    if (!zone.isValid() || !zone.hasTransitions())
        return std::nullopt;
    const QTimeZone::OffsetData next = zone.nextTransition(QDateTime::fromSecsSinceEpoch(wall.seconds, Qt::UTC));
    if (!next.atUtc.isValid())
        return std::nullopt;
    return next.atUtc.toMSecsSinceEpoch();
}
