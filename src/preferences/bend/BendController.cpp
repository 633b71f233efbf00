/*
 * Describes the bend page to the shared clock settings page, passing a maker for the sketch so
 * that the caller supplies the parent.
 */
#include "preferences/bend/BendController.h"

#include "preferences/bend/BendSketchController.h"

ClockSettingsPage::Descriptor BendController::bendPage()
{
    ClockSettingsPage::Descriptor d;
    d.type = ClockType::Bend;
    d.title = QStringLiteral("Bend");
    d.makeSketch = [](QWidget *parent) { return new BendSketchController(parent); };
    return d;
}

BendController::BendController(QWidget *parent) : ClockSettingsPage(bendPage(), parent)
{
}
