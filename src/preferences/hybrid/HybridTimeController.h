#pragma once

#include "preferences/panels/SettingRowsPage.h"

// The hybrid time line's settings page: the time's colour and font, short
// time without seconds, the colours of the week days, the weekend and
// today's marker, and the capsule's own background, whose well greys while
// it is off. Each appearance writes the background switch back, so the
// face redraws the time once.
class HybridTimeController : public SettingRowsPage
{
    Q_OBJECT
public:
    // The font pop-up's entries: the program's clock-text fonts.
    static QStringList availableFonts();

    explicit HybridTimeController(QWidget *parent = nullptr);
};
