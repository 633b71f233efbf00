#pragma once

#include "preferences/panels/AlarmIndicatorPage.h"

// The analog alarm indicator's settings page: the mark on the dial pointing
// to the next alarm of the day.
class AnalogAlarmsController : public AlarmIndicatorPage
{
    Q_OBJECT
public:
    static AlarmIndicatorDescriptor alarmDescriptor();

    explicit AnalogAlarmsController(QWidget *parent = nullptr);
};
