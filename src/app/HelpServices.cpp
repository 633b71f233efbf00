#include "app/HelpServices.h"

#include "app/NeighbourServices.h"
#include "preferences/help/HelpViewController.h"

void installHelpServices()
{
    NeighbourServices &services = NeighbourServices::instance();
    services.makeHelpViewController = [] { return new HelpViewController; };
    services.downloadLastVersionInfo = [] { HelpViewController::updateHelpIfNeeded(); };
}
