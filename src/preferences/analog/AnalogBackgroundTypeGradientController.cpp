/*
 * Binds the shared gradient page to the analog clock's settings through the descriptor of the
 * analog background page.
 */
#include "preferences/analog/AnalogBackgroundTypeGradientController.h"

#include "preferences/analog/AnalogBackgroundAndSizeController.h"

AnalogBackgroundTypeGradientController::AnalogBackgroundTypeGradientController(QWidget *parent)
    : BackgroundGradientPage(AnalogBackgroundAndSizeController::panelDescriptor(), parent)
{
    setObjectName(QStringLiteral("AnalogBackgroundTypeGradientController"));
}
