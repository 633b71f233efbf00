/*
 * Gives the shared alarm row its own check box button and colours; layout and drawing stay with
 * AlarmCellView.
 */
#include "alarms/TPStatusAlarmTableCellView.h"

#include "alarms/TPRoundCheckBoxStatusAlarmButton.h"
#include "ui/theme/InterfaceColors.h"

TPStatusAlarmTableCellView::TPStatusAlarmTableCellView(QWidget *parent)
    : AlarmCellView(new TPRoundCheckBoxStatusAlarmButton, parent)
{
}

AlarmCellView::Palette TPStatusAlarmTableCellView::statusPalette()
{
    const QColor lightGray = QColor::fromRgbF(0.667f, 0.667f, 0.667f, 1.0f);
    // The values are matched by position, so their order must follow the fields of
    // AlarmCellView::Palette.
    return Palette{lightGray,
                   InterfaceColors::alarmTableIconHandsColor(),
                   lightGray,
                   QColor::fromRgbF(0.03f, 0.03f, 0.03f, 1.0f),
                   TPRoundCheckBoxStatusAlarmButton::systemDarkGray(),
                   QColor::fromRgbF(0.93f, 0.93f, 0.93f, 1.0f),
                   InterfaceColors::alarmTableSeparatorLineColor()};
}
