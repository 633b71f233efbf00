#include "preferences/panels/RecentImageHistoryDigital.h"

namespace {

const RecentImageList &digitalList()
{
    static const RecentImageList digital(RecentImageHistoryDigital::recentsDigitalImagesKey,
                                         RecentImageHistoryDigital::notificationRecentDigitalImgeWasAdded76);
    return digital;
}

} // namespace

QStringList RecentImageHistoryDigital::loadRecentImages()
{
    return digitalList().load();
}

void RecentImageHistoryDigital::saveRecentImages(const QStringList &paths)
{
    digitalList().save(paths);
}

void RecentImageHistoryDigital::addRecentImage(const QString &path)
{
    digitalList().add(path);
}
