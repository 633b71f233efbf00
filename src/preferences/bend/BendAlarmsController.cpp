/*
 * Gives the shared alarm indicator page the bend settings and names the widget.
 */
#include "preferences/bend/BendAlarmsController.h"

#include "preferences/bend/BendSettingsDescriptors.h"

BendAlarmsController::BendAlarmsController(QWidget *parent)
    : AlarmIndicatorPage(BendSettingsDescriptors::alarmIndicator(), parent)
{
    setObjectName(QStringLiteral("bendAlarms"));
}
