#include "app/AlarmsServices.h"

#include "alarms/AlarmsController.h"
#include "alarms/NextAlarmsPopover.h"
#include "alarms/TPStatusAlarms.h"
#include "app/AppDelegate.h"
#include "app/NeighbourServices.h"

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
        return new TPStatusAlarms([] {
            if (AppDelegate *delegate = AppDelegate::shared())
                delegate->openPreferencesOnAlarmsPage();
        });
    };
    NextAlarmsPopover::install();
}
