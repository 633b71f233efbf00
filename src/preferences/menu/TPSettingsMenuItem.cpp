/*
 * Ties the settings page to a TPSettingsIcon, which the base owns.
 */
#include "preferences/menu/TPSettingsMenuItem.h"

#include "preferences/menu/TPSettingsIcon.h"

TPSettingsMenuItem::TPSettingsMenuItem(QWidget *parent)
    : PrincipalMenuItem(PreferencesMenuItem::settingsMenuItem, new TPSettingsIcon, parent)
{
}
