/*
 * Configures the shared themes carousel for the analog clock: analogThemes fills a descriptor with
 * clock type, square picture size, item count and reload notification, and the constructor hands
 * it to the base class.
 */
#include "preferences/analog/AnalogPreferencesThemesSelectionController.h"

#include "core/ClockNotifications.h"

ThemesCarouselDescriptor AnalogPreferencesThemesSelectionController::analogThemes()
{
    ThemesCarouselDescriptor d;
    d.type = ClockType::Analog;
    d.pictureSize = QSize(sizeItem, sizeItem);
    d.visibleItems = 15;
    d.reloadNotification = QString(notificationReloadThemesDataAnalog);
    return d;
}

AnalogPreferencesThemesSelectionController::AnalogPreferencesThemesSelectionController(QWidget *parent)
    : ThemesCarouselPage(analogThemes(), parent)
{
    setObjectName(QStringLiteral("AnalogPreferencesThemesSelectionController"));
}
