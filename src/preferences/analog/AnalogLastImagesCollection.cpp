/*
 * Configures the recent image grid for the analog clock: one descriptor carries the clock type,
 * path setting, history list and selection notification, and both constructors pass it to the base
 * class.
 */
#include "preferences/analog/AnalogLastImagesCollection.h"

#include "core/ClockNotifications.h"
#include "settings/AnalogClockPreferences.h"

RecentImagesDescriptor AnalogLastImagesCollection::recentImagesDescriptor()
{
    RecentImagesDescriptor d;
    d.type = ClockType::Analog;
    d.imagePathSetting = AnalogClockPreferences::BackgroundImagePath;
    // Kept by address, so the list has to outlive its users.
    d.list = &RecentImageHistoryAnalog::list();
    d.selectedNotification = QString(notificationImageHistoryAnalogHasSelected);
    return d;
}

AnalogLastImagesCollection::AnalogLastImagesCollection(QWidget *parent)
    : RecentImageGrid(recentImagesDescriptor(), parent)
{
}

AnalogLastImagesCollection::AnalogLastImagesCollection(const QRect &frame, QWidget *parent)
    : RecentImageGrid(recentImagesDescriptor(), frame, parent)
{
}
