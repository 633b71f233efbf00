#include "alarms/ringing/RunningAlarms.h"

#include "alarms/ringing/RingingAlarm.h"
#include "platform/SystemVolumeManager.h"

#include <QDebug>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <optional>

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

RunningAlarms::WindowFactory &windowFactory()
{
    static RunningAlarms::WindowFactory f;
    return f;
}

// The output as the user left it and as the alarms made it, while they hold
// it audible.
struct HeldOutput
{
    bool held = false;
    std::optional<SystemVolumeManager::OutputState> before;
    SystemVolumeManager::OutputState audible;
};

HeldOutput &heldOutput()
{
    static HeldOutput output;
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
    HeldOutput &output = heldOutput();
    if (sounding && !output.held) {
        output.held = true;
        output.before = SystemVolumeManager::makeAudible(RunningAlarms::minimumOutputVolume, &output.audible);
    } else if (!sounding && output.held) {
        const HeldOutput was = std::exchange(output, {});
        if (was.before)
            SystemVolumeManager::restore(*was.before, was.audible);
    }
}

void repositionRunningAlarmWindows()
{
    const QList<Entry> &list = entries();
    if (list.size() < 2)
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect frame = screen->geometry();
    for (int i = 0; i < list.size(); ++i) {
        QWidget *window = list[i].window;
        if (!window)
            continue;
        // The origin counts from the screen's bottom left corner upwards.
        const QPoint origin = RunningAlarms::originFor(i, frame.width());
        window->move(frame.left() + origin.x(), frame.bottom() + 1 - origin.y() - window->frameGeometry().height());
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

} // namespace

void RunningAlarms::setWindowFactory(WindowFactory factory)
{
    windowFactory() = std::move(factory);
}

void RunningAlarms::ring(const AlarmObject &alarm)
{
    qInfo().noquote() << "Alarm" << alarm.name << "rings at" << alarm.alarmDate.toString(Qt::ISODate);
    auto *ringing = new RingingAlarm(alarm);
    QWidget *window = windowFactory() ? windowFactory()(ringing) : nullptr;
    entries().append({ringing, window});
    QObject::connect(ringing, &RingingAlarm::soundingChanged, ringing, [] { updateOutput(); });
    ringing->runAlarm();
    updateOutput();
    if (window) {
        window->show();
        window->raise();
        window->activateWindow();
    }
    repositionRunningAlarmWindows();
}

void RunningAlarms::stopRinging(const QString &uuid)
{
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
    const QList<Entry> list = std::exchange(entries(), {});
    for (const Entry &e : list)
        forget(e);
    updateOutput();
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
