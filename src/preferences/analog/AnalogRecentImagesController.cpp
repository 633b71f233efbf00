/*
 * Gives the shared host a factory that creates the analog grid as its child.
 */
#include "preferences/analog/AnalogRecentImagesController.h"

AnalogRecentImagesController::AnalogRecentImagesController(QWidget *parent)
    : RecentImagesHost([](QWidget *host) { return new AnalogLastImagesCollection(QRect(), host); }, parent)
{
    setObjectName(QStringLiteral("AnalogRecentImagesController"));
}
