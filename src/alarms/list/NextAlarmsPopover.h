#pragma once

#include "alarms/AlarmCalendar.h"
#include "alarms/AlarmObject.h"
#include "core/ActiveAlarms.h"

#include <QRectF>
#include <QString>

class QWidget;

// The small white popover a desktop face opens next to its alarm bell: up to
// three upcoming alarms, the soonest first, each as a short relative text.
// Its content is built anew at every showing, so it always matches the alarm
// list and the moment.
class NextAlarmsPopover
{
public:
    NextAlarmsPopover() = delete;

    static constexpr int maxLines = 3;
    static constexpr int width = 130;
    // The content's height for n lines.
    static constexpr int heightFor(int lines) { return 20 * lines + 44; }

    // Fills the program's hover popover and opens it below `rect` of `view`.
    // It takes neither pointer nor focus, so the face goes on tracking.
    static void showNextAlarmsPopover(QWidget *view, const QRectF &rect);
    // Closes it at once, or once the pointer is on neither the bell nor the
    // popover: the face says the pointer left the bell also on its way to
    // the popover.
    static void closeNextAlarmsPopover(PopoverClosing how);
    // Puts the two operations into the faces' hooks.
    static void install();

    // The content for the alarms upcoming now; the caller owns it. Its title
    // is named "title" and its lines "line1"... from the top.
    static QWidget *makeNextAlarmsViewController();
    // The same for a given list of upcoming alarms (soonest first).
    static QWidget *makeNextAlarmsView(const QList<AlarmObject> &upcoming,
                                       const AlarmCalendar &calendar = AlarmCalendar::current());

    // "Today at 06:05", "Tomorrow at 06:05", "This week, Th", "Next week, Mo",
    // "This month, 3", "Next month, 3", or the fixed text for later months.
    static QString relativeAlarmDateText(const AlarmObject &alarm,
                                         const AlarmCalendar &calendar = AlarmCalendar::current());
    static QString laterMonthsText();
};
