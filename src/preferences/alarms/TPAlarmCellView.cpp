/*
 * Gives the alarm page's rows their colours, taken from the interface colour set at each call, and
 * follows changes of the alarm-table colours.
 */
#include "preferences/alarms/TPAlarmCellView.h"

#include "alarms/TPRoundCheckBoxAlarmButton.h"
#include "platform/NotificationCenter.h"
#include "ui/theme/TPInterfaceColors.h"

TPAlarmCellView::TPAlarmCellView(QWidget *parent) : AlarmCellView(new TPRoundCheckBoxAlarmButton, parent)
{
    // Called here because a virtual call from the base constructor would not reach this class's
    // override.
    updateCheckBoxColors();
    NotificationCenter::defaultCenter().addObserver(this, QString::fromLatin1(InterfaceColorNotification::alarmsTables),
                                                    [this](const Notification &) { updateLabelColors(); });
}

AlarmCellView::Palette TPAlarmCellView::pagePalette()
{
    // The values are matched by position, so their order must follow the fields of Palette. The
    // third is a fixed white; the others come from the colour set.
    return Palette{TPInterfaceColors::alarmTableIconBorderColor(),
                   TPInterfaceColors::alarmTableIconHandsColor(),
                   Qt::white,
                   TPInterfaceColors::alarmTableActiveAlarmLabelsColor(),
                   TPInterfaceColors::alarmTableInactiveAlarmLabelsColor(),
                   TPInterfaceColors::alarmTableSelectionColor(),
                   TPInterfaceColors::alarmTableSeparatorLineColor()};
}

void TPAlarmCellView::updateCheckBoxColors()
{
    alarmStateButton()->setColor(TPInterfaceColors::alarmTableOnOffButtonBorderColor());
    alarmStateButton()->setCheckColor(TPInterfaceColors::alarmTableOnOffButtonCheckMarkButton());
}
