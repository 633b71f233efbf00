#include "platform/ClockJumpDetector.h"

#include <ctime>

namespace {
std::int64_t read(clockid_t id)
{
    timespec ts{};
    clock_gettime(id, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}
} // namespace

ClockSample ClockSample::now()
{
    return {read(CLOCK_REALTIME), read(CLOCK_MONOTONIC), read(CLOCK_BOOTTIME)};
}

ClockJumpDetector::Jumps ClockJumpDetector::update(const ClockSample &sample)
{
    Jumps jumps;
    if (m_last) {
        // Wall against boot time excludes sleep; boot against monotonic is sleep alone.
        const std::int64_t setShift =
            (sample.wallNs - sample.boottimeNs) - (m_last->wallNs - m_last->boottimeNs);
        const std::int64_t sleptFor =
            (sample.boottimeNs - sample.monotonicNs) - (m_last->boottimeNs - m_last->monotonicNs);
        jumps.clockSet = setShift > m_threshold || setShift < -m_threshold;
        jumps.slept = sleptFor > m_threshold;
    }
    m_last = sample;
    return jumps;
}
