#pragma once

#include <QDateTime>

#include <optional>

// What a month calendar tells the page that opened it: the day the user
// clicked, as 00:00 UTC of that calendar day, or nothing when the click hit
// an empty cell.
class MLCalendarViewDelegate
{
public:
    virtual ~MLCalendarViewDelegate() = default;

    virtual void didSelectDate(const std::optional<QDateTime> &date) = 0;

protected:
    MLCalendarViewDelegate() = default;
    MLCalendarViewDelegate(const MLCalendarViewDelegate &) = default;
    MLCalendarViewDelegate &operator=(const MLCalendarViewDelegate &) = default;
};
