#pragma once

#include "preferences/panels/SettingRowsPage.h"
#include "settings/SettingBounds.h"

// The bend date's settings page: the week day with the day, the month and
// the year, each shown or not by the check box in its caption's place,
// which greys its colour well alone; one size and one font for all three.
class BendDateController : public SettingRowsPage
{
    Q_OBJECT
public:
    // The size slider's range, in points.
    static constexpr int minimumSize = int(SettingBounds::minimumBendDateSize);
    static constexpr int maximumSize = int(SettingBounds::maximumBendDateSize);

    explicit BendDateController(QWidget *parent = nullptr);
};
