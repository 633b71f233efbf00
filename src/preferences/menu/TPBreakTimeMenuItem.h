/*
 * Declares only a constructor, since PrincipalMenuItem holds all the entry's behaviour.
 */
#pragma once

#include "preferences/menu/PrincipalMenuItem.h"

// The break-time entry (page 3).
class TPBreakTimeMenuItem : public PrincipalMenuItem
{
    Q_OBJECT
public:
    explicit TPBreakTimeMenuItem(QWidget *parent = nullptr);
};
