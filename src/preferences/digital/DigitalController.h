#pragma once

#include "preferences/clocksettings/ClockSettingsPage.h"

// The digital clock's sketch page on the customise page: the clock settings
// page with the digital sketch (a DigitalSketchController), titled
// "Digital"; Save theme opens the digital save-theme sheet, Load themes the
// digital themes page.
class DigitalController : public ClockSettingsPage
{
    Q_OBJECT
public:
    explicit DigitalController(QWidget *parent = nullptr);

    static ClockSettingsPage::Descriptor digitalPage();
};
