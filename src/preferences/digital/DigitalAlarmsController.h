#pragma once

#include "preferences/panels/AlarmIndicatorPage.h"

// The digital alarm indicator's settings page: the bell shown while an
// alarm is set, and its colour.
class DigitalAlarmsController : public AlarmIndicatorPage
{
    Q_OBJECT
public:
    explicit DigitalAlarmsController(QWidget *parent = nullptr);
};
