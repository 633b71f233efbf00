#pragma once

#include "preferences/panels/SettingRowsPage.h"

// The digital date strip's settings page: the colours of the days, of the
// weekend and of the strip behind them, the font, and whether the day and
// the month show.
class DigitalDateController : public SettingRowsPage
{
    Q_OBJECT
public:
    // The font pop-up's entries: the program's clock-text fonts.
    static QStringList availableFonts();

    explicit DigitalDateController(QWidget *parent = nullptr);
};
