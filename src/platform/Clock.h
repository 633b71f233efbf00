#pragma once

#include <QDateTime>

#include <chrono>
#include <cstdint>

// Source of wall time and steady time. The program uses the system clock;
// tests install a FakeClock through setCurrent().
class Clock
{
public:
    virtual ~Clock() = default;

    // Wall time as nanoseconds since the Unix epoch (UTC).
    virtual std::int64_t wallNanoseconds() const = 0;
    // Monotonic time in nanoseconds, unaffected by clock changes.
    virtual std::int64_t steadyNanoseconds() const = 0;

    // Local date-time of one wall reading (millisecond precision) and its
    // nanosecond-of-second part, taken from the same reading.
    QDateTime nowLocal() const;
    static QDateTime toLocal(std::int64_t wallNs);
    static int nanosecondOfSecond(std::int64_t wallNs);

    static Clock &current();
    // Installs a clock (not owned); nullptr restores the system clock.
    static void setCurrent(Clock *clock);
};

class SystemClock final : public Clock
{
public:
    std::int64_t wallNanoseconds() const override;
    std::int64_t steadyNanoseconds() const override;
};

// A clock that only moves when told to.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(std::int64_t wallNs = 0) : m_wall(wallNs) {}
    explicit FakeClock(const QDateTime &when, int nanoseconds = 0);

    std::int64_t wallNanoseconds() const override { return m_wall; }
    std::int64_t steadyNanoseconds() const override { return m_steady; }

    void setWall(const QDateTime &when, int nanoseconds = 0);
    void setWallNanoseconds(std::int64_t ns) { m_wall = ns; }
    // Moves both clocks forward.
    void advance(std::chrono::nanoseconds d)
    {
        m_wall += d.count();
        m_steady += d.count();
    }

private:
    std::int64_t m_wall = 0;
    std::int64_t m_steady = 0;
};
