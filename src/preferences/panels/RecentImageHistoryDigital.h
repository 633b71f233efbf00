#pragma once

#include "core/ClockNotifications.h"
#include "preferences/panels/RecentImageList.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

// The digital clock's own short list of recently cropped background pictures,
// apart from the list the other clock types share; the same rules
// (RecentImageList) under its own key and notification.
class RecentImageHistoryDigital
{
public:
    RecentImageHistoryDigital() = delete;

    static constexpr QLatin1String recentsDigitalImagesKey{"recentsDigitalImagesKey"};
    // Posted after an add, with the added path as object.
    static constexpr QLatin1String notificationRecentDigitalImgeWasAdded76 = ::notificationRecentDigitalImgeWasAdded76;
    // Posted by the digital grid after a pick, with the picked path as object.
    static constexpr QLatin1String notificationImageHistoryDigitalHasSelected888 =
        ::notificationImageHistoryDigitalHasSelected888;

    static constexpr int maximumCount = RecentImageList::maximumCount;

    // The list itself, for the grid that shows it.
    static const RecentImageList &list();

    static QStringList loadRecentImages();
    static void saveRecentImages(const QStringList &list);
    static void addRecentImage(const QString &path);
};
