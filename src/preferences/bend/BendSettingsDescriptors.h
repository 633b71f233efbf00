#pragma once

#include "preferences/clocksettings/BackgroundPictureDescriptor.h"
#include "preferences/panels/AlarmIndicatorDescriptor.h"
#include "preferences/panels/BackgroundPanelDescriptor.h"
#include "preferences/panels/RecentImagesDescriptor.h"

// The bend clock's settings as the shared pages take them: the live settings
// and notification names behind the background, fill-type and border pages
// (the fill types posted by their titles, "Color", "Gradient", "Image"), the
// picture page with the shared list of recent pictures, and the alarm
// indicator.
namespace BendSettingsDescriptors {
BackgroundPanelDescriptor background();
// The background's settings without the corner radius: the bend border
// page offers none, though the settings hold one.
BackgroundPanelDescriptor border();
// The list the analog, hybrid, bend and fantasy clocks share; a pick becomes
// the bend background picture.
RecentImagesDescriptor recentImages();
BackgroundPictureDescriptor picture();
AlarmIndicatorDescriptor alarmIndicator();
} // namespace BendSettingsDescriptors
