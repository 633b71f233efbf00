#pragma once

#include <cstdint>

// Local time for per-frame use without a time-zone lookup per frame: the
// steady clock plus an offset taken from one wall reading. The offset is
// refreshed when the clock is set, after a wake and at each cycle start.
class FaceTime
{
public:
    FaceTime() { refresh(); }

    void refresh();
    std::int64_t now() const;
    // Next local midnight after `localNs`, in the same local nanoseconds.
    static std::int64_t nextMidnight(std::int64_t localNs);
    // Turns a local time into a steady-clock delay from now, in milliseconds.
    std::int64_t millisecondsUntil(std::int64_t localNs) const;

private:
    std::int64_t m_offset = 0;
};
