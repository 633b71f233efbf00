/*
 * Registers makers for the bend sketch page and its part pages; nothing is built until a maker
 * runs.
 */
#include "preferences/bend/BendSettingsPages.h"

#include "preferences/bend/BendController.h"
#include "preferences/bend/BendTabViewController.h"
#include "preferences/customize/CustomizePages.h"

void BendSettingsPages::registerPages()
{
    CustomizePages::setSketchPageMaker(ClockType::Bend, [] { return new BendController; });
    CustomizePages::setPanelSetMaker(ClockType::Bend, [] { return new BendTabViewController; });
}
