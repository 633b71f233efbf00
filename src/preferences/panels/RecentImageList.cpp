/*
 * Keeps picture paths in the user defaults and nowhere else: the object holds just its key and
 * notification name, so each load reads the stored record anew. An add is a load, a trim, a
 * prepend and a save, with the notification last, so an observer that reloads on it finds the new
 * path.
 */
#include "preferences/panels/RecentImageList.h"

#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QVariantMap>

#include <utility>

namespace {

// The stored record: {"version": 1, "paths": [String]}.
constexpr int archiveVersion = 1;
const QString versionField = QStringLiteral("version");
const QString pathsField = QStringLiteral("paths");

} // namespace

RecentImageList::RecentImageList(QString key, QString addedNotification)
    : m_key(std::move(key)), m_addedNotification(std::move(addedNotification))
{
}

QStringList RecentImageList::load() const
{
    const QVariant stored = UserDefaults::standard().object(m_key);
    if (!UserDefaults::isMap(stored))
        return {};
    const QVariantMap record = stored.toMap();
    const QVariant version = record.value(versionField);
    // Any version but 1, a newer one included, reads as an empty list, and the next add then
    // writes over that record.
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

void RecentImageList::save(const QStringList &list) const
{
    QVariantMap record;
    record.insert(versionField, archiveVersion);
    record.insert(pathsField, QVariant(list).toList());
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setObject(m_key, record);
    defaults.synchronize();
}

void RecentImageList::add(const QString &path) const
{
    QStringList list = load();
    // Trims to five before the prepend, so that six remain: a stored list of eight loses its last
    // three, one of four loses none and ends at five.
    while (list.size() > maximumCount - 1)
        list.removeLast();
    list.prepend(path);
    save(list);
    NotificationCenter::defaultCenter().post(m_addedNotification, path);
}
