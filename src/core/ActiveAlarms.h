#pragma once

#include <QRectF>
#include <QString>

#include <functional>

class QWidget;

// The next-alarm state the clock faces read. The alarm scheduler sets both at
// every reschedule and then posts the faces' alarm redraws.
//
// True while at least one enabled alarm has a date in the future.
extern bool hasActiveAlarms;
// When the next alarm rings, in words ("Today at 07:05", "No active alarms").
extern QString nextAlarmText;

// Opens the popover of upcoming alarms below `rect` of `view`.
void showNextAlarmsPopover(QWidget *view, const QRectF &rect);

enum class PopoverClosing {
    // The pointer left the bell: the popover stays while the pointer is on
    // its way to it or over it.
    OncePointerLeaves,
    // The face was pinched, moved or hidden: the bell is no longer where the
    // popover points, wherever the pointer is.
    Now,
};
// Closes that popover when it is open.
void closeNextAlarmsPopover(PopoverClosing how);

// The alarms feature puts in the popover's two operations at start-up; until
// then the calls above do nothing.
void setNextAlarmsPopoverHandlers(std::function<void(QWidget *, const QRectF &)> show,
                                  std::function<void(PopoverClosing)> close);
