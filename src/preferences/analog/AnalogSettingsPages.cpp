#include "preferences/analog/AnalogSettingsPages.h"

#include "preferences/analog/TPAnalogController.h"
#include "preferences/analog/TPAnalogTabViewController.h"
#include "preferences/customize/CustomizePages.h"

void AnalogSettingsPages::registerPages()
{
    CustomizePages::setSketchPageMaker(ClockType::Analog, [] { return new TPAnalogController; });
    CustomizePages::setPanelSetMaker(ClockType::Analog, [] { return new TPAnalogTabViewController; });
}
