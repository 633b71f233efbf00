#pragma once

#include "preferences/panels/SettingRowsPage.h"

// The digital time's settings page: colour, drawing style (the time drawing
// kit's nineteen styles), short time without seconds, and the AM/PM marker.
class DigitalTimeController : public SettingRowsPage
{
    Q_OBJECT
public:
    // The style pop-up's entries, as the drawing kit names its styles.
    static QStringList availableFonts();

    explicit DigitalTimeController(QWidget *parent = nullptr);
};
