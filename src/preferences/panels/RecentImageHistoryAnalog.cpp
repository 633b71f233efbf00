#include "preferences/panels/RecentImageHistoryAnalog.h"

#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QVariantMap>

namespace {

// The stored record: {"version": 1, "paths": [String]}.
constexpr int archiveVersion = 1;
const QString versionField = QStringLiteral("version");
const QString pathsField = QStringLiteral("paths");

} // namespace

QStringList RecentImageHistoryAnalog::loadRecentImages()
{
    const QVariant stored = UserDefaults::standard().object(recentsRoundImagesKey);
    if (!UserDefaults::isMap(stored))
        return {};
    const QVariantMap record = stored.toMap();
    const QVariant version = record.value(versionField);
    if (!UserDefaults::isIntegral(version) || version.toLongLong() != archiveVersion)
        return {};
    const QVariant paths = record.value(pathsField);
    if (!UserDefaults::isList(paths))
        return {};
    QStringList list;
    for (const QVariant &path : paths.toList()) {
        // A list with anything but strings is not ours: read nothing of it.
        if (!UserDefaults::isString(path))
            return {};
        list.append(path.toString());
    }
    return list;
}

void RecentImageHistoryAnalog::saveRecentImages(const QStringList &list)
{
    QVariantMap record;
    record.insert(versionField, archiveVersion);
    record.insert(pathsField, QVariant(list).toList());
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setObject(recentsRoundImagesKey, record);
    defaults.synchronize();
}

void RecentImageHistoryAnalog::addRecentImage(const QString &path)
{
    QStringList list = loadRecentImages();
    while (list.size() > maximumCount - 1)
        list.removeLast();
    list.prepend(path);
    saveRecentImages(list);
    NotificationCenter::defaultCenter().post(notificationRecentImgeWasAdded, path);
}
