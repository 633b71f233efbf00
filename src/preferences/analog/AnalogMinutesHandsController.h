#pragma once

#include "preferences/analog/AnalogHandPage.h"

// The minutes hand's page: show and colour.
class AnalogMinutesHandsController : public AnalogHandPage
{
    Q_OBJECT
public:
    explicit AnalogMinutesHandsController(QWidget *parent = nullptr);
};
