/*
 * Ties the break-time page to its icon, which the base takes over.
 */
#include "preferences/menu/TPBreakTimeMenuItem.h"

#include "preferences/menu/TPBreakTimeIcon.h"

TPBreakTimeMenuItem::TPBreakTimeMenuItem(QWidget *parent)
    : PrincipalMenuItem(PreferencesMenuItem::breakTimeMenuItem, new TPBreakTimeIcon, parent)
{
}
