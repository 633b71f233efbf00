#pragma once

#include "preferences/clocksettings/ClockSettingsPage.h"

// The bend clock's sketch page on the customise page: the clock settings
// page with the bend sketch (a BendSketchController), titled "Bend"; Save
// theme opens the bend save-theme sheet, Load themes the bend themes page.
class BendController : public ClockSettingsPage
{
    Q_OBJECT
public:
    explicit BendController(QWidget *parent = nullptr);
    static ClockSettingsPage::Descriptor bendPage();
};
