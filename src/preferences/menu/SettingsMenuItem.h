/*
 * Adds only a constructor; selection, painting and keys stay in PrincipalMenuItem.
 */
#pragma once

#include "preferences/menu/PrincipalMenuItem.h"

// The general-settings entry (page 4).
class SettingsMenuItem : public PrincipalMenuItem
{
    Q_OBJECT
public:
    explicit SettingsMenuItem(QWidget *parent = nullptr);
};
