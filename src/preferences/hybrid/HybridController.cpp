/*
 * Describes the hybrid clock's settings page and passes that description to ClockSettingsPage.
 */
#include "preferences/hybrid/HybridController.h"

#include "preferences/hybrid/HybridSketchController.h"

ClockSettingsPage::Descriptor HybridController::hybridPage()
{
    ClockSettingsPage::Descriptor d;
    d.type = ClockType::Hybrid;
    d.title = QStringLiteral("Hybrid");
    // A factory, so the sketch is made with whatever parent the caller passes.
    d.makeSketch = [](QWidget *parent) { return new HybridSketchController(parent); };
    return d;
}

HybridController::HybridController(QWidget *parent) : ClockSettingsPage(hybridPage(), parent)
{
}
