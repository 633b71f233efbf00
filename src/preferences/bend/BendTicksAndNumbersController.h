#pragma once

#include "preferences/panels/SettingRowsPage.h"

// The bend dial's settings page: the tick marks shown or not, their colour
// and style (lines, or dots: radio tags 0 and 1 are the stored codes), and
// the minute numbers shown or not with their colour. Switching the ticks off
// greys their colour and style rows, not the numbers; switching the numbers
// off greys their colour row.
class BendTicksAndNumbersController : public SettingRowsPage
{
    Q_OBJECT
public:
    explicit BendTicksAndNumbersController(QWidget *parent = nullptr);
};
