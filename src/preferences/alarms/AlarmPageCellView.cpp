#include "preferences/alarms/AlarmPageCellView.h"

#include "alarms/list/RoundCheckBoxAlarmButton.h"
#include "core/ColorHelpers.h"
#include "platform/NotificationCenter.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/theme/InterfaceColors.h"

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
    const QColor page = ButtonSupport::groundUnder(nullptr);
    const QColor selected = composedOver(InterfaceColors::alarmTableSelectionColor(), page);
    const QColor inactive = readableTextColor(
        readableTextColor(InterfaceColors::alarmTableInactiveAlarmLabelsColor(), page), selected);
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
