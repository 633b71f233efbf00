#pragma once

#include "preferences/clocksettings/ClockSettingsPage.h"

// The hybrid clock's sketch page on the customise page: the clock settings
// page with the hybrid sketch (a HybridSketchController), titled "Hybrid";
// Save theme opens the hybrid save-theme sheet, Load themes the hybrid
// themes page.
class HybridController : public ClockSettingsPage
{
    Q_OBJECT
public:
    explicit HybridController(QWidget *parent = nullptr);

    static ClockSettingsPage::Descriptor hybridPage();
};
