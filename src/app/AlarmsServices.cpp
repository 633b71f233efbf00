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
    // snoozed away or closed.
    RunningAlarms::setWindowFactory([](RingingAlarm *ringing) { return new RingingAlarmWindow(ringing); });
    // The same window as a scene of its own, for an alarm that is not run:
    // it shows the alarm, and nothing sounds.
    Storyboard::registerScene(QStringLiteral("ringingAlarmWindow"), [] {
        AlarmObject alarm;
        alarm.uuid = AlarmObject::newUuid();
        alarm.name = QStringLiteral("Alarm");
        alarm.alarmTimeHour = 7;
        alarm.alarmTimeMinute = 5;
        auto *ringing = new RingingAlarm(alarm);
        auto *window = new RingingAlarmWindow(ringing);
        ringing->setParent(window);
        return window;
    });
    AlarmsController::setRingHandler([](const AlarmObject &alarm) { RunningAlarms::ringSoon(alarm); });
    AlarmsController::setStopRingingHandler([](const QString &uuid) { RunningAlarms::stopRinging(uuid); });

    // Add and edit on the alarm list open the editor beside the preferences
    // window.
    AlarmTableViewController::setOpenAlarmEditor([] { AlarmWindowController::open(preferencesWindowController()); });
    // The editor for a new alarm, on its own.
    Storyboard::registerScene(QStringLiteral("alarmEditor"), [] {
        isEditingAlarm = false;
        return new AlarmWindowController(nullptr);
    });
}

void stopAlarmsForQuit()
{
    RunningAlarms::shutDown();
}
