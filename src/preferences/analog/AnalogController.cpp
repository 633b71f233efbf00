/*
 * Describes the analog clock's settings page by its title, sketch factory and save action, and
 * passes that to the shared page.
 */
#include "preferences/analog/AnalogController.h"

#include "preferences/analog/AnalogSketchKitController.h"
#include "preferences/analog/SaveAnalogThemeController.h"

ClockSettingsPage::Descriptor AnalogController::analogPage()
{
    // The analog sheet keeps a class of its own.
    return {ClockType::Analog, QStringLiteral("Analog"),
            [](QWidget *parent) { return new AnalogSketchKitController(parent); },
            [] { SaveAnalogThemeController::present(); }};
}

AnalogController::AnalogController(QWidget *parent) : ClockSettingsPage(analogPage(), parent)
{
}

AnalogSketchKitController *AnalogController::sketch() const
{
    // The unchecked cast holds because the factory in analogPage() makes this type.
    return static_cast<AnalogSketchKitController *>(sketchNavigator());
}
