#pragma once

#include "preferences/menu/PrincipalMenuItem.h"

// The alarms entry (page 1).
class TPAlarmsMenuItem : public PrincipalMenuItem
{
    Q_OBJECT
public:
    explicit TPAlarmsMenuItem(QWidget *parent = nullptr);
};
