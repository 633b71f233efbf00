#include "app/WorldClockServices.h"

#include "app/AppDelegate.h"
#include "app/NeighbourServices.h"
#include "preferences/PreferencesPages.h"
#include "worldclock/AddNewClockController.h"
#include "worldclock/ClockCollection.h"
#include "worldclock/DesktopWCClockInfo.h"
#include "worldclock/DesktopWorldClockPopoverInfoController.h"
#include "worldclock/TPWorldClockDesktopController.h"
#include "worldclock/TPWorldClockPreferencesController.h"
#include "worldclock/TPWorldClockViewController.h"
#include "worldclock/WorldClockConverteController.h"
#include "worldclock/WorldClockStatusItemController.h"

void installWorldClockServices()
{
    NeighbourServices &services = NeighbourServices::instance();
    services.restoreLastClocks = [] { TPWorldClockDesktopController::restoreLastClocks(); };
    services.rearangeAllWorldClocks = [] { TPWorldClockDesktopController::rearangeAllWorldClocks(); };
    services.displayedClockInfos = [] {
        return DesktopWCClockInfo::archive(TPWorldClockDesktopController::displayedClockInfos());
    };
    // A clock dragged out of the grid lives on the desktop from then on.
    ClockCollection::setDropOnDesktopHandler([](const ClockInfo &clock, const QPoint &origin) {
        TPWorldClockDesktopController::dropClockOnDesktop(origin, clock);
    });
    DesktopWorldClockPopoverInfoController::installPresenter();
    PreferencesPages::setPageMaker(PreferencesMenuItem::worldClockMenuItem,
                                   [] { return new TPWorldClockViewController; });
    TPWorldClockViewController::setSettingsPageMaker([] { return new TPWorldClockPreferencesController; });
    AddNewClockController::install();
    WorldClockConverteController::install();
    services.makeWorldClockStatusItemController = [] {
        return new WorldClockStatusItemController([] {
            if (AppDelegate *delegate = AppDelegate::shared())
                delegate->openPreferencesToAddWorldClock();
        });
    };
}
