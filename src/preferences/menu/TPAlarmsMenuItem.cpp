/*
 * Ties the alarms page to a TPAlarmIcon, which the base owns.
 */
#include "preferences/menu/TPAlarmsMenuItem.h"

#include "preferences/menu/TPAlarmIcon.h"

TPAlarmsMenuItem::TPAlarmsMenuItem(QWidget *parent)
    : PrincipalMenuItem(PreferencesMenuItem::alarmsMenuItem, new TPAlarmIcon, parent)
{
}
