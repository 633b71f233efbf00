/*
 * Opens the shared border panel on the hybrid clock's border settings.
 */
#include "preferences/hybrid/HybridBorderController.h"

#include "preferences/hybrid/HybridSettingsDescriptors.h"

HybridBorderController::HybridBorderController(QWidget *parent)
    : BorderPanel(HybridSettingsDescriptors::border(), parent)
{
    setObjectName(QStringLiteral("hibridBorder"));
}
