#pragma once

#include "preferences/menu/PrincipalMenuItem.h"

// The customise entry (page 0). The menu opens on the customise page, so it
// starts selected.
class CustomizeMenuItem : public PrincipalMenuItem
{
    Q_OBJECT
public:
    explicit CustomizeMenuItem(QWidget *parent = nullptr);
};
