#pragma once

#include "platform/ClockJumpDetector.h"
#include "platform/TimeZoneWatcher.h"

#include <QObject>
#include <QTimer>

#include <functional>

class QScreen;
class QSocketNotifier;

// The system events the program reacts to, from one source: the wall clock
// was set, the machine woke from sleep, the system time zone changed, the
// screens changed. Tests fire them directly.
class SystemEvents : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        // Kernel notice of clock settings (timerfd cancelled on set).
        bool useTimerFd = true;
        // logind's PrepareForSleep on the system bus.
        bool useLogind = true;
        bool watchScreens = true;
        bool watchTimeZone = true;
        TimeZoneWatcher::Options timeZone;
        // Clock readings of the fallback jump check; tests inject their own.
        std::function<ClockSample()> sampler = &ClockSample::now;
        int checkIntervalMs = 30'000;
    };

    explicit SystemEvents(QObject *parent = nullptr);
    explicit SystemEvents(const Options &options, QObject *parent = nullptr);
    ~SystemEvents() override;

    // The program's instance, owned by the application object.
    static SystemEvents &instance();

    void fireClockWasSet();
    void fireDidWake();
    // Drops the zone the C library keeps, then reports.
    void fireTimeZoneChanged();
    void fireScreensChanged();

    // Compares the clocks with the previous check and reports what the
    // direct sources cannot; run by a coarse timer only while needed.
    void checkClocks();

    bool watchesClockSetDirectly() const { return m_timerFd >= 0; }
    bool watchesSleepDirectly() const { return m_logind; }
    bool runsJumpCheck() const { return m_checkTimer.isActive(); }
    // Null when the zone is not watched.
    TimeZoneWatcher *timeZoneWatcher() const { return m_timeZone; }

signals:
    void clockWasSet();
    void didWake();
    void timeZoneChanged();
    void screensChanged();
    // At once on each change of a burst, before the one notice above: what
    // moves a window meanwhile moves it because the screens changed.
    void screensChanging();

private slots:
    void onPrepareForSleep(bool goingToSleep);

private:
    bool armTimerFd();
    void onTimerFdReadable();
    void connectLogind();
    void watchScreen(QScreen *screen);
    void screenChanged();

    Options m_options;
    int m_timerFd = -1;
    QSocketNotifier *m_timerFdNotifier = nullptr;
    bool m_logind = false;
    TimeZoneWatcher *m_timeZone = nullptr;
    ClockJumpDetector m_detector;
    QTimer m_checkTimer;
    QTimer m_screenSettle;
};
