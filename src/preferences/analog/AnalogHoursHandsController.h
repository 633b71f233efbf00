#pragma once

#include "preferences/analog/AnalogHandPage.h"

// The hours hand's page: show and colour.
class AnalogHoursHandsController : public AnalogHandPage
{
    Q_OBJECT
public:
    explicit AnalogHoursHandsController(QWidget *parent = nullptr);
};
