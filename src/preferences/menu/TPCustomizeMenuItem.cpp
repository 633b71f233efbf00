/*
 * Ties the customise page to its icon and marks the entry as selected.
 */
#include "preferences/menu/TPCustomizeMenuItem.h"

#include "preferences/menu/TPCustomizeIcon.h"

TPCustomizeMenuItem::TPCustomizeMenuItem(QWidget *parent)
    : PrincipalMenuItem(PreferencesMenuItem::customizeMenuItem, new TPCustomizeIcon, parent)
{
    // Sets the state only; select() would open the page too.
    setIsSelected(true);
}
