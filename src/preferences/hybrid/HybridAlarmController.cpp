/*
 * Describes the hybrid clock's next-alarm page as two rows, a colour and a font, and leaves the
 * rest to SettingRowsPage.
 */
#include "preferences/hybrid/HybridAlarmController.h"

#include "core/Globals.h"
#include "settings/HybridClockPreferences.h"

using HybridAlarmSettings = HybridClockPreferences;

QStringList HybridAlarmController::availableFonts()
{
    // The names are one string parted by bars: "A|B" gives the two entries A and B.
    return clockFontNames.split(QLatin1Char('|'));
}

HybridAlarmController::HybridAlarmController(QWidget *parent)
    : SettingRowsPage({ClockType::Hybrid,
                       tr("Next alarm"),
                       {
                           {Control::Colour, HybridAlarmSettings::AlarmColor, tr("Color"), {}},
                           {Control::Font, HybridAlarmSettings::AlarmFont, tr("Font"), availableFonts()},
                       }},
                      parent)
{
    setObjectName(QStringLiteral("hibridAlarm"));
}
