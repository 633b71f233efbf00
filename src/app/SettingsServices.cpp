#include "app/SettingsServices.h"

#include "app/AppDelegate.h"
#include "app/NeighbourServices.h"
#include "core/QuotesController.h"
#include "platform/StatusItemHost.h"
#include "ui/windows/AppCommands.h"

void installSettingsServices()
{
    NeighbourServices::instance().setupQuotes = [] { QuotesController::setupQuotes(); };

    // Each command finds the delegate when it runs: none exists in a page
    // shown without the program around it.
    AppCommands &commands = AppCommands::shared();
    commands.showHelp = [] {
        if (AppDelegate *delegate = AppDelegate::shared())
            delegate->showHelp();
    };
    commands.setDockIconVisible = [](bool visible) {
        if (AppDelegate *delegate = AppDelegate::shared())
            delegate->setDockIconVisible(visible);
    };
    // Making the items again gives every item the settings ask for its
    // current image and adds the alarms item when it is asked for.
    commands.updateStatusItemImages = [] {
        if (AppDelegate *delegate = AppDelegate::shared())
            delegate->createStatusItems();
    };
    commands.updateStatusItems = commands.updateStatusItemImages;
    commands.removeStatusItem = [](StatusItemHost::Item item) {
        AppDelegate *delegate = AppDelegate::shared();
        if (delegate && delegate->statusItemHost())
            delegate->statusItemHost()->removeItem(item);
    };
    commands.showStatusPopover = [] {
        AppDelegate *delegate = AppDelegate::shared();
        if (!delegate || !delegate->statusItemHost())
            return;
        const QRect anchor = delegate->statusItemHost()->anchorRect(StatusItemHost::Item::Menu);
        if (!anchor.isEmpty())
            delegate->showStatusPopover(anchor);
    };
    commands.statusItemsInTray = [] {
        AppDelegate *delegate = AppDelegate::shared();
        return !delegate || !delegate->statusItemHost() || delegate->statusItemHost()->inTray();
    };
    commands.placeAlarmsStatusItem = [](bool present) {
        AppDelegate *delegate = AppDelegate::shared();
        if (!delegate)
            return;
        if (present)
            delegate->createStatusItems();
        else if (StatusItemHost *host = delegate->statusItemHost())
            host->removeItem(StatusItemHost::Item::Alarms);
    };
}
