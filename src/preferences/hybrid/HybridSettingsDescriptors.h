#pragma once

#include "preferences/clocksettings/BackgroundPictureDescriptor.h"
#include "preferences/panels/BackgroundPanelDescriptor.h"
#include "preferences/panels/RecentImagesDescriptor.h"

// The hybrid clock's settings as the shared pages take them: the live
// settings and notification names behind the background, fill-type and
// border pages, and the picture page over the shared list of recent
// pictures.
namespace HybridSettingsDescriptors {

BackgroundPanelDescriptor background();
// The border has a colour and a width; the face is round, so no radius.
BackgroundPanelDescriptor border();
// The list the analog, bend and fantasy pages show too; a pick becomes the
// hybrid background picture.
RecentImagesDescriptor recentImages();
BackgroundPictureDescriptor picture();

} // namespace HybridSettingsDescriptors
