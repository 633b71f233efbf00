/*
 * Binds the shared border page to the analog settings through the background page's descriptor.
 */
#include "preferences/analog/AnalogBorderController.h"

#include "preferences/analog/AnalogBackgroundAndSizeController.h"

AnalogBorderController::AnalogBorderController(QWidget *parent)
    : BorderPanel(AnalogBackgroundAndSizeController::panelDescriptor(), parent)
{
    setObjectName(QStringLiteral("AnalogBorderController"));
}
