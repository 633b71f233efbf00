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

void installAlarmsServices()
{
    NeighbourServices &services = NeighbourServices::instance();
    services.clearAllAlarms = [] { AlarmsController::clearAllAlarms(); };
    services.loadAlarmsFromDatabase = [](QSqlDatabase &db) { return AlarmsController::loadAlarms(db); };
    services.rescheduleAllAlarms = [] { AlarmsController::rescheduleAllAlarms(); };
    services.invalidateAllAlarmTimers = [] { AlarmsController::invalidateAllAlarmTimers(); };
    services.alarmCount = [] { return int(allAlarms.size()); };

    // The menu-bar alarm list and the faces' next-alarms popover.
    services.makeStatusAlarms = [] {
        return new StatusAlarms([] {
            if (AppDelegate *delegate = AppDelegate::shared())
                delegate->openPreferencesOnAlarmsPage();
        });
    };
    NextAlarmsPopover::install();

    // A fired alarm rings in a window of its own until it is stopped,
    // snoozed away or closed.
    RunningAlarms::setWindowFactory([](RingingAlarm *ringing) { return new RingingAlarmWindow(ringing); });
    AlarmsController::setRingHandler([](const AlarmObject &alarm) { RunningAlarms::ringSoon(alarm); });
    AlarmsController::setStopRingingHandler([](const QString &uuid) { RunningAlarms::stopRinging(uuid); });

    // Add and edit on the alarm list open the editor beside the preferences
    // window.
    AlarmTableViewController::setOpenAlarmEditor([] { AlarmWindowController::open(preferencesWindowController()); });
}

void stopAlarmsForQuit()
{
    RunningAlarms::shutDown();
}
