/*
 * Declares the rows of the page as data and hands them to SettingRowsPage; the class itself adds
 * only its object name.
 */
#include "preferences/bend/BendTicksAndNumbersController.h"

#include "settings/BendClockPreferences.h"

using BendDialSettings = BendClockPreferences;

// Each greying list names the setting keys of the rows its switch controls, so a new dependent row
// has to be added there as well as to the list of rows.
BendTicksAndNumbersController::BendTicksAndNumbersController(QWidget *parent)
    : SettingRowsPage({ClockType::Bend,
                       tr("Ticks and numbers"),
                       {
                           Row(Control::Switch, BendDialSettings::TicksIsEnabled, tr("Show ticks"))
                               .greying({BendDialSettings::TicksColor, BendDialSettings::TicksStyle}),
                           {Control::Colour, BendDialSettings::TicksColor, tr("Ticks color")},
                           {Control::Choice, BendDialSettings::TicksStyle, tr("Style"), {tr("Lines"), tr("Dots")}},
                           Row(Control::Switch, BendDialSettings::NumbersShow, tr("Show numbers"))
                               .greying({BendDialSettings::NumbersColor}),
                           {Control::Colour, BendDialSettings::NumbersColor, tr("Numbers color")},
                       }},
                      parent)
{
    setObjectName(QStringLiteral("bendTicks"));
}
