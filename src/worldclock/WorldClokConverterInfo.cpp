/*
 * Keeps pairs of cities for comparing their times, words the difference between the two, and
 * converts lists of pairs to and from the user defaults. Saving goes through archive and encode,
 * loading through unarchive and decode, and both directions share the field names and version
 * number below. The list returned by converterPairs is separate from the stored one: load does not
 * fill it and save does not read it, so the caller moves data between them.
 */
#include "worldclock/WorldClokConverterInfo.h"

#include "platform/UserDefaults.h"
#include "worldclock/TPTime.h"

namespace {

// {"version": 1, "records": [{"$class": "WorldClokConverterInfo", "firstCity": {...}, "secondCity": {...}}]}
constexpr int archiveVersion = 1;
const QString versionField = QStringLiteral("version");
const QString recordsField = QStringLiteral("records");
const QString classField = QStringLiteral("$class");
const QString className = QStringLiteral("WorldClokConverterInfo");
const QString firstField = QStringLiteral("firstCity");
const QString secondField = QStringLiteral("secondCity");

// A missing or non-map entry gives an empty city rather than an error, matching encode, which
// leaves an unset city out.
std::optional<ClockInfo> cityEntry(const QVariantMap &entries, const QString &key)
{
    const QVariant v = entries.value(key);
    if (!UserDefaults::isMap(v))
        return std::nullopt;
    return ClockInfo::decode(v.toMap());
}

} // namespace

WorldClokConverterInfo::WorldClokConverterInfo(std::optional<ClockInfo> first, std::optional<ClockInfo> second)
    : firstCity(std::move(first)), secondCity(std::move(second))
{
}

QString WorldClokConverterInfo::pairDifferenceText() const
{
    if (!firstCity || !secondCity)
        return QStringLiteral("no result");
    return TPTime::secondsToHoursMinutesWithSeconds(
        TPTime::differenceInSecondsForTimezone1(firstCity->timeZone, secondCity->timeZone));
}

QVariantMap WorldClokConverterInfo::encode() const
{
    QVariantMap entries;
    entries.insert(classField, className);
    if (firstCity)
        entries.insert(firstField, firstCity->encode());
    if (secondCity)
        entries.insert(secondField, secondCity->encode());
    return entries;
}

WorldClokConverterInfo WorldClokConverterInfo::decode(const QVariantMap &entries)
{
    return WorldClokConverterInfo(cityEntry(entries, firstField), cityEntry(entries, secondField));
}

QVariant WorldClokConverterInfo::archive(const QList<WorldClokConverterInfo> &pairs)
{
    QVariantList records;
    for (const WorldClokConverterInfo &pair : pairs)
        records.append(pair.encode());
    QVariantMap stored;
    stored.insert(versionField, archiveVersion);
    stored.insert(recordsField, records);
    return stored;
}

// Accepts all or nothing: a wrong version, a missing list or a single record that is not a map
// discards the whole result. A record that lacks a city still counts, with that city empty. The
// class field is written but not checked here.
std::optional<QList<WorldClokConverterInfo>> WorldClokConverterInfo::unarchive(const QVariant &stored)
{
    if (!UserDefaults::isMap(stored))
        return std::nullopt;
    const QVariantMap map = stored.toMap();
    const QVariant version = map.value(versionField);
    if (!UserDefaults::isIntegral(version) || version.toLongLong() != archiveVersion)
        return std::nullopt;
    const QVariant records = map.value(recordsField);
    if (!UserDefaults::isList(records))
        return std::nullopt;
    QList<WorldClokConverterInfo> pairs;
    for (const QVariant &record : records.toList()) {
        if (!UserDefaults::isMap(record))
            return std::nullopt;
        pairs.append(decode(record.toMap()));
    }
    return pairs;
}

QList<WorldClokConverterInfo> WorldClokConverterInfo::load()
{
    // Nothing stored and an unreadable archive both come back as an empty list, so the caller
    // cannot tell them apart.
    return unarchive(UserDefaults::standard().object(converterKey())).value_or(QList<WorldClokConverterInfo>());
}

void WorldClokConverterInfo::save(const QList<WorldClokConverterInfo> &pairs)
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setObject(converterKey(), archive(pairs));
    defaults.synchronize();
}

QList<WorldClokConverterInfo> &WorldClokConverterInfo::converterPairs()
{
    // Created on the first call and shared by the whole process; callers get a reference, so their
    // changes are seen by the others.
    static QList<WorldClokConverterInfo> pairs;
    return pairs;
}
