#pragma once

#include "preferences/menu/PrincipalMenuItem.h"

// The alarms entry (page 1).
class AlarmsMenuItem : public PrincipalMenuItem
{
    Q_OBJECT
public:
    explicit AlarmsMenuItem(QWidget *parent = nullptr);
};
