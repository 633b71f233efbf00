/*
 * Holds one shared set of callbacks, created on first use, and tests each for a target before
 * calling it, because invoking an empty `std::function` throws.
 */
#include "ui/windows/AppCommands.h"

AppCommands &AppCommands::shared()
{
    static AppCommands commands;
    return commands;
}

void AppCommands::callShowHelp() const
{
    if (showHelp)
        showHelp();
}

void AppCommands::callSetDockIconVisible(bool visible) const
{
    if (setDockIconVisible)
        setDockIconVisible(visible);
}

void AppCommands::callPlaceAlarmsStatusItem(bool present) const
{
    if (placeAlarmsStatusItem)
        placeAlarmsStatusItem(present);
}

void AppCommands::callUpdateStatusItemImages() const
{
    if (updateStatusItemImages)
        updateStatusItemImages();
}

void AppCommands::callUpdateStatusItems() const
{
    if (updateStatusItems)
        updateStatusItems();
}

void AppCommands::callRemoveStatusItem(StatusItemHost::Item item) const
{
    if (removeStatusItem)
        removeStatusItem(item);
}

void AppCommands::callShowStatusPopover() const
{
    if (showStatusPopover)
        showStatusPopover();
}

bool AppCommands::callStatusItemsInTray() const
{
    // The one command with a result, so an empty one needs a fallback answer.
    return statusItemsInTray ? statusItemsInTray() : true;
}

// Assigns over the object in place, so references obtained from `shared` stay valid.
void AppCommands::clear()
{
    *this = AppCommands();
}
