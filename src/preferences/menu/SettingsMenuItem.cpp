/*
 * Ties the settings page to a SettingsIcon, which the base takes over.
 */
#include "preferences/menu/SettingsMenuItem.h"

#include "preferences/menu/SettingsIcon.h"

SettingsMenuItem::SettingsMenuItem(QWidget *parent)
    : PrincipalMenuItem(PreferencesMenuItem::settingsMenuItem, new SettingsIcon, parent)
{
}
