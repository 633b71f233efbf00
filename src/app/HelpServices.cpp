#include "app/HelpServices.h"

#include "app/NeighbourServices.h"
#include "preferences/help/TPHelpViewController.h"

void installHelpServices()
{
    NeighbourServices &services = NeighbourServices::instance();
    services.makeHelpViewController = [] { return new TPHelpViewController; };
    services.downloadLastVersionInfo = [] { TPHelpViewController::updateHelpIfNeeded(); };
}
