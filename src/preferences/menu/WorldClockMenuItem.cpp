/*
 * Ties the world-clock page to a WorldClockIcon, which the base owns.
 */
#include "preferences/menu/WorldClockMenuItem.h"

#include "preferences/menu/WorldClockIcon.h"

WorldClockMenuItem::WorldClockMenuItem(QWidget *parent)
    : PrincipalMenuItem(PreferencesMenuItem::worldClockMenuItem, new WorldClockIcon, parent)
{
}
