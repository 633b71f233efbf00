/*
 * Only the constructor is its own; everything else is inherited from PrincipalMenuItem.
 */
#pragma once

#include "preferences/menu/PrincipalMenuItem.h"

// The general-settings entry (page 4).
class TPSettingsMenuItem : public PrincipalMenuItem
{
    Q_OBJECT
public:
    explicit TPSettingsMenuItem(QWidget *parent = nullptr);
};
