#pragma once

// Puts the alarms' operations into the delegate's neighbour services: the
// launch's load of the stored alarms, the rescheduling that the system clock
// change and wake handlers run, the alarm count of the tray popover's size.
void installAlarmsServices();
