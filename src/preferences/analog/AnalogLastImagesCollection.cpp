#include "preferences/analog/AnalogLastImagesCollection.h"

#include "platform/NotificationCenter.h"
#include "preferences/panels/RecentImageHistoryAnalog.h"
#include "settings/AnalogClockPreferences.h"

void AnalogLastImagesCollection::imageWasSelectedWith(const QString &imagePath)
{
    // The setter reloads the picture, redraws the background and saves; the
    // fill type stays as it is (the grid sits on the picture page).
    AnalogClockPreferences::setBackgroundImagePath(imagePath);
    NotificationCenter::defaultCenter().post(RecentImageHistoryAnalog::notificationImageHistoryAnalogHasSelected,
                                             imagePath);
    // Picked path first, the rest in their order, missing files already gone.
    RecentImageHistoryAnalog::saveRecentImages(items());
}
