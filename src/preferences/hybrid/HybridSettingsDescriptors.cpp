/*
 * Fills in the descriptors through which the shared settings pages reach the hybrid clock's
 * background, border and pictures. The functions build on one another: border() starts from
 * background(), and picture() hosts the list that recentImages() describes, so a change to either
 * base also reaches the function built on it. Each call returns a new descriptor.
 */
#include "preferences/hybrid/HybridSettingsDescriptors.h"

#include "core/ClockNotifications.h"
#include "preferences/clocksettings/BackgroundPicturePage.h"
#include "settings/HybridClockPreferences.h"

namespace HybridSettingsDescriptors {

BackgroundPanelDescriptor background()
{
    BackgroundPanelDescriptor d = BackgroundPanelDescriptor::withSettingsOf(ClockType::Hybrid);
    d.fillTypeNotification = QString(notificationHybridBackgroundPanelChangeFillType);
    d.fillTypeObjects = {QStringLiteral("color"), QStringLiteral("gradient"), QStringLiteral("image")};
    d.enabledNotification = QString(notificationHybridBackgroundHasBeenEnabledOrDisabled4654);
    return d;
}

BackgroundPanelDescriptor border()
{
    // Keeps the background's setting ids and notification names; only the radius differs.
    BackgroundPanelDescriptor d = background();
    // The settings keep a radius for the face's mask; the page offers none.
    d.borderRadius = -1;
    return d;
}

RecentImagesDescriptor recentImages()
{
    // The list goes in as a function's address, so the holder of the descriptor can ask for it
    // when it needs it.
    return {.type = ClockType::Hybrid,
            .imagePathSetting = HybridClockPreferences::BackgroundImagePath,
            .list = &RecentImageHistoryAnalog::list(),
            .selectedNotification = QString(notificationImageHybridHistoryHasSelected0590),
            .cellSize = {}};
}

BackgroundPictureDescriptor picture()
{
    return {.cropType = ImageEditorCropType::hybrid,
            .imageCaption = false,
            .enabledNotification = QString(notificationHybridBackgroundHasBeenEnabledOrDisabled4654),
            .recentImages = BackgroundPicturePage::hostFor(recentImages())};
}

} // namespace HybridSettingsDescriptors
