/*
 * Fills the descriptor that fits the shared themes page to the digital clock.
 */
#include "preferences/digital/DigitalThemes.h"

#include "core/ClockNotifications.h"

ThemesCarouselDescriptor DigitalThemes::descriptor()
{
    ThemesCarouselDescriptor d;
    d.type = ClockType::Digital;
    // Integer division: 221 / 3 gives a height of 73.
    d.pictureSize = QSize(sizeItem, sizeItem / 3);
    d.visibleItems = visibleItems;
    d.reloadNotification = QString(notificationReloadThemesDataDigital);
    return d;
}
