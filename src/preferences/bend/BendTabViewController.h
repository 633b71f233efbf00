#pragma once

#include "preferences/clocksettings/PartTabView.h"

// The bend part tab view in the customise page's panel area: one settings
// page per part of the bend sketch, keyed "bendBorder", "bendTicks",
// "bendDate", "bendHoursAndMinutes", "bendSeconds", "bendBackground" and
// "bendAlarms" in the order of the sketch's part numbers; it starts on
// "bendBorder". From its creation to its end it follows the sketch's part
// number (also while hidden).
class BendTabViewController : public PartTabView
{
    Q_OBJECT
public:
    static PartTabView::Descriptor bendTabs();
    explicit BendTabViewController(QWidget *parent = nullptr);
};
