/*
 * Fills in the descriptor that lets the shared themes page serve the bend clock; it holds no
 * state.
 */
#include "preferences/bend/BendThemes.h"

#include "core/ClockNotifications.h"

ThemesCarouselDescriptor BendThemes::descriptor()
{
    ThemesCarouselDescriptor d;
    d.type = ClockType::Bend;
    d.pictureSize = QSize(sizeItem, sizeItem);
    d.visibleItems = visibleItems;
    d.reloadNotification = QString(notificationReloadThemesDataBend87);
    return d;
}
