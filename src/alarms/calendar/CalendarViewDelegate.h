#pragma once

#include <QDateTime>

#include <optional>

// What a month calendar tells the page that opened it: the day the user
// clicked, as 00:00 UTC of that calendar day, or nothing when the click hit
// an empty cell.
class CalendarViewDelegate
{
public:
    virtual ~CalendarViewDelegate() = default;

    virtual void didSelectDate(const std::optional<QDateTime> &date) = 0;

protected:
    CalendarViewDelegate() = default;
    CalendarViewDelegate(const CalendarViewDelegate &) = default;
    CalendarViewDelegate &operator=(const CalendarViewDelegate &) = default;
};
