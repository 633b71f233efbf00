/*
 * Fills the shared alarm indicator page with the analog clock's show and colour settings and its
 * explaining text. The descriptor function is static because the base constructor needs its result
 * before this object exists.
 */
#include "preferences/analog/AnalogAlarmsController.h"

#include "settings/AnalogClockPreferences.h"

AlarmIndicatorDescriptor AnalogAlarmsController::alarmDescriptor()
{
    AlarmIndicatorDescriptor d;
    d.type = ClockType::Analog;
    d.show = AnalogClockPreferences::AlarmsShow;
    d.color = AnalogClockPreferences::AlarmsColor;
    d.info = tr("A small bell shows on the dial, left of the centre, while an alarm is set; rest the pointer on it "
                "to see the next alarms.");
    return d;
}

AnalogAlarmsController::AnalogAlarmsController(QWidget *parent) : AlarmIndicatorPage(alarmDescriptor(), parent)
{
    setObjectName(QStringLiteral("analogAlarms"));
}
