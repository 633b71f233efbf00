/*
 * Stands in for the timers and players a RingingAlarm asks its factories for, so a test can run a
 * ringing through time without waiting. Building a RingClock or a FakePlayers installs its
 * factory, and destroying it installs an empty one. Timers and players share the clock's
 * millisecond count: advance() moves it and runs the timer actions, while players work out their
 * position from it on request. The clock has to outlive both, since they keep a plain pointer to
 * it.
 */
#pragma once

// A ringing on a clock that moves only when told: timers, players and the
// system output are fakes that record what happened.

#include "alarms/ringing/RingingAlarm.h"

#include <QFileInfo>
#include <QList>
#include <QString>

#include <algorithm>
#include <memory>

class RingClock
{
public:
    class Timer final : public RingingAlarm::Timer
    {
    public:
        explicit Timer(RingClock *clock) : m_clock(clock) { clock->m_timers.append(this); }
        ~Timer() override { m_clock->m_timers.removeOne(this); }
        void start(int msec, bool repeating, std::function<void()> action) override
        {
            m_interval = msec;
            m_repeating = repeating;
            m_action = std::move(action);
            // Counted from the clock's present time, so a timer started inside another's action is
            // due relative to that firing, and can still fire within the same advance().
            m_due = m_clock->m_now + msec;
            m_active = true;
        }
        void stop() override { m_active = false; }
        bool isActive() const override { return m_active; }

    private:
        friend class RingClock;
        RingClock *m_clock;
        std::function<void()> m_action;
        qint64 m_due = 0;
        int m_interval = 0;
        bool m_repeating = false;
        bool m_active = false;
    };

    RingClock()
    {
        RingingAlarm::setTimerFactory([this] { return std::make_unique<Timer>(this); });
    }
    ~RingClock() { RingingAlarm::setTimerFactory({}); }
    RingClock(const RingClock &) = delete;
    RingClock &operator=(const RingClock &) = delete;

    qint64 now() const { return m_now; }

    // Fires every timer that falls due, in time order, up to now + msec.
    void advance(qint64 msec)
    {
        // With a repeating 400 ms timer started at 0, advance(1000) fires at 400 and 800, leaves
        // it due at 1200 and ends with the clock at 1000.
        const qint64 target = m_now + msec;
        for (;;) {
            Timer *next = nullptr;
            // The search starts afresh after each firing because an action may start, stop, create
            // or destroy timers. On equal due times the strict comparison keeps the timer created
            // first.
            for (Timer *t : std::as_const(m_timers))
                if (t->m_active && t->m_due <= target && (!next || t->m_due < next->m_due))
                    next = t;
            if (!next)
                break;
            m_now = next->m_due;
            // The timer's state is settled before its action runs, so a start() or stop() made by
            // the action has the last word. The minimum step of 1 ms keeps a zero interval from
            // being due forever.
            if (next->m_repeating)
                next->m_due += std::max(1, next->m_interval);
            else
                next->m_active = false;
            // A copy, because the action may restart or destroy its own timer and so replace the
            // function while it runs.
            auto action = next->m_action;
            action();
        }
        m_now = target;
    }

private:
    qint64 m_now = 0;
    QList<Timer *> m_timers;
};

// A sound that plays nothing; its position follows the fake clock.
class FakePlayer final : public RingingAlarm::Player
{
public:
    explicit FakePlayer(const RingClock *clock, double duration) : m_clock(clock), m_duration(duration) {}

    bool load(const QString &path) override
    {
        path_ = path;
        return QFileInfo(path).isFile();
    }
    void play() override
    {
        // A second play() must not reset the start time, which would lose the time already played,
        // nor count as another play.
        if (m_playing)
            return;
        m_playing = true;
        m_startedAt = m_clock->now();
        ++plays;
    }
    void stop() override
    {
        // Read while still playing, as position() adds the elapsed time only then; a later play()
        // resumes from here.
        m_base = position();
        m_playing = false;
    }
    bool isPlaying() const override { return m_playing; }
    void setLooping(bool looping) override { m_looping = looping; }
    void setPosition(double seconds) override
    {
        m_base = seconds;
        m_startedAt = m_clock->now();
    }
    double position() const override
    {
        // Looping with a duration of 30, a sound started from 0 reads 5 after 65 seconds: 65, 35,
        // 5. Without looping the position runs on past the duration.
        double p = m_base + (m_playing ? double(m_clock->now() - m_startedAt) / 1000.0 : 0.0);
        if (m_looping && m_duration > 0)
            while (p >= m_duration)
                p -= m_duration;
        return p;
    }
    double duration() const override { return m_duration; }
    void setVolume(double volume) override { m_volume = volume; }
    double volume() const override { return m_volume; }
    // Fails as its source would, with the source's reason.
    void fail(const QString &why = QString())
    {
        // Stored before the callback, so that didFail can already read it through failure().
        m_failure = why;
        m_playing = false;
        if (didFail)
            didFail();
    }
    // A player that never falls silent beeps in place of its sound.
    void turnToBeep(const QString &why)
    {
        if (didTurnToBeep)
            didTurnToBeep(why);
    }
    QString failure() const override { return m_failure; }

    QString path_;
    int plays = 0;

private:
    const RingClock *m_clock;
    double m_duration;
    double m_base = 0;
    qint64 m_startedAt = 0;
    double m_volume = 1.0;
    bool m_playing = false;
    bool m_looping = false;
    QString m_failure;
};

// Installs FakePlayers and keeps every one made.
class FakePlayers
{
public:
    explicit FakePlayers(const RingClock &clock, double duration = 30)
    {
        RingingAlarm::setPlayerFactory([this, &clock, duration]() -> std::unique_ptr<RingingAlarm::Player> {
            auto p = std::make_unique<FakePlayer>(&clock, duration);
            made.append(p.get());
            return p;
        });
    }
    ~FakePlayers() { RingingAlarm::setPlayerFactory({}); }
    FakePlayers(const FakePlayers &) = delete;
    FakePlayers &operator=(const FakePlayers &) = delete;

    // Players live as long as their ringing keeps them: read the last only.
    FakePlayer *last() const { return made.isEmpty() ? nullptr : made.last(); }

    QList<FakePlayer *> made;
};
