#include "app/WorldClockServices.h"

#include "app/AppDelegate.h"
#include "app/NeighbourServices.h"
#include "preferences/PreferencesPages.h"
#include "worldclock/AddNewClockController.h"
#include "worldclock/ClockCollection.h"
#include "worldclock/DesktopWorldClockInfo.h"
#include "worldclock/DesktopWorldClockPopoverInfoController.h"
#include "worldclock/WorldClockConverterController.h"
#include "worldclock/WorldClockDesktopController.h"
#include "worldclock/WorldClockPreferencesController.h"
#include "worldclock/WorldClockStatusItemController.h"
#include "worldclock/WorldClockViewController.h"
#include "ui/WindowWideKeys.h"
#include "ui/windows/Storyboard.h"

#include <QCoreApplication>

void installWorldClockServices()
{
    NeighbourServices &services = NeighbourServices::instance();
    services.restoreLastClocks = [] { WorldClockDesktopController::restoreLastClocks(); };
    services.rearangeAllWorldClocks = [] { WorldClockDesktopController::rearangeAllWorldClocks(); };
    services.desktopClocksToStore = [] {
        return DesktopWorldClockInfo::archive(WorldClockDesktopController::desktopClockInfos());
    };
    // A clock dragged out of the grid lives on the desktop from then on.
    ClockCollection::setDropOnDesktopHandler([](const ClockInfo &clock, const QPoint &origin) {
        WorldClockDesktopController::dropClockOnDesktop(origin, clock);
    });
    DesktopWorldClockPopoverInfoController::installPresenter();
    // From any window of the program: no window switcher lists the desktop
    // clocks. Without one the keys go on to the window.
    WindowWideKeys::add(WorldClockDesktopController::nextClockKeys(), QCoreApplication::instance(),
                        [] { return WorldClockDesktopController::giveKeyboardToNextClock(); });
    PreferencesPages::setPageMaker(PreferencesMenuItem::worldClockMenuItem,
                                   [] { return new WorldClockViewController; });
    WorldClockViewController::setSettingsPageMaker([] { return new WorldClockPreferencesController; });
    AddNewClockController::install();
    WorldClockConverterController::install();
    Storyboard::registerScene(QStringLiteral("worldClockStatusItem"), [] {
        return new WorldClockStatusItemController([] {
            if (AppDelegate *delegate = AppDelegate::shared())
                delegate->openPreferencesToAddWorldClock();
        });
    });
    services.makeWorldClockStatusItemController = [] {
        return Storyboard::instantiate(QStringLiteral("worldClockStatusItem"));
    };
}
