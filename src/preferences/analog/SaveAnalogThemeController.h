#pragma once

#include "preferences/panels/SaveThemeSheet.h"

// The save-theme sheet of the analog clock: the shared sheet over the analog
// settings and the "AnalogPreferencesModel" themes.
class SaveAnalogThemeController : public SaveThemeSheet
{
    Q_OBJECT
public:
    explicit SaveAnalogThemeController(QWidget *parent = nullptr);

    // A new sheet over the preferences window, the name field focused once it
    // is in place; none (and nothing shown) without a preferences window.
    static SaveAnalogThemeController *present();
    // The same over a given host.
    static SaveAnalogThemeController *presentIn(QWidget *host);

    bool saveCurrentAnalogTheme() { return saveCurrentTheme(); }
};
