/*
 * Feeds the shared border panel the same digital descriptor that the background page uses.
 */
#include "preferences/digital/DigitalBorderController.h"

#include "preferences/digital/DigitalSettingsDescriptors.h"

DigitalBorderController::DigitalBorderController(QWidget *parent)
    : BorderPanel(DigitalSettingsDescriptors::background(), parent)
{
    setObjectName(QStringLiteral("digitalBorder"));
}
