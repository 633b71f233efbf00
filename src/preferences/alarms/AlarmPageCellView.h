#pragma once

#include "alarms/list/AlarmCellView.h"

// A row of the alarm list page, in the alarm-table colours of the interface
// colour set, read live: a colour change recolours the row and its check box
// and stores nothing.
class AlarmPageCellView : public AlarmCellView
{
    Q_OBJECT
public:
    explicit AlarmPageCellView(QWidget *parent = nullptr);

    static Palette pagePalette();

protected:
    Palette palette() const override { return pagePalette(); }
    void updateCheckBoxColors() override;
};
