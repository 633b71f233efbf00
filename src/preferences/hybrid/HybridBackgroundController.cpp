/*
 * Sets up the shared background panel with the hybrid settings and hands it the hybrid fill-type
 * tabs as its fill-type view.
 */
#include "preferences/hybrid/HybridBackgroundController.h"

#include "preferences/hybrid/HybridBackgroundFillType.h"
#include "preferences/hybrid/HybridSettingsDescriptors.h"

HybridBackgroundController::HybridBackgroundController(QWidget *parent)
    : BackgroundPanel(HybridSettingsDescriptors::background(), parent),
      m_fillType(new HybridBackgroundFillType(this))
{
    setObjectName(QStringLiteral("hibridBackground"));
    setFillTypeView(m_fillType);
}
