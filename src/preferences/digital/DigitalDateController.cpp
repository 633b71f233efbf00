/*
 * Describes the digital date page as a table of rows, each with a control kind, the setting it
 * edits and a label, and passes it to SettingRowsPage.
 */
#include "preferences/digital/DigitalDateController.h"

#include "core/Globals.h"
#include "settings/DigitalClockPreferences.h"

using DigitalDateSettings = DigitalClockPreferences;

// Static, because the constructor calls it while building the base class's argument, before the
// object exists. A string such as "A|B" gives two entries; empty parts are kept, so a trailing bar
// would add a blank one.
QStringList DigitalDateController::availableFonts()
{
    return clockFontNames.split(QLatin1Char('|'));
}

DigitalDateController::DigitalDateController(QWidget *parent)
    : SettingRowsPage({ClockType::Digital,
                       tr("Date"),
                       {
                           {Control::Colour, DigitalDateSettings::DateColor, tr("Color"), {}},
                           {Control::Colour, DigitalDateSettings::WeekDaysColor, tr("Weekend"), {}},
                           {Control::Colour, DigitalDateSettings::DateBackgroundColor, tr("Date background"), {}},
                           {Control::Font, DigitalDateSettings::DateFont, tr("Font"), availableFonts()},
                           {Control::Switch, DigitalDateSettings::DateShowDay, tr("Show day"), {}},
                           {Control::Switch, DigitalDateSettings::DateShowMonth, tr("Show month"), {}},
                       }},
                      parent)
{
    setObjectName(QStringLiteral("digitalDate"));
}
