#pragma once

#include "alarms/AlarmCellView.h"

// A row of the menu-bar alarm list: the alarm list page's row in a light
// look (dark texts on white, grey drawn clock).
class TPStatusAlarmTableCellView : public AlarmCellView
{
    Q_OBJECT
public:
    explicit TPStatusAlarmTableCellView(QWidget *parent = nullptr);

    static Palette statusPalette();

protected:
    Palette palette() const override { return statusPalette(); }
};
