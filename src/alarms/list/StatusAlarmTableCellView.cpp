#include "alarms/list/StatusAlarmTableCellView.h"

#include "alarms/list/RoundCheckBoxStatusAlarmButton.h"
#include "ui/theme/InterfaceColors.h"

StatusAlarmTableCellView::StatusAlarmTableCellView(QWidget *parent)
    : AlarmCellView(new RoundCheckBoxStatusAlarmButton, parent)
{
}

AlarmCellView::Palette StatusAlarmTableCellView::statusPalette()
{
    const QColor lightGray = QColor::fromRgbF(0.667f, 0.667f, 0.667f, 1.0f);
    return Palette{lightGray,
                   InterfaceColors::alarmTableIconHandsColor(),
                   lightGray,
                   QColor::fromRgbF(0.03f, 0.03f, 0.03f, 1.0f),
                   RoundCheckBoxStatusAlarmButton::systemDarkGray(),
                   QColor::fromRgbF(0.93f, 0.93f, 0.93f, 1.0f),
                   InterfaceColors::alarmTableSeparatorLineColor()};
}
