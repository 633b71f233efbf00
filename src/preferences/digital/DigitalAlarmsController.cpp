/*
 * Binds the shared alarm indicator page to the digital descriptor and names the widget.
 */
#include "preferences/digital/DigitalAlarmsController.h"

#include "preferences/digital/DigitalSettingsDescriptors.h"

DigitalAlarmsController::DigitalAlarmsController(QWidget *parent)
    : AlarmIndicatorPage(DigitalSettingsDescriptors::alarmIndicator(), parent)
{
    setObjectName(QStringLiteral("digitalAlarms"));
}
