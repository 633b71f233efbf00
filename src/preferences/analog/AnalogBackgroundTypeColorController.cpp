/*
 * Binds the shared solid-colour page to the analog clock's settings through the descriptor of the
 * analog background page.
 */
#include "preferences/analog/AnalogBackgroundTypeColorController.h"

#include "preferences/analog/AnalogBackgroundAndSizeController.h"

AnalogBackgroundTypeColorController::AnalogBackgroundTypeColorController(QWidget *parent)
    : BackgroundColorPage(AnalogBackgroundAndSizeController::panelDescriptor(), parent)
{
    setObjectName(QStringLiteral("AnalogBackgroundTypeColorController"));
}
