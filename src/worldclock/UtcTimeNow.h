#pragma once

#include <QString>

// The clock fields of now in UTC, for the world-clock page's UTC line. Class
// operations only; each reads Clock::current() once, and any year reads
// right since the fields come from whole seconds, not the calendar.
class UtcTimeNow
{
public:
    static int hour();
    static int minute();
    static int second();
    // "09:05:07": colons throughout, unlike the local time's text.
    static QString timeWithSecondsAsString();
};
