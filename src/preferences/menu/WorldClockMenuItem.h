/*
 * Supplies a constructor alone and inherits how the entry behaves from PrincipalMenuItem.
 */
#pragma once

#include "preferences/menu/PrincipalMenuItem.h"

// The world-clock entry (page 2).
class WorldClockMenuItem : public PrincipalMenuItem
{
    Q_OBJECT
public:
    explicit WorldClockMenuItem(QWidget *parent = nullptr);
};
