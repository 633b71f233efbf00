/*
 * Registers two factories for the analog clock, one for the sketch page and one for the panel set;
 * each call allocates a new object.
 */
#include "preferences/analog/AnalogSettingsPages.h"

#include "preferences/analog/AnalogController.h"
#include "preferences/analog/AnalogTabViewController.h"
#include "preferences/customize/CustomizePages.h"

void AnalogSettingsPages::registerPages()
{
    CustomizePages::setSketchPageMaker(ClockType::Analog, [] { return new AnalogController; });
    CustomizePages::setPanelSetMaker(ClockType::Analog, [] { return new AnalogTabViewController; });
}
