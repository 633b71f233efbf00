#pragma once

// Puts the alarms' operations into the delegate's neighbour services: the
// launch's load of the stored alarms, the rescheduling that the system clock
// change and wake handlers run, the alarm count of the tray popover's size.
void installAlarmsServices();

// The quit's first step: the sound output ends (in bounded time, whatever
// the sound server does), every ringing alarm stops, its window is released
// and no alarm rings from then on.
void stopAlarmsForQuit();
