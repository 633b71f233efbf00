/*
 * Builds the descriptors through which the shared pages work on the bend settings. Each call
 * returns a new value, and some build on others: border() starts from background(), and picture()
 * takes in recentImages(), so a change to the inner one reaches both.
 */
#include "preferences/bend/BendSettingsDescriptors.h"

#include "core/ClockNotifications.h"
#include "preferences/clocksettings/BackgroundPicturePage.h"
#include "settings/BendClockPreferences.h"

#include <QCoreApplication>

namespace BendSettingsDescriptors {

BackgroundPanelDescriptor background()
{
    BackgroundPanelDescriptor d = BackgroundPanelDescriptor::withSettingsOf(ClockType::Bend);
    d.fillTypeNotification = QString(notificationBendBackgroundPanelChangeFillType);
    // Left untranslated because the fill type is posted by these strings, which must stay the same
    // in every language.
    d.fillTypeObjects = {QStringLiteral("Color"), QStringLiteral("Gradient"), QStringLiteral("Image")};
    d.enabledNotification = QString(notificationBendBackgroundHasBeenEnabledOrDisabled4654);
    return d;
}

BackgroundPanelDescriptor border()
{
    BackgroundPanelDescriptor d = background();
    // -1 takes the place of a setting and marks the radius as absent; the other fields stay as
    // background() set them.
    d.borderRadius = -1;
    return d;
}

RecentImagesDescriptor recentImages()
{
    // Holds the address of the shared list and not a copy, while the path setting is the bend
    // clock's own.
    return {.type = ClockType::Bend,
            .imagePathSetting = BendClockPreferences::BackgroundImagePath,
            .list = &RecentImageHistoryAnalog::list(),
            .selectedNotification = QString(notificationImageHistoryBendHasSelected888),
            .cellSize = {}};
}

BackgroundPictureDescriptor picture()
{
    // Uses the same enabled notification as background(), so the two stay in step.
    return {.cropType = ImageEditorCropType::bend,
            .imageCaption = true,
            .enabledNotification = QString(notificationBendBackgroundHasBeenEnabledOrDisabled4654),
            .recentImages = BackgroundPicturePage::hostFor(recentImages())};
}

AlarmIndicatorDescriptor alarmIndicator()
{
    // The text is translated on this call, so it keeps the language in force when the descriptor
    // was made.
    return {.type = ClockType::Bend,
            .show = BendClockPreferences::AlarmsShow,
            .color = BendClockPreferences::AlarmsColor,
            .info = QCoreApplication::translate(
                "BendAlarmsController",
                "A small bell shows on the dial while an alarm is set; rest the pointer on it to see the next "
                "alarms.")};
}

} // namespace BendSettingsDescriptors
