/*
 * Declares the time page as a table of rows and leaves the controls' work to SettingRowsPage. Each
 * row binds a control to one HybridClockPreferences setting and gives its title; the font row also
 * gets its choices from availableFonts().
 */
#include "preferences/hybrid/HybridTimeController.h"

#include "core/Globals.h"
#include "settings/HybridClockPreferences.h"

using HybridTimeSettings = HybridClockPreferences;

QStringList HybridTimeController::availableFonts()
{
    // The names come in one string separated by bars, and the entries keep its order.
    return clockFontNames.split(QLatin1Char('|'));
}

// Row's chained calls add what the plain braces do not carry: the background switch names the
// colour setting it greys, and storingShown() marks it to be written back when shown.
HybridTimeController::HybridTimeController(QWidget *parent)
    : SettingRowsPage({ClockType::Hybrid,
                       tr("Time"),
                       {
                           {Control::Colour, HybridTimeSettings::TimeColor, tr("Color"), {}},
                           {Control::Font, HybridTimeSettings::TimeFont, tr("Font"), availableFonts()},
                           {Control::Switch, HybridTimeSettings::TimeShortFormat, tr("Short time, without seconds"),
                            {}},
                           {Control::Colour, HybridTimeSettings::TimeDaysColor, tr("Week days"), {}},
                           {Control::Colour, HybridTimeSettings::TimeWeekendDaysColor, tr("Weekend"), {}},
                           {Control::Colour, HybridTimeSettings::TimeArrowColor, tr("Today's marker"), {}},
                           Row(Control::Switch, HybridTimeSettings::TimeBackgroundIsEnabled, tr("Time background"))
                               .greying({HybridTimeSettings::TimeTimeBackgroundColor})
                               .storingShown(),
                           {Control::Colour, HybridTimeSettings::TimeTimeBackgroundColor, tr("Background color"), {}},
                       }},
                      parent)
{
    setObjectName(QStringLiteral("hibridTime"));
}
