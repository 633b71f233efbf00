/*
 * Binds the shared hand page to the minutes hand by handing it the captions plus the setting's
 * visibility and colour accessors.
 */
#include "preferences/analog/AnalogMinutesHandsController.h"

#include "settings/AnalogClockPreferences.h"

using P = AnalogClockPreferences;

AnalogMinutesHandsController::AnalogMinutesHandsController(QWidget *parent)
    : AnalogHandPage({tr("Minutes hand"), tr("Show"), &P::handsMinutesShow,
                      &P::setHandsMinutesShow, &P::handsMinutesColor, &P::setHandsMinutesColor},
                     parent)
{
    setObjectName(QStringLiteral("minutes"));
}
