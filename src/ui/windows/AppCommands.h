#pragma once

#include "platform/StatusItemHost.h"

#include <functional>

// Program commands that live at the top of the program (the application
// delegate and its menu-bar items) for pages below it to call. The
// application fills them at start; an empty command does nothing.
class AppCommands
{
public:
    static AppCommands &shared();

    // Opens the user guide, or brings it forward.
    std::function<void()> showHelp;
    // true: the program keeps its taskbar entry (the Dock icon elsewhere).
    std::function<void(bool visible)> setDockIconVisible;
    // Adds the alarms menu-bar item (with the image the settings ask for) or
    // removes it.
    std::function<void(bool present)> placeAlarmsStatusItem;
    // Gives every menu-bar item present the colour or black-and-white image
    // that "BlackAndWhiteStatusIcon" asks for.
    std::function<void()> updateStatusItemImages;
    // Makes the menu-bar items match the stored keys again: the ones switched
    // on are added, every present one gets its image.
    std::function<void()> updateStatusItems;
    // Takes one item off the menu bar.
    std::function<void(StatusItemHost::Item item)> removeStatusItem;
    // Opens the main menu popover under its menu-bar item.
    std::function<void()> showStatusPopover;
    // Whether the menu-bar items stand in the system tray (else in the
    // program's own strip).
    std::function<bool()> statusItemsInTray;

    void callShowHelp() const;
    void callSetDockIconVisible(bool visible) const;
    void callPlaceAlarmsStatusItem(bool present) const;
    void callUpdateStatusItemImages() const;
    void callUpdateStatusItems() const;
    void callRemoveStatusItem(StatusItemHost::Item item) const;
    void callShowStatusPopover() const;
    // With no program around, the tray.
    bool callStatusItemsInTray() const;

    // Empties every command.
    void clear();

private:
    AppCommands() = default;
};
