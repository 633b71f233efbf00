#pragma once

#include "preferences/menu/PrincipalMenuItem.h"

// The customise entry (page 0). The menu opens on the customise page, so it
// starts selected.
class TPCustomizeMenuItem : public PrincipalMenuItem
{
    Q_OBJECT
public:
    explicit TPCustomizeMenuItem(QWidget *parent = nullptr);
};
