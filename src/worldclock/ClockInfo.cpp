/*
 * Turns lists of world clocks into one versioned value for user defaults and back again. On the
 * way out, each clock encodes itself into a map of entries, and the maps are wrapped in an archive
 * that carries a version. On the way back, the wrapper is checked first, then the maps are decoded
 * one by one, with wrongly typed entries replaced by empty texts or zeros. Subclasses share the
 * wrapper and the base entries and add their own.
 */
#include "worldclock/ClockInfo.h"

#include "platform/UserDefaults.h"

#include <QUuid>

namespace {

// The stored list: {"version": 1, "records": [{"$class": ..., entries...}]}.
constexpr int archiveVersion = 1;
const QString versionField = QStringLiteral("version");
const QString recordsField = QStringLiteral("records");
const QString classField = QStringLiteral("$class");

// The type is tested before converting, because QVariant would also turn a stored number 5 into
// the text "5".
QString stringEntry(const QVariantMap &entries, const QString &key)
{
    const QVariant v = entries.value(key);
    return UserDefaults::isString(v) ? v.toString() : QString();
}

double numberEntry(const QVariantMap &entries, const QString &key)
{
    const QVariant v = entries.value(key);
    return UserDefaults::isNumber(v) ? v.toDouble() : 0.0;
}

} // namespace

// The identifier differs on every construction, so two default clocks do not compare equal.
ClockInfo::ClockInfo() : identifier(newIdentifier()) {}

// Longitude comes before latitude here, while the fields are declared the other way round. Both
// are doubles, so swapped arguments would compile without a warning.
ClockInfo::ClockInfo(const QString &name, const QString &city, const QString &zone, int minuteOffset, qint64 cityId,
                     double lon, double lat)
    : clockName(name),
      clockCity(city),
      timeZone(zone),
      minuteDecale(minuteOffset),
      latitude(lat),
      longitude(lon),
      identifier(newIdentifier()),
      id(cityId)
{
}

QString ClockInfo::newIdentifier()
{
    // Identifiers are matched as exact text, so the upper case matters to whoever compares them.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// Numbers are compared exactly and the identifier counts too, so two clocks for the same city made
// separately are different.
bool operator==(const ClockInfo &a, const ClockInfo &b)
{
    return a.clockName == b.clockName && a.clockCity == b.clockCity && a.timeZone == b.timeZone
           && a.minuteDecale == b.minuteDecale && a.latitude == b.latitude && a.longitude == b.longitude
           && a.identifier == b.identifier && a.id == b.id;
}

QVariantMap ClockInfo::encode() const
{
    QVariantMap entries;
    // The class name comes from a virtual call, so a subclass that extends this map already has
    // its own name in it.
    entries.insert(classField, archiveClassName());
    entries.insert(QStringLiteral("clockName"), clockName);
    entries.insert(QStringLiteral("clockCity"), clockCity);
    entries.insert(QStringLiteral("timeZone"), timeZone);
    entries.insert(QStringLiteral("identifier"), identifier);
    // Archived as a 32-bit float.
    entries.insert(QStringLiteral("minuteDecale"), double(float(minuteDecale)));
    entries.insert(QStringLiteral("kLongitude"), longitude);
    entries.insert(QStringLiteral("kLatitude"), latitude);
    entries.insert(QStringLiteral("kIdUnic"), id);
    return entries;
}

// Overwrites every base field, including the defaults: a record without "timeZone" leaves an empty
// text, not "utc".
void ClockInfo::decodeInto(const QVariantMap &entries)
{
    clockCity = stringEntry(entries, QStringLiteral("clockCity"));
    timeZone = stringEntry(entries, QStringLiteral("timeZone"));
    clockName = stringEntry(entries, QStringLiteral("clockName"));
    const QString stored = stringEntry(entries, QStringLiteral("identifier"));
    // A record without its identifier still needs one to be found by.
    identifier = stored.isEmpty() ? newIdentifier() : stored;
    minuteDecale = double(float(numberEntry(entries, QStringLiteral("minuteDecale"))));
    latitude = numberEntry(entries, QStringLiteral("kLatitude"));
    longitude = numberEntry(entries, QStringLiteral("kLongitude"));
    // The number passes through a double, which is exact for whole numbers up to 2^53.
    id = qint64(numberEntry(entries, QStringLiteral("kIdUnic")));
}

ClockInfo ClockInfo::decode(const QVariantMap &entries)
{
    ClockInfo clock;
    clock.decodeInto(entries);
    return clock;
}

QVariant ClockInfo::archiveRecords(const QList<QVariantMap> &records)
{
    QVariantList list;
    for (const QVariantMap &record : records)
        list.append(record);
    QVariantMap archive;
    archive.insert(versionField, archiveVersion);
    archive.insert(recordsField, list);
    return archive;
}

std::optional<QList<QVariantMap>> ClockInfo::unarchiveRecords(const QVariant &stored)
{
    if (!UserDefaults::isMap(stored))
        return std::nullopt;
    const QVariantMap archive = stored.toMap();
    const QVariant version = archive.value(versionField);
    // Another version refuses the whole list, so a change to the record layout that raises
    // archiveVersion makes older lists unreadable unless they are converted here.
    if (!UserDefaults::isIntegral(version) || version.toLongLong() != archiveVersion)
        return std::nullopt;
    const QVariant records = archive.value(recordsField);
    if (!UserDefaults::isList(records))
        return std::nullopt;
    // One damaged record must not cost the others: a save after a load
    // writes back only what was read.
    const QVariantList storedRecords = records.toList();
    QList<QVariantMap> list;
    for (const QVariant &record : storedRecords) {
        if (UserDefaults::isMap(record))
            list.append(record.toMap());
    }
    // An empty stored list is a valid empty result, but a list with entries and no map among them
    // is refused. Three entries with one text among them give two records; a single text gives
    // nullopt.
    if (list.isEmpty() && !storedRecords.isEmpty())
        return std::nullopt;
    return list;
}

QVariant ClockInfo::archive(const QList<ClockInfo> &clocks)
{
    QList<QVariantMap> records;
    for (const ClockInfo &clock : clocks)
        records.append(clock.encode());
    return archiveRecords(records);
}

std::optional<QList<ClockInfo>> ClockInfo::unarchive(const QVariant &stored)
{
    const std::optional<QList<QVariantMap>> records = unarchiveRecords(stored);
    if (!records)
        return std::nullopt;
    // Records with identifiers A, B, A give two clocks, the first A and B. Records lacking an
    // identifier each get a new one while decoding, so they are not taken for duplicates.
    return decodeEach<ClockInfo>(*records);
}

QList<ClockInfo> ClockInfo::load(const QString &key)
{
    // An unreadable value and an empty list look the same here; unarchive tells them apart.
    return unarchive(UserDefaults::standard().object(key)).value_or(QList<ClockInfo>());
}

void ClockInfo::save(const QString &key, const QList<ClockInfo> &clocks)
{
    UserDefaults &defaults = UserDefaults::standard();
    // Replaces the whole list under the key, so the caller passes every clock that is to stay.
    defaults.setObject(key, archive(clocks));
    defaults.synchronize();
}
