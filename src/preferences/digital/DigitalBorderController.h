#pragma once

#include "preferences/panels/BorderPanel.h"

// The digital clock's border page: outline colour, corner radius and width.
class DigitalBorderController : public BorderPanel
{
    Q_OBJECT
public:
    explicit DigitalBorderController(QWidget *parent = nullptr);
};
