#include "preferences/panels/RecentImageHistoryAnalog.h"

#include "preferences/panels/RecentImageList.h"

namespace {

const RecentImageList &analogList()
{
    static const RecentImageList shared(RecentImageHistoryAnalog::recentsRoundImagesKey,
                                        RecentImageHistoryAnalog::notificationRecentImgeWasAdded);
    return shared;
}

} // namespace

QStringList RecentImageHistoryAnalog::loadRecentImages()
{
    return analogList().load();
}

void RecentImageHistoryAnalog::saveRecentImages(const QStringList &paths)
{
    analogList().save(paths);
}

void RecentImageHistoryAnalog::addRecentImage(const QString &path)
{
    analogList().add(path);
}
