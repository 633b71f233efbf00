#include "app/BreakTimeServices.h"

#include "app/NeighbourServices.h"
#include "breaktime/BreakTimeMechanism.h"
#include "breaktime/BreakTimeOptions.h"
#include "breaktime/settings/BreakTimeController.h"
#include "preferences/PreferencesPages.h"

void installBreakTimeServices()
{
    NeighbourServices &services = NeighbourServices::instance();
    services.loadBreakTimeOptions = [] { BreakTimeOptions::loadBreakTimeOptions(); };
    services.armBreakTimer = [] { BreakTimeMechanism::armBreakTimer(); };
    PreferencesPages::setPageMaker(PreferencesMenuItem::breakTimeMenuItem, [] { return new BreakTimeController; });
}
