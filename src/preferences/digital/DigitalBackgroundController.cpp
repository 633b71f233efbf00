/*
 * Builds the shared background panel over the digital settings, creates the fill-type tab view as
 * its child and hands it to the panel.
 */
#include "preferences/digital/DigitalBackgroundController.h"

#include "preferences/digital/DigitalBackgroundFillType.h"
#include "preferences/digital/DigitalSettingsDescriptors.h"

DigitalBackgroundController::DigitalBackgroundController(QWidget *parent)
    : BackgroundPanel(DigitalSettingsDescriptors::background(), parent),
      m_fillType(new DigitalBackgroundFillType(this))
{
    setObjectName(QStringLiteral("digitalBackground"));
    setFillTypeView(m_fillType);
}
