#pragma once

#include "preferences/panels/SettingRowsPage.h"

// The bend date's settings page: the week day with the day, the month and
// the year, each shown or not by the check box in its caption's place,
// which greys its colour well alone; one size and one font for all three.
class BendDateController : public SettingRowsPage
{
    Q_OBJECT
public:
    // The size slider's range, in points.
    static constexpr int minimumSize = 8;
    static constexpr int maximumSize = 40;

    explicit BendDateController(QWidget *parent = nullptr);
};
