/*
 * Fills the shared hand page with the hours hand's captions and preference accessors.
 */
#include "preferences/analog/AnalogHoursHandsController.h"

#include "settings/AnalogClockPreferences.h"

using P = AnalogClockPreferences;

AnalogHoursHandsController::AnalogHoursHandsController(QWidget *parent)
    : AnalogHandPage({tr("Hours hand"), tr("Show"), &P::handsHoursShow,
                      &P::setHandsHoursShow, &P::handsHoursColor, &P::setHandsHoursColor},
                     parent)
{
    // The tab controller finds the page by this name.
    setObjectName(QStringLiteral("hours"));
}
