/*
 * Declares the digital time's settings page as data: a list of rows, each tying a control and
 * caption to one setting, which the shared rows page receives.
 */
#include "preferences/digital/DigitalTimeController.h"

#include "clocks/digital/DigitalTimeDrawKit.h"
#include "settings/DigitalClockPreferences.h"

using DigitalTimeSettings = DigitalClockPreferences;

// Static because the constructor calls it for the base class's argument, before the object exists.
// Rows without a list of entries pass {}.
QStringList DigitalTimeController::availableFonts()
{
    return DigitalTimeDrawKit::timeFonts();
}

DigitalTimeController::DigitalTimeController(QWidget *parent)
    : SettingRowsPage({ClockType::Digital,
                       tr("Time"),
                       {
                           {Control::Colour, DigitalTimeSettings::TimeColor, tr("Color"), {}},
                           {Control::Font, DigitalTimeSettings::TimeFont, tr("Font"), availableFonts()},
                           {Control::Switch, DigitalTimeSettings::TimeShortFormatState,
                            tr("Short time, without seconds"), {}},
                           {Control::Switch, DigitalTimeSettings::AmPmTime, tr("Show AM/PM"), {}},
                       }},
                      parent)
{
    setObjectName(QStringLiteral("digitalTime"));
}
