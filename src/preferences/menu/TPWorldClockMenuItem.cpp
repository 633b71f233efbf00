/*
 * Ties the world-clock page to a TPWorldClockIcon, which the base takes over.
 */
#include "preferences/menu/TPWorldClockMenuItem.h"

#include "preferences/menu/TPWorldClockIcon.h"

TPWorldClockMenuItem::TPWorldClockMenuItem(QWidget *parent)
    : PrincipalMenuItem(PreferencesMenuItem::worldClockMenuItem, new TPWorldClockIcon, parent)
{
}
