#include "preferences/panels/RecentImageHistoryDigital.h"

namespace {

const RecentImageList &list()
{
    static const RecentImageList digital(RecentImageHistoryDigital::recentsDigitalImagesKey,
                                         RecentImageHistoryDigital::notificationRecentDigitalImgeWasAdded76);
    return digital;
}

} // namespace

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
