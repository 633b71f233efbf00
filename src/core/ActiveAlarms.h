#pragma once

#include <QRectF>

class QWidget;

// True while at least one enabled alarm has a date in the future; every
// rescheduling updates it and then posts the faces' alarm redraws.
extern bool hasActiveAlarms;

// Opens the popover of upcoming alarms below `rect` of `view`.
void showNextAlarmsPopover(QWidget *view, const QRectF &rect);
// Closes that popover when it is open.
void closeNextAlarmsPopover();
