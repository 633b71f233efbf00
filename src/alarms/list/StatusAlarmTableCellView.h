#pragma once

#include "alarms/list/AlarmCellView.h"

// A row of the menu-bar alarm list: the alarm list page's row in a light
// look (dark texts on white, grey drawn clock).
class StatusAlarmTableCellView : public AlarmCellView
{
    Q_OBJECT
public:
    explicit StatusAlarmTableCellView(QWidget *parent = nullptr);

    static Palette statusPalette();

protected:
    Palette palette() const override { return statusPalette(); }
};
