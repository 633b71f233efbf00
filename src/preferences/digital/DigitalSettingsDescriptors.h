#pragma once

#include "preferences/clocksettings/BackgroundPictureDescriptor.h"
#include "preferences/panels/AlarmIndicatorDescriptor.h"
#include "preferences/panels/BackgroundPanelDescriptor.h"
#include "preferences/panels/RecentImagesDescriptor.h"

// The digital clock's settings as the shared pages take them: the live
// settings and notification names behind the background, fill-type and
// border pages, the picture page with its own list of recent pictures in
// wide cells, and the alarm indicator.
namespace DigitalSettingsDescriptors {

BackgroundPanelDescriptor background();
// The digital clock's own list; a pick becomes the digital background
// picture. The cells are 77 x 35 whatever the grid's width, the face's
// three-to-one shape.
RecentImagesDescriptor recentImages();
BackgroundPictureDescriptor picture();
AlarmIndicatorDescriptor alarmIndicator();

} // namespace DigitalSettingsDescriptors
