/*
 * Adds a constructor and no state; PrincipalMenuItem does the actual work.
 */
#pragma once

#include "preferences/menu/PrincipalMenuItem.h"

// The world-clock entry (page 2).
class TPWorldClockMenuItem : public PrincipalMenuItem
{
    Q_OBJECT
public:
    explicit TPWorldClockMenuItem(QWidget *parent = nullptr);
};
