/*
 * Fills the shared themes carousel's descriptor with the hybrid clock's type, picture size, item
 * count and reload notification.
 */
#include "preferences/hybrid/HybridThemes.h"

#include "core/ClockNotifications.h"

ThemesCarouselDescriptor HybridThemes::descriptor()
{
    ThemesCarouselDescriptor d;
    d.type = ClockType::Hybrid;
    d.pictureSize = QSize(sizeItem, sizeItem);
    d.visibleItems = visibleItems;
    d.reloadNotification = QString(notificationReloadThemesDataHybrid746387);
    return d;
}
