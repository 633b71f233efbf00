#pragma once

#include <QFont>
#include <QString>

// Time texts and hand angles for the clock faces, read from Clock::current()
// once per call so that hour, minute and second never straddle a boundary.

// "07:05": hour 0-23 and minute.
QString timeString24();
// "12:30" at 00:30 and at 12:30: the 12-hour hour, no am/pm mark.
QString timeString12();
// "09:08 07": a blank, not a colon, before the seconds.
QString timeString24WithSeconds();
// "12:30 am" for hour 0, "12:30 pm" for hour 12, "01:05 pm" for hour 13.
QString amPmTimeString(int hour, int minute);

// Degrees counter-clockwise from three o'clock, plus 360.
struct HandAngles
{
    double hour = 0;
    double minute = 0;
    double second = 0;
};
HandAngles currentHandAngles();

// The given font resized (in pixels) so that text fits width x height less a
// 3-pixel margin each way. An empty text keeps size 12; a box with no room
// left gives the smallest usable size.
QFont fontToFit(const QString &text, const QFont &font, double width, double height);

// An alarm's repeat interval for people: "Every 2 minutes", "Every hour",
// "Every 1 hour 5 minutes".
QString repeatIntervalText(int hours, int minutes);
