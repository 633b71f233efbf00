#include "core/ActiveAlarms.h"

bool hasActiveAlarms = false;

// The list of upcoming alarms comes with the alarms themselves; until then
// there is nothing to show.
void showNextAlarmsPopover(QWidget *, const QRectF &) {}

void closeNextAlarmsPopover() {}
