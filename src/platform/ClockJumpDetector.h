#pragma once

#include <cstdint>
#include <optional>

// One reading of the three kernel clocks. The wall clock may be set to any
// year, beyond what 64 bits of nanoseconds hold, so it is kept in 128 bits;
// the other two count from boot.
struct ClockSample
{
    __extension__ using WallNanoseconds = __int128;

    WallNanoseconds wallNs = 0;   // CLOCK_REALTIME: follows every clock setting
    std::int64_t monotonicNs = 0; // CLOCK_MONOTONIC: stands still while asleep
    std::int64_t boottimeNs = 0;  // CLOCK_BOOTTIME: monotonic plus time asleep

    static ClockSample now();
};

// Tells a setting of the wall clock and a sleep of the machine apart by how
// the offsets between the clocks moved since the previous sample. Offsets do
// not drift with the sampling rate, so samples may be far apart and late.
class ClockJumpDetector
{
public:
    struct Jumps
    {
        bool clockSet = false;
        bool slept = false;
    };
    // Above anything clock slewing produces between two samples.
    static constexpr std::int64_t defaultThresholdNs = 2'000'000'000;

    explicit ClockJumpDetector(std::int64_t thresholdNs = defaultThresholdNs) : m_threshold(thresholdNs) {}

    // The first sample only sets the baseline.
    Jumps update(const ClockSample &sample);

private:
    std::int64_t m_threshold;
    std::optional<ClockSample> m_last;
};
