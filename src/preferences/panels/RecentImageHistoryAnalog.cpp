/*
 * Sends every load, save and add to one RecentImageList, built on the first call and kept for the
 * program's life, so all callers here share one key and notification.
 */
#include "preferences/panels/RecentImageHistoryAnalog.h"

const RecentImageList &RecentImageHistoryAnalog::list()
{
    static const RecentImageList shared(recentsRoundImagesKey, notificationRecentImgeWasAdded);
    return shared;
}

QStringList RecentImageHistoryAnalog::loadRecentImages()
{
    return list().load();
}

void RecentImageHistoryAnalog::saveRecentImages(const QStringList &paths)
{
    list().save(paths);
}

void RecentImageHistoryAnalog::addRecentImage(const QString &path)
{
    list().add(path);
}
