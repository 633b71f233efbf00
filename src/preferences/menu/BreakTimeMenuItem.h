/*
 * Declares a menu entry that adds only its constructor to PrincipalMenuItem.
 */
#pragma once

#include "preferences/menu/PrincipalMenuItem.h"

// The break-time entry (page 3).
class BreakTimeMenuItem : public PrincipalMenuItem
{
    Q_OBJECT
public:
    explicit BreakTimeMenuItem(QWidget *parent = nullptr);
};
