/*
 * An alarm cell in the colours of the preferences page, with a round check box as its on/off
 * button. The check box is coloured once, on construction, while the labels are coloured anew at
 * each notification about the alarm tables' colours.
 */
#include "preferences/alarms/AlarmPageCellView.h"

#include "alarms/list/RoundCheckBoxAlarmButton.h"
#include "core/ColorHelpers.h"
#include "platform/NotificationCenter.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/Ink.h"

AlarmPageCellView::AlarmPageCellView(QWidget *parent) : AlarmCellView(new RoundCheckBoxAlarmButton, parent)
{
    updateCheckBoxColors();
    NotificationCenter::defaultCenter().addObserver(this, QString::fromLatin1(InterfaceColorNotification::alarmsTables),
                                                    [this](const Notification &) { updateLabelColors(); });
}

AlarmCellView::Palette AlarmPageCellView::pagePalette()
{
    // A switched-off alarm is quieter, yet must read to be switched back on:
    // on the page and on the selected row's fill.
    const QColor page = Ink::groundUnder(nullptr);
    // Laid over the page first, because Ink::on needs the colour the eye sees when the selection
    // colour is translucent.
    const QColor selected = composedOver(InterfaceColors::alarmTableSelectionColor(), page);
    // Works from the inside out: the label colour is matched to the page, and that result to the
    // selected row's fill.
    const QColor inactive =
        Ink::on(selected, Ink::on(page, InterfaceColors::alarmTableInactiveAlarmLabelsColor()));
    // The values go by position, so their order must match Palette's; swapped colours would still
    // compile.
    return Palette{InterfaceColors::alarmTableIconBorderColor(),
                   InterfaceColors::alarmTableIconHandsColor(),
                   Qt::white,
                   InterfaceColors::alarmTableActiveAlarmLabelsColor(),
                   inactive,
                   InterfaceColors::alarmTableSelectionColor(),
                   InterfaceColors::alarmTableSeparatorLineColor()};
}

void AlarmPageCellView::updateCheckBoxColors()
{
    alarmStateButton()->setColor(InterfaceColors::alarmTableOnOffButtonBorderColor());
    alarmStateButton()->setCheckColor(InterfaceColors::alarmTableOnOffButtonCheckMarkButton());
}
