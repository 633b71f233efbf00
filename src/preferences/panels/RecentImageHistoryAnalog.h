#pragma once

#include "core/ClockNotifications.h"
#include "preferences/panels/RecentImageList.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

// The short list of recently cropped pictures that the analog, hybrid, bend
// and both fantasy clock types share (the digital clock keeps its own).
// The list's rules are RecentImageList's.
class RecentImageHistoryAnalog
{
public:
    RecentImageHistoryAnalog() = delete;

    static constexpr QLatin1String recentsRoundImagesKey{"recentsRoundImagesKey"};
    // Posted after an add, with the added path as object.
    static constexpr QLatin1String notificationRecentImgeWasAdded = ::notificationRecentImgeWasAdded;
    // Posted by a grid after a pick, with the picked path as object.
    static constexpr QLatin1String notificationImageHistoryAnalogHasSelected =
        ::notificationImageHistoryAnalogHasSelected;

    static constexpr int maximumCount = RecentImageList::maximumCount;

    // The list itself, for the grids that show it.
    static const RecentImageList &list();

    static QStringList loadRecentImages();
    // Stores the list as given and writes the defaults file at once.
    static void saveRecentImages(const QStringList &list);
    // Puts the path first, dropping the oldest entries beyond six, and says so.
    static void addRecentImage(const QString &path);
};
