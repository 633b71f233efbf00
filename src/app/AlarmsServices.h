#pragma once

// Puts the alarms' operations into the delegate's neighbour services: the
// launch's load of the stored alarms, the rescheduling that the system clock
// change and wake handlers run, the alarm count of the tray popover's size.
void installAlarmsServices();

// The quit's first step: every ringing alarm stops, its sound and window are
// released and no alarm rings from then on. Sound streams left open would
// reach Qt Multimedia's exit handlers, which crash under them.
void stopAlarmsForQuit();
