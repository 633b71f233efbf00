#pragma once

#include "preferences/clocksettings/ClockSettingsPage.h"

class AnalogSketchKitController;

// The analog clock's sketch page on the customise page: the clock settings
// page with the analog sketch, titled "Analog", whose Save theme opens the
// analog save-theme sheet.
class AnalogController : public ClockSettingsPage
{
    Q_OBJECT
public:
    explicit AnalogController(QWidget *parent = nullptr);

    static ClockSettingsPage::Descriptor analogPage();

    AnalogSketchKitController *sketch() const;
};
