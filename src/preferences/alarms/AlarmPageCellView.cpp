#include "preferences/alarms/AlarmPageCellView.h"

#include "alarms/list/RoundCheckBoxAlarmButton.h"
#include "platform/NotificationCenter.h"
#include "ui/theme/InterfaceColors.h"

AlarmPageCellView::AlarmPageCellView(QWidget *parent) : AlarmCellView(new RoundCheckBoxAlarmButton, parent)
{
    updateCheckBoxColors();
    NotificationCenter::defaultCenter().addObserver(this, QString::fromLatin1(InterfaceColorNotification::alarmsTables),
                                                    [this](const Notification &) { updateLabelColors(); });
}

AlarmCellView::Palette AlarmPageCellView::pagePalette()
{
    return Palette{InterfaceColors::alarmTableIconBorderColor(),
                   InterfaceColors::alarmTableIconHandsColor(),
                   Qt::white,
                   InterfaceColors::alarmTableActiveAlarmLabelsColor(),
                   InterfaceColors::alarmTableInactiveAlarmLabelsColor(),
                   InterfaceColors::alarmTableSelectionColor(),
                   InterfaceColors::alarmTableSeparatorLineColor()};
}

void AlarmPageCellView::updateCheckBoxColors()
{
    alarmStateButton()->setColor(InterfaceColors::alarmTableOnOffButtonBorderColor());
    alarmStateButton()->setCheckColor(InterfaceColors::alarmTableOnOffButtonCheckMarkButton());
}
