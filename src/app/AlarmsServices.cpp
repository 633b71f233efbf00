#include "app/AlarmsServices.h"

#include "alarms/AlarmsController.h"
#include "alarms/list/NextAlarmsPopover.h"
#include "alarms/ringing/RingingAlarm.h"
#include "alarms/ringing/RingingAlarmWindow.h"
#include "alarms/ringing/RunningAlarms.h"
#include "alarms/list/StatusAlarms.h"
#include "alarms/editor/AlarmWindowController.h"
#include "app/AppDelegate.h"
#include "app/NeighbourServices.h"
#include "preferences/alarms/AlarmTableViewController.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/Storyboard.h"

void installAlarmsServices()
{
    NeighbourServices &services = NeighbourServices::instance();
    services.clearAllAlarms = [] { AlarmsController::clearAllAlarms(); };
    services.loadAlarmsFromDatabase = [](QSqlDatabase &db) { return AlarmsController::loadAlarms(db); };
    services.rescheduleAllAlarms = [] { AlarmsController::rescheduleAllAlarms(); };
    services.invalidateAllAlarmTimers = [] { AlarmsController::invalidateAllAlarmTimers(); };
    services.alarmCount = [] { return int(allAlarms.size()); };

    // The menu-bar alarm list and the faces' next-alarms popover.
    Storyboard::registerScene(QStringLiteral("statusAlarms"), [] {
        return new StatusAlarms([] {
            if (AppDelegate *delegate = AppDelegate::shared())
                delegate->openPreferencesOnAlarmsPage();
        });
    });
    services.makeStatusAlarms = [] { return Storyboard::instantiate(QStringLiteral("statusAlarms")); };
    NextAlarmsPopover::install();

    // A fired alarm rings in a window of its own until it is stopped,
    // snoozed away or closed: the storyboard's scene for that ringing.
    Storyboard::registerScene(QStringLiteral("ringingAlarmWindow"), [](const Storyboard::Input &input) -> QWidget * {
        if (auto *ringing = qobject_cast<RingingAlarm *>(input.subject))
            return new RingingAlarmWindow(ringing);
        // Opened for no ringing: a sample alarm that is never run, so
        // nothing sounds.
        AlarmObject alarm;
        alarm.uuid = AlarmObject::newUuid();
        alarm.name = QStringLiteral("Alarm");
        alarm.alarmTimeHour = 7;
        alarm.alarmTimeMinute = 5;
        auto *sample = new RingingAlarm(alarm);
        auto *window = new RingingAlarmWindow(sample);
        sample->setParent(window);
        return window;
    });
    RunningAlarms::setWindowFactory([](RingingAlarm *ringing) {
        return Storyboard::instantiate(QStringLiteral("ringingAlarmWindow"), {nullptr, ringing});
    });
    AlarmsController::setRingHandler([](const AlarmObject &alarm) { RunningAlarms::ringSoon(alarm); });
    AlarmsController::setStopRingingHandler([](const QString &uuid) { RunningAlarms::stopRinging(uuid); });

    // Add and edit on the alarm list open the editor beside the preferences
    // window, made by its scene: for isEditingAlarm / editingAlarmUuid, owned
    // by the window it is opened for.
    Storyboard::registerScene(QString::fromLatin1(AlarmWindowController::sceneIdentifier),
                              [](const Storyboard::Input &input) { return new AlarmWindowController(input.owner); });
    AlarmTableViewController::setOpenAlarmEditor([] { AlarmWindowController::open(preferencesWindowController()); });
}

void stopAlarmsForQuit()
{
    RunningAlarms::shutDown();
}
