#include "preferences/panels/RecentImageHistoryAnalog.h"

#include "preferences/panels/RecentImageList.h"

namespace {

const RecentImageList &list()
{
    static const RecentImageList shared(RecentImageHistoryAnalog::recentsRoundImagesKey,
                                        RecentImageHistoryAnalog::notificationRecentImgeWasAdded);
    return shared;
}

} // namespace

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
