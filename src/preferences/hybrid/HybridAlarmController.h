#pragma once

#include "preferences/panels/SettingRowsPage.h"

// The hybrid next-alarm line's settings page: its colour and its font.
class HybridAlarmController : public SettingRowsPage
{
    Q_OBJECT
public:
    // The font pop-up's entries: the program's clock-text fonts.
    static QStringList availableFonts();

    explicit HybridAlarmController(QWidget *parent = nullptr);
};
