#pragma once

#include "preferences/clocksettings/ClockSettingsPage.h"

struct FantasySettingsVariant;

// A fantasy face's sketch page on the customise page: the clock settings page
// with the face's sketch (a FantasySketchController), titled with the face's
// name; Save theme opens the face's
// save-theme sheet, Load themes its themes page.
class FantasyController : public ClockSettingsPage
{
    Q_OBJECT
public:
    explicit FantasyController(const FantasySettingsVariant &variant, QWidget *parent = nullptr);

    static ClockSettingsPage::Descriptor fantasyPage(const FantasySettingsVariant &variant);
};
