/*
 * Pairs the alarms page with its icon, which the base adopts.
 */
#include "preferences/menu/AlarmsMenuItem.h"

#include "preferences/menu/AlarmIcon.h"

AlarmsMenuItem::AlarmsMenuItem(QWidget *parent)
    : PrincipalMenuItem(PreferencesMenuItem::alarmsMenuItem, new AlarmIcon, parent)
{
}
