/*
 * Pairs the break-time page with its icon, which the base adopts.
 */
#include "preferences/menu/BreakTimeMenuItem.h"

#include "preferences/menu/BreakTimeIcon.h"

BreakTimeMenuItem::BreakTimeMenuItem(QWidget *parent)
    : PrincipalMenuItem(PreferencesMenuItem::breakTimeMenuItem, new BreakTimeIcon, parent)
{
}
