/*
 * Gives the shared border panel the bend descriptor that leaves out the corner radius.
 */
#include "preferences/bend/BendBorderController.h"

#include "preferences/bend/BendSettingsDescriptors.h"

BendBorderController::BendBorderController(QWidget *parent) : BorderPanel(BendSettingsDescriptors::border(), parent)
{
    setObjectName(QStringLiteral("bendBorder"));
}
