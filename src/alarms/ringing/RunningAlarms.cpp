#include "alarms/ringing/RunningAlarms.h"

#include "alarms/ringing/RingingAlarm.h"
#include "platform/AudioEngine.h"
#include "platform/SystemVolumeManager.h"
#include "ui/windows/UnaskedWindows.h"
#include "ui/windows/UrgentWindows.h"

#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <optional>
#include <utility>

namespace {

struct Entry
{
    QPointer<RingingAlarm> ringing;
    QPointer<QWidget> window;
};

QList<Entry> &entries()
{
    static QList<Entry> list;
    return list;
}

// Alarms due that wait for their turn to ring, oldest first.
struct Waiting
{
    QList<AlarmObject> alarms;
    // The last one rung, and since when.
    QPointer<RingingAlarm> last;
    QElapsedTimer sinceLast;
    bool turnAsked = false;
    bool shutDown = false;
};

// How long the next alarm waits for the sound of the one before while
// nothing is heard yet.
constexpr qint64 soundStartLimitMs = 1500;

Waiting &waiting()
{
    static Waiting w;
    return w;
}

RunningAlarms::WindowFactory &windowFactory()
{
    static RunningAlarms::WindowFactory f;
    return f;
}

// The output's volume belongs to the sound server: it is raised and given
// back on a thread of its own, so a server that is frozen holds no button
// and no quit. Only the latest wish counts, and a wish the server did not
// answer is tried again, every second, until it does: an alarm that starts
// while the server stalls is raised once it answers, and the user's volume
// comes back however long it took. Never destroyed: a thread held by a
// frozen server may still use it at exit.
class OutputKeeper
{
public:
    static OutputKeeper &instance()
    {
        static auto *keeper = new OutputKeeper;
        return *keeper;
    }
    void want(bool sounding)
    {
        const std::lock_guard lock(m_mutex);
        // The same wish is met already, or being met.
        if (sounding == m_wanted)
            return;
        m_wanted = sounding;
        m_settled = false;
        m_wake.notify_all();
    }
    // Waits, at most `most`, for the output to stand as last wished, trying
    // again without the pause between (at a quit).
    void settle(std::chrono::milliseconds most)
    {
        std::unique_lock lock(m_mutex);
        m_hurried = true;
        m_wake.notify_all();
        m_wake.wait_for(lock, most, [this] { return m_settled && !m_busy; });
        m_hurried = false;
    }

private:
    static constexpr std::chrono::milliseconds retryPause{1000};
    static constexpr std::chrono::milliseconds hurriedPause{50};

    OutputKeeper()
    {
        std::thread([this] { run(); }).detach();
    }
    void run()
    {
        SystemVolumeManager::Holding output(RunningAlarms::minimumOutputVolume);
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return !m_settled; });
            const bool wanted = m_wanted;
            m_busy = true;
            lock.unlock();
            const bool done = output.settle(wanted);
            lock.lock();
            m_busy = false;
            if (m_wanted == wanted)
                m_settled = done;
            m_wake.notify_all();
            if (!m_settled && m_wanted == wanted) {
                if (!m_failedBefore)
                    qWarning() << "The sound server did not answer; the output's volume is tried again";
                m_failedBefore = true;
                // A quit cuts the pause short.
                const bool hurried = m_hurried;
                m_wake.wait_for(lock, hurried ? hurriedPause : retryPause,
                                [this, wanted, hurried] { return m_wanted != wanted || m_hurried != hurried; });
            } else if (m_settled) {
                m_failedBefore = false;
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_wanted = false;
    bool m_settled = true;
    bool m_busy = false;
    bool m_hurried = false;
    bool m_failedBefore = false;
};

// The same for tests' outputs, which answer at once and are looked at at
// once: settled on the caller's thread whenever the wish changes or was not
// met.
struct DirectOutput
{
    SystemVolumeManager::Holding holding{RunningAlarms::minimumOutputVolume};
    bool wanted = false;
    bool settled = true;

    void want(bool sounding)
    {
        if (sounding == wanted && settled)
            return;
        wanted = sounding;
        settled = holding.settle(sounding);
    }
};

DirectOutput &directOutput()
{
    static DirectOutput output;
    return output;
}

// Audible while anything sounds; the user's volume, balance and mute come
// back when the last sound ends (stop, snooze or close), not only when the
// windows go. The output is raised once per stretch of sounding, however
// many alarms join: a user who turns it down meanwhile is obeyed.
void updateOutput()
{
    bool sounding = false;
    for (const Entry &e : std::as_const(entries()))
        sounding = sounding || (e.ringing && e.ringing->isSounding());
    if (RingingAlarm::usesTestPlayers())
        directOutput().want(sounding);
    else
        OutputKeeper::instance().want(sounding);
}

void repositionRunningAlarmWindows()
{
    const QList<Entry> &list = entries();
    if (list.size() < 2)
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    for (int i = 0; i < list.size(); ++i) {
        if (QWidget *window = list[i].window)
            window->move(RunningAlarms::placeFor(i, screen->geometry(), screen->availableGeometry(),
                                                 window->frameGeometry().size())
                             .topLeft());
    }
}

void forget(const Entry &e)
{
    if (e.ringing) {
        e.ringing->disconnect();
        e.ringing->stopAlarm();
        e.ringing->deleteLater();
    }
    if (e.window) {
        e.window->hide();
        e.window->deleteLater();
    }
}

// Whatever pop-up is open (a menu, a popover, an open list, one opened from
// another) closes, as a menu does when another window comes: while it is
// open it holds the pointer and the keys, and a ringing window that takes
// the keyboard from the program must be seen and take it at once. One that
// refuses to close is hidden.
void closePopups()
{
    for (int left = 64; left > 0; --left) {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        popup->close();
        if (QApplication::activePopupWidget() == popup)
            popup->hide();
    }
}

bool anythingHeard()
{
    return std::any_of(entries().cbegin(), entries().cend(),
                       [](const Entry &e) { return e.ringing && e.ringing->isSoundHeard(); });
}

void ringNext()
{
    Waiting &w = waiting();
    w.turnAsked = false;
    if (w.alarms.isEmpty() || w.shutDown)
        return;
    // Until some alarm is heard, the next one waits a while for the sound of
    // the one before: its window would hold up the event loop, and a sound
    // is decoded and opened over many turns of it. Two hundred windows made
    // first leave the first sound silent for seconds.
    if (w.last && w.last->isSoundPlaying() && !anythingHeard() && w.sinceLast.elapsed() < soundStartLimitMs) {
        w.turnAsked = true;
        QTimer::singleShot(10, qApp, &ringNext);
        return;
    }
    RunningAlarms::ring(w.alarms.takeFirst());
    w.last = RunningAlarms::running().value(RunningAlarms::running().size() - 1);
    w.sinceLast.start();
    w.turnAsked = !w.alarms.isEmpty() && !w.shutDown;
    // A posted call: the events that came meanwhile (input, a quit, a sound
    // that got ready) are served before it.
    if (w.turnAsked)
        QTimer::singleShot(0, qApp, &ringNext);
}

} // namespace

void RunningAlarms::setWindowFactory(WindowFactory factory)
{
    windowFactory() = std::move(factory);
}

void RunningAlarms::ring(const AlarmObject &alarm)
{
    if (waiting().shutDown)
        return;
    qInfo().noquote() << "Alarm" << alarm.name << "rings at" << alarm.alarmDate.toString(Qt::ISODate);
    auto *ringing = new RingingAlarm(alarm);
    QWidget *window = windowFactory() ? windowFactory()(ringing) : nullptr;
    entries().append({ringing, window});
    QObject::connect(ringing, &RingingAlarm::soundingChanged, ringing, [] { updateOutput(); });
    ringing->runAlarm();
    updateOutput();
    if (window) {
        // Seen and reached above a break's screen too.
        UrgentWindows::add(window);
        present(window);
    }
    repositionRunningAlarmWindows();
}

void RunningAlarms::ringSoon(const AlarmObject &alarm)
{
    Waiting &w = waiting();
    if (w.shutDown)
        return;
    w.alarms.append(alarm);
    if (!std::exchange(w.turnAsked, true))
        QTimer::singleShot(0, qApp, &ringNext);
}

int RunningAlarms::waitingCount()
{
    return int(waiting().alarms.size());
}

void RunningAlarms::present(QWidget *window)
{
    // Asked before the pop-ups close: an open one is the program's keyboard.
    const bool withKeyboard = UnaskedWindows::programHasKeyboard();
    if (withKeyboard)
        closePopups();
    UnaskedWindows::present(window, withKeyboard);
}

void RunningAlarms::stopRinging(const QString &uuid)
{
    waiting().alarms.removeIf([&uuid](const AlarmObject &a) { return a.uuid == uuid; });
    QList<Entry> &list = entries();
    for (qsizetype i = 0; i < list.size();) {
        const Entry e = list[i];
        if (!e.ringing || e.ringing->uuid() == uuid) {
            list.removeAt(i);
            forget(e);
        } else {
            ++i;
        }
    }
    updateOutput();
}

void RunningAlarms::stopAll()
{
    waiting().alarms.clear();
    waiting().last = nullptr;
    const QList<Entry> list = std::exchange(entries(), {});
    for (const Entry &e : list)
        forget(e);
    updateOutput();
}

void RunningAlarms::shutDown()
{
    Waiting &w = waiting();
    w.shutDown = true;
    w.alarms.clear();
    // The sound ends first, in bounded time whatever the server does; the
    // players let go of voices the engine no longer holds.
    if (!RingingAlarm::usesTestPlayers())
        AudioEngine::instance().shutDown();
    const QList<Entry> list = std::exchange(entries(), {});
    for (const Entry &e : list) {
        if (e.ringing) {
            e.ringing->disconnect();
            e.ringing->stopAlarm();
            delete e.ringing.data();
        }
        delete e.window.data();
    }
    updateOutput();
    // The user's volume back before the program goes. A server that does
    // not answer is tried again for a while, as long as one attempt on a
    // frozen server may take and a little more, then the quit goes on: it
    // must not hang on the server.
    if (!RingingAlarm::usesTestPlayers())
        OutputKeeper::instance().settle(RunningAlarms::outputGiveBackAtQuit);
}

QList<RingingAlarm *> RunningAlarms::running()
{
    QList<RingingAlarm *> list;
    for (const Entry &e : std::as_const(entries()))
        if (e.ringing)
            list << e.ringing.data();
    return list;
}

QPoint RunningAlarms::originFor(int index, int screenWidth)
{
    return QPoint(screenWidth - 550 - 150 * (index + 1), 30 + 30 * (index + 1));
}

QRect RunningAlarms::placeFor(int index, const QRect &frame, const QRect &available, const QSize &frameSize)
{
    const auto place = [&](int i) {
        const QPoint origin = originFor(i, frame.width());
        return QRect(QPoint(frame.left() + origin.x(), frame.bottom() + 1 - origin.y() - frameSize.height()),
                     frameSize);
    };
    // The places of the cascade inside the area (a panel may cover the
    // first); each further one lies left of and above the one before.
    QList<QRect> places;
    for (int i = 0; i < 1000; ++i) {
        const QRect at = place(i);
        if (at.left() < available.left() || at.top() < available.top())
            break;
        if (available.contains(at))
            places << at;
    }
    QRect at = places.isEmpty() ? place(0) : places[index % places.size()];
    if (!places.isEmpty())
        at.translate(25 * (index / int(places.size()) % 8), 0);
    // Kept inside, as far as the window fits.
    at.moveLeft(std::max(available.left(), std::min(at.left(), available.right() + 1 - at.width())));
    at.moveTop(std::max(available.top(), std::min(at.top(), available.bottom() + 1 - at.height())));
    return at;
}
