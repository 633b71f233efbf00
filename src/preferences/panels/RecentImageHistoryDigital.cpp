/*
 * Does the same forwarding under the digital key: list() builds its RecentImageList once, and the
 * other functions go through it without holding any paths themselves.
 */
#include "preferences/panels/RecentImageHistoryDigital.h"

const RecentImageList &RecentImageHistoryDigital::list()
{
    static const RecentImageList digital(recentsDigitalImagesKey, notificationRecentDigitalImgeWasAdded76);
    return digital;
}

QStringList RecentImageHistoryDigital::loadRecentImages()
{
    return list().load();
}

void RecentImageHistoryDigital::saveRecentImages(const QStringList &paths)
{
    list().save(paths);
}

void RecentImageHistoryDigital::addRecentImage(const QString &path)
{
    list().add(path);
}
