#include "preferences/analog/AnalogAlarmsController.h"

#include "settings/AnalogClockPreferences.h"

AlarmIndicatorDescriptor AnalogAlarmsController::alarmDescriptor()
{
    AlarmIndicatorDescriptor d;
    d.type = ClockType::Analog;
    d.show = AnalogClockPreferences::AlarmsShow;
    d.color = AnalogClockPreferences::AlarmsColor;
    d.info = tr("A small mark on the dial points to the time of the next alarm of the day.");
    return d;
}

AnalogAlarmsController::AnalogAlarmsController(QWidget *parent) : AlarmIndicatorPage(alarmDescriptor(), parent)
{
    setObjectName(QStringLiteral("analogAlarms"));
}
