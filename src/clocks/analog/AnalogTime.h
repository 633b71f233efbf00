#pragma once

#include <cstdint>
#include <limits>

// The face's time maths. Every moving part is a function of one local time
// reading from FaceTime: nanoseconds counted from a local midnight. Angles
// are degrees, negative clockwise from 12 o'clock. Any 64-bit reading is
// safe: cycles that would end past the range end at its last nanosecond.
namespace AnalogTime {

constexpr std::int64_t kSecond = 1'000'000'000;

struct Fields
{
    int hour = 0, minute = 0, second = 0, nanosecond = 0;
};
Fields fields(std::int64_t localNs);

// startNs + durationNs, held at the last nanosecond of the range.
inline std::int64_t cycleEnd(std::int64_t startNs, std::int64_t durationNs)
{
    std::int64_t end = 0;
    return __builtin_add_overflow(startNs, durationNs, &end) ? std::numeric_limits<std::int64_t>::max() : end;
}

// The fraction of a second the face uses everywhere: the nanoseconds over
// 1.02e9, so the seconds hand and the ring's minute progress stay in step.
double secondFraction(int nanosecond);

// The ease-in-ease-out timing curve (control points 0.42,0 and 0.58,1).
double easeInEaseOut(double u);

// One turn of a hand from its start until the end of its cycle.
struct HandCycle
{
    enum Kind { Sweep, Tick };
    Kind kind = Sweep;
    std::int64_t startNs = 0;
    std::int64_t durationNs = 0;
    // Sweep: from values[0] evenly to values[1]. Tick: keyframes at 0, .65, .95, 1
    // of the eased time.
    double values[4] = {0, 0, 0, 0};

    std::int64_t endNs() const { return cycleEnd(startNs, durationNs); }
    double durationSeconds() const { return double(durationNs) / kSecond; }
    double startAngle() const { return values[0]; }
    double angleAt(std::int64_t ns) const;
    // Degrees per second of an even sweep; 0 for a tick.
    double sweepRate() const;
};

HandCycle hoursCycle(std::int64_t localNs);
HandCycle minutesCycle(std::int64_t localNs);
HandCycle secondsSweepCycle(std::int64_t localNs);
HandCycle secondsTickCycle(std::int64_t localNs);

// Progress of the tick ring: the share of the ring still to come, running
// from `remainingAtStart` down to 0 over the cycle.
enum class RingMode { Minute = 0, Hour = 1, TwelveHours = 2, None = 3 };
struct RingCycle
{
    RingMode mode = RingMode::None;
    std::int64_t startNs = 0;
    std::int64_t durationNs = 0;
    double remainingAtStart = 1;

    std::int64_t endNs() const { return cycleEnd(startNs, durationNs); }
    double remainingAt(std::int64_t ns) const;
    double durationSeconds() const { return double(durationNs) / kSecond; }
};
RingCycle ringCycle(RingMode mode, std::int64_t localNs);
// Stored codes outside 0..3 show no progress.
RingMode ringModeFromCode(int code);

} // namespace AnalogTime
