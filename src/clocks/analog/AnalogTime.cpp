/*
 * Turns one local time reading into the motion of the hands and the tick ring. fields splits the
 * reading into clock units, the cycle builders derive a start, a duration and end values from
 * them, and angleAt or remainingAt then evaluates that cycle at a later reading. All functions are
 * pure, so a cycle stays valid until its end and is then built anew from a fresh reading.
 */
#include "clocks/analog/AnalogTime.h"

#include "clocks/face/FaceTime.h"

#include <algorithm>
#include <cmath>

namespace AnalogTime {

namespace {

std::int64_t floorMod(std::int64_t a, std::int64_t b)
{
    // The % operator keeps the sign of a, so a reading before the origin is lifted into 0 to b -
    // 1: -1 becomes the last nanosecond of the day. b must be positive.
    const std::int64_t m = a % b;
    return m < 0 ? m + b : m;
}

std::int64_t secondsToNs(double s)
{
    return std::int64_t(std::llround(s * double(kSecond)));
}

// How far `ns` is through a cycle, 0 to 1, also when it lies further from
// the start than 64 bits can subtract.
double progress(std::int64_t ns, std::int64_t startNs, std::int64_t durationNs)
{
    std::int64_t elapsed = 0;
    // An overflowing difference still tells the side: far before the start is 0, far after it is
    // 1.
    if (__builtin_sub_overflow(ns, startNs, &elapsed))
        return ns < startNs ? 0.0 : 1.0;
    // A cycle without length counts as finished, which also avoids dividing by zero.
    return durationNs > 0 ? std::clamp(double(elapsed) / double(durationNs), 0.0, 1.0) : 1.0;
}

double bezier(double a, double b, double t)
{
    // One coordinate of a cubic from 0 to 1 with controls a and b.
    const double mt = 1 - t;
    return 3 * mt * mt * t * a + 3 * mt * t * t * b + t * t * t;
}

} // namespace

Fields fields(std::int64_t localNs)
{
    const std::int64_t ofDay = floorMod(localNs, 86400 * kSecond);
    Fields f;
    f.nanosecond = int(ofDay % kSecond);
    const std::int64_t secs = ofDay / kSecond;
    f.second = int(secs % 60);
    f.minute = int((secs / 60) % 60);
    f.hour = int(secs / 3600);
    return f;
}

double secondFraction(int nanosecond)
{
    return FaceTime::secondFraction(nanosecond);
}

double easeInEaseOut(double u)
{
    if (u <= 0)
        return 0;
    if (u >= 1)
        return 1;
    // x(t) is monotonic on [0, 1]; bisection is exact enough and cannot diverge.
    double lo = 0, hi = 1, t = u;
    // Each pass halves the interval for the curve parameter whose x equals u; the return then
    // takes y at that parameter. The curve is symmetric, so u = 0.5 gives 0.5.
    for (int i = 0; i < 40; ++i) {
        t = (lo + hi) / 2;
        if (bezier(0.42, 0.58, t) < u)
            lo = t;
        else
            hi = t;
    }
    return bezier(0, 1, (lo + hi) / 2);
}

double HandCycle::angleAt(std::int64_t ns) const
{
    const double u = progress(ns, startNs, durationNs);
    if (kind == Sweep)
        return values[0] + (values[1] - values[0]) * u;
    static constexpr double keyTimes[4] = {0, 0.65, 0.95, 1};
    // Easing is applied to the whole cycle first, and the key times are compared with the eased
    // value, not with elapsed time. An eased 0.8 lies halfway between 0.65 and 0.95, so the angle
    // is midway between values[1] and values[2].
    const double e = easeInEaseOut(u);
    for (int i = 1; i < 4; ++i) {
        if (e <= keyTimes[i]) {
            const double f = (e - keyTimes[i - 1]) / (keyTimes[i] - keyTimes[i - 1]);
            return values[i - 1] + (values[i] - values[i - 1]) * f;
        }
    }
    return values[3];
}

double HandCycle::sweepRate() const
{
    if (kind != Sweep || durationNs <= 0)
        return 0;
    return std::abs(values[1] - values[0]) / durationSeconds();
}

HandCycle hoursCycle(std::int64_t localNs)
{
    const Fields f = fields(localNs);
    HandCycle c;
    c.startNs = localNs;
    // Between 1 and 43200 seconds. At 3:30:20 it is 30580 s, and the hand starts at -(90 + 15) =
    // -105 degrees.
    c.durationNs = std::int64_t(43200 - 3600 * (f.hour % 12) - 60 * f.minute - f.second) * kSecond;
    // The seconds are not counted at the start; the turn makes up for them.
    c.values[0] = -(30.0 * (f.hour % 12) + 0.5 * f.minute);
    c.values[1] = -360;
    return c;
}

HandCycle minutesCycle(std::int64_t localNs)
{
    const Fields f = fields(localNs);
    HandCycle c;
    c.startNs = localNs;
    const int remaining = 3600 - 60 * f.minute - f.second;
    c.durationNs = std::int64_t(remaining) * kSecond;
    // A tenth of a degree per second left: at a quarter past, 2700 s remain and the angle is 270 -
    // 360 = -90.
    c.values[0] = 0.1 * remaining - 360;
    c.values[1] = -360;
    return c;
}

HandCycle secondsSweepCycle(std::int64_t localNs)
{
    const Fields f = fields(localNs);
    const double w = f.second + secondFraction(f.nanosecond);
    HandCycle c;
    c.startNs = localNs;
    c.durationNs = secondsToNs(60 - w);
    // Dividing by 1e7 and 17 equals 6 degrees times ns / 1.02e9, the same fraction as in w. At 30
    // s and 510,000,000 ns the hand starts at -183 and has 29.5 s left, so it sweeps 6 degrees per
    // second.
    c.values[0] = 0 - (f.nanosecond / 1e7 / 17 + 6.0 * f.second);
    c.values[1] = -360;
    return c;
}

HandCycle secondsTickCycle(std::int64_t localNs)
{
    const Fields f = fields(localNs);
    const double t = f.second + secondFraction(f.nanosecond);
    const double whole = -6.0 * f.second;
    const double now = 0 - (f.nanosecond / 1e7 / 17 + 6.0 * f.second);
    HandCycle c;
    c.kind = HandCycle::Tick;
    c.startNs = localNs;
    c.durationNs = secondsToNs((f.second + 1) - t);
    // The hand goes from the current mark to its sweep position, 7 degrees beyond that, then back
    // to the next mark. Started exactly on second 30 the keys are -180, -180, -187 and -186: a
    // rest, an overshoot of one degree and a settling.
    c.values[0] = whole;
    c.values[1] = now;
    c.values[2] = now - 7;
    c.values[3] = whole - 6;
    return c;
}

double RingCycle::remainingAt(std::int64_t ns) const
{
    // Without progress the ring stays full, whatever the reading.
    if (mode == RingMode::None)
        return 1;
    const double u = progress(ns, startNs, durationNs);
    return remainingAtStart * (1 - u);
}

RingCycle ringCycle(RingMode mode, std::int64_t localNs)
{
    const Fields f = fields(localNs);
    RingCycle c;
    c.mode = mode;
    c.startNs = localNs;
    switch (mode) {
    case RingMode::Minute: {
        // Uses the same fraction as the seconds hand; at second 15 sharp the ring starts at 0.75
        // with 45 s to run.
        const double t = f.second + secondFraction(f.nanosecond);
        c.durationNs = secondsToNs(60 - t);
        c.remainingAtStart = 1 - t / 60;
        break;
    }
    case RingMode::Hour: {
        const int d = 3600 - 60 * f.minute - f.second;
        c.durationNs = std::int64_t(d) * kSecond;
        c.remainingAtStart = d / 3600.0;
        break;
    }
    case RingMode::TwelveHours: {
        const int d = 43200 - 3600 * (f.hour % 12) - 60 * f.minute - f.second;
        c.durationNs = std::int64_t(d) * kSecond;
        c.remainingAtStart = d / 43200.0;
        break;
    }
    // The duration stays 0, so endNs equals startNs in this mode.
    case RingMode::None:
        break;
    }
    return c;
}

RingMode ringModeFromCode(int code)
{
    return (code >= 0 && code <= 3) ? RingMode(code) : RingMode::None;
}

} // namespace AnalogTime
