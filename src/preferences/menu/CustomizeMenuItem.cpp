/*
 * Pairs the customise page with its icon and marks it selected, posting nothing.
 */
#include "preferences/menu/CustomizeMenuItem.h"

#include "preferences/menu/CustomizeIcon.h"

CustomizeMenuItem::CustomizeMenuItem(QWidget *parent)
    : PrincipalMenuItem(PreferencesMenuItem::customizeMenuItem, new CustomizeIcon, parent)
{
    setIsSelected(true);
}
