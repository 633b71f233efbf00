/*
 * Gives CustomizePages two makers for the hybrid clock type, each of which creates a new page on
 * every call.
 */
#include "preferences/hybrid/HybridSettingsPages.h"

#include "preferences/customize/CustomizePages.h"
#include "preferences/hybrid/HybridController.h"
#include "preferences/hybrid/HybridTabViewController.h"

void HybridSettingsPages::registerPages()
{
    CustomizePages::setSketchPageMaker(ClockType::Hybrid, [] { return new HybridController; });
    CustomizePages::setPanelSetMaker(ClockType::Hybrid, [] { return new HybridTabViewController; });
}
