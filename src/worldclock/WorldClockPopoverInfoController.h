#pragma once

#include "worldclock/ClockInfo.h"

#include <QWidget>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class SampleTextButton;

// The content of a world clock's info popover: the city and its region, the
// time, the date, the offset from UTC and today's sunrise and sunset of the
// clock last assigned. The labels are filled once per fillWorldClockInfo()
// and do not refresh while shown.
//
// This one serves the clocks of the grid: its button asks the grid, through
// "worldClockNotificationRemovaClockForSpecificIdentifier32", to remove the
// clock shown. The grid closes the popover when it handles that.
class WorldClockPopoverInfoController : public QWidget
{
    Q_OBJECT
public:
    explicit WorldClockPopoverInfoController(QWidget *parent = nullptr);

    const ClockInfo &clockInfo() const { return m_clockInfo; }
    virtual void setClockInfo(const ClockInfo &clock);

    void fillWorldClockInfo();

    QLabel *cityAndCountryTextField() const { return m_city; }
    QLabel *timeTextField() const { return m_time; }
    QLabel *dateTextField() const { return m_date; }
    QLabel *utcTimeTextField() const { return m_utc; }
    QLabel *sunriseTimeTextField() const { return m_sunrise; }
    QLabel *sunsetTimeTextField() const { return m_sunset; }
    SampleTextButton *removeButton() const { return m_remove; }
    // Puts a further action before Remove, in the Tab order too.
    void addActionButton(SampleTextButton *button);
    // The leftmost action shown: where the keyboard starts.
    SampleTextButton *firstActionButton() const;

    // "Paris, Europe" for a clock named Paris in Europe/Paris; the region
    // alone (the zone's first component) when the name is empty.
    static QString cityAndRegionText(const ClockInfo &clock);

    virtual void removeCurrentClock();

private:
    ClockInfo m_clockInfo;
    QLabel *m_city;
    QLabel *m_time;
    QLabel *m_date;
    QLabel *m_utc;
    QLabel *m_sunrise;
    QLabel *m_sunset;
    SampleTextButton *m_remove;
    QHBoxLayout *m_buttons;
};
