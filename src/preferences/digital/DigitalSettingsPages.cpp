/*
 * Registers two makers for the digital clock type, one for its sketch page and one for its panel
 * set, each returning a new widget without a parent.
 */
#include "preferences/digital/DigitalSettingsPages.h"

#include "preferences/customize/CustomizePages.h"
#include "preferences/digital/DigitalController.h"
#include "preferences/digital/DigitalTabViewController.h"

void DigitalSettingsPages::registerPages()
{
    CustomizePages::setSketchPageMaker(ClockType::Digital, [] { return new DigitalController; });
    CustomizePages::setPanelSetMaker(ClockType::Digital, [] { return new DigitalTabViewController; });
}
