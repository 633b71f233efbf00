/*
 * Turns four kinds of system change into Qt signals. The constructor connects the direct sources:
 * a timerfd that the kernel cancels when the wall clock is set, logind's sleep signal, a
 * TimeZoneWatcher and the application's screens. When the clock or the sleep source is missing, a
 * coarse timer runs checkClocks(), which compares clock samples and reports just the kind that has
 * no direct source. Screen changes are announced at once through screensChanging and once more,
 * after they settle, through screensChanged. The fire methods emit by hand what the sources
 * report.
 */
#include "platform/SystemEvents.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <limits>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {
const QString kLogindService = QStringLiteral("org.freedesktop.login1");
// Screen changes arrive in bursts (added, moved, resized); one notice per burst.
constexpr int kScreenSettleMs = 250;
} // namespace

SystemEvents::SystemEvents(QObject *parent) : SystemEvents(Options{}, parent) {}

SystemEvents::SystemEvents(const Options &options, QObject *parent) : QObject(parent), m_options(options)
{
    // Calling an empty std::function throws, so a null sampler is replaced before the first sample
    // below.
    if (!m_options.sampler)
        m_options.sampler = &ClockSample::now;

    if (m_options.useTimerFd && armTimerFd()) {
        m_timerFdNotifier = new QSocketNotifier(m_timerFd, QSocketNotifier::Read, this);
        connect(m_timerFdNotifier, &QSocketNotifier::activated, this, &SystemEvents::onTimerFdReadable);
    }
    if (m_options.useLogind)
        connectLogind();
    if (m_options.watchTimeZone) {
        m_timeZone = new TimeZoneWatcher(m_options.timeZone, this);
        connect(m_timeZone, &TimeZoneWatcher::timeZoneChanged, this, &SystemEvents::timeZoneChanged);
    }

    // The jump check is only a stand-in for a missing direct source.
    m_detector.update(m_options.sampler());
    m_checkTimer.setTimerType(Qt::VeryCoarseTimer);
    m_checkTimer.setInterval(m_options.checkIntervalMs);
    connect(&m_checkTimer, &QTimer::timeout, this, &SystemEvents::checkClocks);
    // This must follow the setup of both sources above, because the two tests read what
    // armTimerFd() and connectLogind() left behind. One missing source is enough to keep the timer
    // running.
    if (!watchesClockSetDirectly() || !watchesSleepDirectly())
        m_checkTimer.start();

    m_screenSettle.setSingleShot(true);
    m_screenSettle.setInterval(kScreenSettleMs);
    connect(&m_screenSettle, &QTimer::timeout, this, &SystemEvents::fireScreensChanged);
    if (m_options.watchScreens) {
        // The cast gives null in a program with a plain QCoreApplication, which has no screens to
        // watch.
        if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            const auto settle = [this] { screenChanged(); };
            // A screen added later needs its own geometry connections. Those of a removed screen
            // end with the QScreen object.
            connect(app, &QGuiApplication::screenAdded, this, [this, settle](QScreen *screen) {
                watchScreen(screen);
                settle();
            });
            connect(app, &QGuiApplication::screenRemoved, this, settle);
            connect(app, &QGuiApplication::primaryScreenChanged, this, settle);
            for (QScreen *screen : QGuiApplication::screens())
                watchScreen(screen);
        }
    }
}

SystemEvents::~SystemEvents()
{
    // The notifier is a child and would otherwise outlive this body, still watching a descriptor
    // that is already closed.
    delete m_timerFdNotifier;
    if (m_timerFd >= 0)
        ::close(m_timerFd);
}

SystemEvents &SystemEvents::instance()
{
    // The pointer turns null when the application object destroys the instance, so a later call
    // creates a new one and does not return a dangling reference.
    static QPointer<SystemEvents> instance;
    if (!instance)
        instance = new SystemEvents(QCoreApplication::instance());
    return *instance;
}

void SystemEvents::fireClockWasSet()
{
    emit clockWasSet();
}

void SystemEvents::fireDidWake()
{
    emit didWake();
}

void SystemEvents::fireTimeZoneChanged()
{
    // The cached zone goes first, so that receivers converting times in their slots already get
    // the new one.
    TimeZoneWatcher::dropCachedTimeZone();
    emit timeZoneChanged();
}

void SystemEvents::fireScreensChanged()
{
    emit screensChanged();
}

bool SystemEvents::armTimerFd()
{
    if (m_timerFd < 0) {
        // Cancelling on a clock change works with a realtime clock and an absolute expiry. The
        // descriptor is non-blocking, so a read with nothing pending returns EAGAIN and does not
        // hang the event loop.
        m_timerFd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        if (m_timerFd < 0)
            return false;
    }
    // Armed for the end of time: it never expires, it is only ever cancelled
    // by a setting of the wall clock.
    itimerspec expiry{};
    expiry.it_value.tv_sec = std::numeric_limits<time_t>::max();
    if (::timerfd_settime(m_timerFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &expiry, nullptr) != 0) {
        ::close(m_timerFd);
        // The value -1 is what watchesClockSetDirectly() tests, so a failed arming also hands
        // clock changes over to checkClocks().
        m_timerFd = -1;
        return false;
    }
    return true;
}

void SystemEvents::onTimerFdReadable()
{
    std::uint64_t expirations = 0;
    const ssize_t n = ::read(m_timerFd, &expirations, sizeof expirations);
    if (n < 0 && errno == EAGAIN)
        return;
    // Kept before re-arming, whose system calls may overwrite errno.
    const bool cancelled = n < 0 && errno == ECANCELED;
    if (!armTimerFd()) {
        // Without the kernel notice the jump check takes over.
        delete m_timerFdNotifier;
        m_timerFdNotifier = nullptr;
        m_checkTimer.start();
    }
    if (cancelled)
        fireClockWasSet();
}

void SystemEvents::connectLogind()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected() || !bus.interface())
        return;
    if (!bus.interface()->isServiceRegistered(kLogindService).value())
        return;
    // The SLOT string is matched at run time: renaming onPrepareForSleep or changing its parameter
    // still compiles, but the connection fails and m_logind stays false.
    m_logind = bus.connect(kLogindService, QStringLiteral("/org/freedesktop/login1"),
                           QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                           this, SLOT(onPrepareForSleep(bool)));
}

void SystemEvents::onPrepareForSleep(bool goingToSleep)
{
    // logind sends the signal twice, with true before the sleep and with false after it.
    if (!goingToSleep)
        fireDidWake();
}

void SystemEvents::checkClocks()
{
    const ClockJumpDetector::Jumps jumps = m_detector.update(m_options.sampler());
    // A direct source has already reported its event; never report it twice.
    if (jumps.clockSet && !watchesClockSetDirectly())
        fireClockWasSet();
    if (jumps.slept && !watchesSleepDirectly())
        fireDidWake();
}

void SystemEvents::screenChanged()
{
    // Starting a running timer restarts it, so the wait counts from the last change: changes at 0,
    // 100 and 200 ms give one screensChanged at 450 ms.
    m_screenSettle.start();
    emit screensChanging();
}

void SystemEvents::watchScreen(QScreen *screen)
{
    if (!screen)
        return;
    const auto settle = [this] { screenChanged(); };
    connect(screen, &QScreen::geometryChanged, this, settle);
    connect(screen, &QScreen::availableGeometryChanged, this, settle);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, settle);
}
