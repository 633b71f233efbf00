/*
 * Builds the page for either bend curve from one set of rows, chosen by the Hand value.
 * bendHandRows picks the settings and texts for the hand and returns a switch, a colour and a
 * width row for the shared rows page. It takes the hand as an argument because the base class is
 * constructed before m_hand is set.
 */
#include "preferences/bend/BendHandController.h"

#include "settings/BendClockPreferences.h"

namespace {

using BendHandSettings = BendClockPreferences;

SettingRowsPage::Descriptor bendHandRows(BendHandController::Hand hand)
{
    using Control = SettingRowsPage::Control;
    using Row = SettingRowsPage::Row;
    // This one flag picks settings and texts alike: for Seconds the rows use SecondsShow,
    // SecondsColor and SecondsWidth.
    const bool seconds = hand == BendHandController::Hand::Seconds;
    const int show = seconds ? BendHandSettings::SecondsShow : BendHandSettings::HoursAndMinutesShow;
    const int color = seconds ? BendHandSettings::SecondsColor : BendHandSettings::HoursAndMinutesColor;
    const int width = seconds ? BendHandSettings::SecondsWidth : BendHandSettings::HoursAndMinutesWidth;
    Row showRow(Control::Switch, show,
                seconds ? BendHandController::tr("Show seconds") : BendHandController::tr("Show hours and minutes"));
    // The settings listed are those of the two rows below, which is how the switch finds what to
    // grey.
    if (!seconds)
        showRow.greying({color, width});
    return {ClockType::Bend,
            seconds ? BendHandController::tr("Seconds") : BendHandController::tr("Hours and minutes"),
            {
                showRow,
                {Control::Colour, color, BendHandController::tr("Color")},
                Row(Control::Slider, width, BendHandController::tr("Width"))
                    .within(BendHandController::minimumWidth, BendHandController::maximumWidth),
            }};
}

} // namespace

BendHandController::BendHandController(Hand hand, QWidget *parent)
    : SettingRowsPage(bendHandRows(hand), parent), m_hand(hand)
{
    setObjectName(hand == Hand::Seconds ? QStringLiteral("bendSeconds") : QStringLiteral("bendHoursAndMinutes"));
}
