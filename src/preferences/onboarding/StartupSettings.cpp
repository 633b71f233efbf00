#include "preferences/onboarding/StartupSettings.h"

#include "platform/LoginItem.h"
#include "platform/UserDefaults.h"
#include "ui/windows/AppCommands.h"

namespace {
const QString runOnLoginKey = QStringLiteral("AplicationRunOnLogin");
const QString dockIconKey = QStringLiteral("DockIconIsHidden");
const QString blackAndWhiteKey = QStringLiteral("BlackAndWhiteStatusIcon");
const QString alarmsKey = QStringLiteral("PlaceAlarmsIconOnStatusBar");
const QString worldClockKey = QStringLiteral("PlaceWorldClockOnStatusBar");

bool stored(const QString &key)
{
    return UserDefaults::standard().boolForKey(key);
}

void store(const QString &key, bool value)
{
    UserDefaults::standard().setBool(key, value);
}

void placeItem(const QString &key, StatusItemHost::Item item, bool on)
{
    store(key, on);
    if (on)
        AppCommands::shared().callUpdateStatusItems();
    else
        AppCommands::shared().callRemoveStatusItem(item);
}
} // namespace

bool StartupSettings::launchOnStartup()
{
    return stored(runOnLoginKey);
}

bool StartupSettings::setLaunchOnStartup(bool on)
{
    store(runOnLoginKey, on);
    if (!LoginItem::setEnabled(LoginItem::helperIdentifier(), on) && on) {
        store(runOnLoginKey, false);
        return false;
    }
    return on;
}

bool StartupSettings::dockIconHidden()
{
    return !stored(dockIconKey);
}

void StartupSettings::setDockIconHidden(bool hidden)
{
    AppCommands::shared().callSetDockIconVisible(!hidden);
    store(dockIconKey, !hidden);
}

bool StartupSettings::blackAndWhiteIcons()
{
    return stored(blackAndWhiteKey);
}

void StartupSettings::setBlackAndWhiteIcons(bool on)
{
    store(blackAndWhiteKey, on);
    AppCommands::shared().callUpdateStatusItems();
}

bool StartupSettings::alarmsOnStatusBar()
{
    return stored(alarmsKey);
}

void StartupSettings::setAlarmsOnStatusBar(bool on)
{
    placeItem(alarmsKey, StatusItemHost::Item::Alarms, on);
}

bool StartupSettings::worldClockOnStatusBar()
{
    return stored(worldClockKey);
}

void StartupSettings::setWorldClockOnStatusBar(bool on)
{
    placeItem(worldClockKey, StatusItemHost::Item::WorldClock, on);
}

void StartupSettings::showStatusPopover()
{
    AppCommands::shared().callShowStatusPopover();
}
