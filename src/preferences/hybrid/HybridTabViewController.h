#pragma once

#include "preferences/clocksettings/PartTabView.h"

// The hybrid part tab view in the customise page's panel area: one settings
// page per part of the hybrid sketch, keyed "hibridBorder", "hibridAlarm",
// "hibridTime", "hibridDate" and "hibridBackground" in the order of the
// sketch's part numbers; it starts on "hibridBorder". From its creation to
// its end it follows the sketch's part number (also while hidden).
class HybridTabViewController : public PartTabView
{
    Q_OBJECT
public:
    static PartTabView::Descriptor hybridTabs();

    explicit HybridTabViewController(QWidget *parent = nullptr);
};
