#pragma once

#include "preferences/panels/AlarmIndicatorPage.h"

// The bend alarm indicator's settings page: the bell shown on the dial
// while an alarm is set, and its colour.
class BendAlarmsController : public AlarmIndicatorPage
{
    Q_OBJECT
public:
    explicit BendAlarmsController(QWidget *parent = nullptr);
};
