#pragma once

#include "preferences/panels/BorderPanel.h"

// The analog clock's border page (the sketch's border): outline colour, corner
// radius and width. A radius change also redraws the ticks and numerals,
// which the live setting posts.
class AnalogBorderController : public BorderPanel
{
    Q_OBJECT
public:
    explicit AnalogBorderController(QWidget *parent = nullptr);
};
