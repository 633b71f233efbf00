/*
 * Builds the values that bind the shared settings pages to the digital clock. Each call assembles
 * a new descriptor, and picture() wraps the result of recentImages() for the picture page.
 */
#include "preferences/digital/DigitalSettingsDescriptors.h"

#include "core/ClockNotifications.h"
#include "preferences/clocksettings/BackgroundPicturePage.h"
#include "preferences/panels/RecentImageHistoryDigital.h"
#include "settings/DigitalClockPreferences.h"

#include <QCoreApplication>

namespace DigitalSettingsDescriptors {

BackgroundPanelDescriptor background()
{
    BackgroundPanelDescriptor d = BackgroundPanelDescriptor::withSettingsOf(ClockType::Digital);
    // The name says Analog, but only the digital pages post and follow it.
    d.fillTypeNotification = QString(notificationAnalogBackgroundPanelChangeFillType497397);
    // Colour, gradient, image: the same order in which DigitalBackgroundFillType adds its tabs.
    d.fillTypeObjects = {QStringLiteral("color"), QStringLiteral("gradient"), QStringLiteral("image")};
    // The picture descriptor below carries the same name; changing only one would leave the two on
    // different notifications.
    d.enabledNotification = QString(notificationDigitalBackgroundHasBeenEnabledOrDisabled4298r92);
    return d;
}

RecentImagesDescriptor recentImages()
{
    // The descriptor takes the address of the history list, so that list has to outlive whatever
    // uses the descriptor.
    return {.type = ClockType::Digital,
            .imagePathSetting = DigitalClockPreferences::BackgroundImagePath,
            .list = &RecentImageHistoryDigital::list(),
            .selectedNotification = QString(notificationImageHistoryDigitalHasSelected888),
            .cellSize = QSizeF(77, 35)};
}

BackgroundPictureDescriptor picture()
{
    return {.cropType = ImageEditorCropType::digital,
            .imageCaption = false,
            .enabledNotification = QString(notificationDigitalBackgroundHasBeenEnabledOrDisabled4298r92),
            .recentImages = BackgroundPicturePage::hostFor(recentImages())};
}

AlarmIndicatorDescriptor alarmIndicator()
{
    // The translation context is spelled out because a free function has no tr() of its own; the
    // text is looked up under exactly this context and wording.
    return {.type = ClockType::Digital,
            .show = DigitalClockPreferences::AlarmsShow,
            .color = DigitalClockPreferences::AlarmsColor,
            .info = QCoreApplication::translate(
                "DigitalAlarmsController",
                "A small bell shows on the clock while an alarm is set; rest the pointer on it to see the next "
                "alarms.")};
}

} // namespace DigitalSettingsDescriptors
