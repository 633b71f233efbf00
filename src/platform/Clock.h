#pragma once

#include <QDateTime>

#include <chrono>
#include <cstdint>

// Source of wall time and steady time. The program uses the system clock;
// tests install a FakeClock through setCurrent(). A wall reading keeps its
// seconds and its nanoseconds apart, so every year reads right.
class Clock
{
public:
    // Whole seconds since the Unix epoch (UTC), rounded down, and the
    // nanoseconds past them (0 to 999 999 999).
    struct WallTime
    {
        std::int64_t seconds = 0;
        std::int32_t nanosecond = 0;

        friend bool operator==(const WallTime &, const WallTime &) = default;
    };

    virtual ~Clock() = default;

    virtual WallTime wallTime() const = 0;
    // Monotonic time in nanoseconds, unaffected by clock changes.
    virtual std::int64_t steadyNanoseconds() const = 0;

    // The wall reading as nanoseconds since the epoch. 64 bits hold only the
    // years 1678 to 2261; a reading outside holds at the nearest end, so
    // anything shown or counted in days reads wallTime() instead.
    std::int64_t wallNanoseconds() const;

    // Local date-time of one wall reading (millisecond precision) and its
    // nanosecond-of-second part, taken from the same reading.
    QDateTime nowLocal() const;
    static QDateTime toLocal(const WallTime &wall);
    static QDateTime toLocal(std::int64_t wallNs);
    static int nanosecondOfSecond(std::int64_t wallNs);
    static WallTime fromNanoseconds(std::int64_t wallNs);

    static Clock &current();
    // Installs a clock (not owned); nullptr restores the system clock.
    static void setCurrent(Clock *clock);
};

class SystemClock final : public Clock
{
public:
    WallTime wallTime() const override;
    std::int64_t steadyNanoseconds() const override;
};

// A clock that only moves when told to.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(std::int64_t wallNs = 0) : m_wall(fromNanoseconds(wallNs)) {}
    explicit FakeClock(const QDateTime &when, int nanoseconds = 0);

    WallTime wallTime() const override { return m_wall; }
    std::int64_t steadyNanoseconds() const override { return m_steady; }

    void setWall(const QDateTime &when, int nanoseconds = 0);
    void setWallNanoseconds(std::int64_t ns) { m_wall = fromNanoseconds(ns); }
    void setWallTime(const WallTime &wall);
    // Moves both clocks forward.
    void advance(std::chrono::nanoseconds d);

private:
    WallTime m_wall;
    std::int64_t m_steady = 0;
};
