/*
 * Sets out the date page as a table of rows for the shared rows page, each tied to a
 * BendClockPreferences setting. The constructor does no more than build that table and name the
 * widget.
 */
#include "preferences/bend/BendDateController.h"

#include "core/ClockFontLists.h"
#include "settings/BendClockPreferences.h"

using BendDateSettings = BendClockPreferences;

// Each colour row carries two settings, its colour and the show flag given to switchedBy, so the
// date parts switch independently. The font row gets its choices from the Date font list.
BendDateController::BendDateController(QWidget *parent)
    : SettingRowsPage({ClockType::Bend,
                       tr("Date"),
                       {
                           Row(Control::Colour, BendDateSettings::DateDayColor, tr("Day"))
                               .switchedBy(BendDateSettings::DateShowDay),
                           Row(Control::Colour, BendDateSettings::DateMonthColor, tr("Month"))
                               .switchedBy(BendDateSettings::DateShowMonth),
                           Row(Control::Colour, BendDateSettings::DateYearColor, tr("Year"))
                               .switchedBy(BendDateSettings::DateShowYear),
                           Row(Control::Slider, BendDateSettings::DateSize, tr("Size")).within(minimumSize, maximumSize),
                           {Control::Font, BendDateSettings::DateFont, tr("Font"),
                            ClockFontLists::names(ClockFontLists::List::Date)},
                       }},
                      parent)
{
    setObjectName(QStringLiteral("bendDate"));
}
