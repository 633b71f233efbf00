#include "preferences/digital/DigitalController.h"

#include "preferences/digital/DigitalSketchController.h"

ClockSettingsPage::Descriptor DigitalController::digitalPage()
{
    ClockSettingsPage::Descriptor d;
    d.type = ClockType::Digital;
    d.title = QStringLiteral("Digital");
    d.makeSketch = [](QWidget *parent) { return new DigitalSketchController(parent); };
    // The face is a wide strip: width, not height, makes its figures legible.
    d.sketchSize = QSize(360, 260);
    return d;
}

DigitalController::DigitalController(QWidget *parent) : ClockSettingsPage(digitalPage(), parent)
{
}
