#include "platform/ClockJumpDetector.h"

#include <ctime>

namespace {
ClockSample::WallNanoseconds read(clockid_t id)
{
    timespec ts{};
    clock_gettime(id, &ts);
    return ClockSample::WallNanoseconds(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}
} // namespace

ClockSample ClockSample::now()
{
    return {read(CLOCK_REALTIME), std::int64_t(read(CLOCK_MONOTONIC)), std::int64_t(read(CLOCK_BOOTTIME))};
}

ClockJumpDetector::Jumps ClockJumpDetector::update(const ClockSample &sample)
{
    Jumps jumps;
    if (m_last) {
        // Wall against boot time excludes sleep; boot against monotonic is sleep alone.
        // In 128 bits: any two wall readings and their difference fit.
        using Wide = ClockSample::WallNanoseconds;
        const Wide setShift = (sample.wallNs - sample.boottimeNs) - (m_last->wallNs - m_last->boottimeNs);
        const Wide sleptFor = (Wide(sample.boottimeNs) - sample.monotonicNs) - (Wide(m_last->boottimeNs) - m_last->monotonicNs);
        jumps.clockSet = setShift > m_threshold || setShift < -m_threshold;
        jumps.slept = sleptFor > m_threshold;
    }
    m_last = sample;
    return jumps;
}
