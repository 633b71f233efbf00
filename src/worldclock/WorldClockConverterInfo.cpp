/*
 * Holds pairs of cities and turns them into stored maps and back. save() archives a whole list
 * under one key of the user defaults, and load() reads it from there. converterPairs() is a
 * separate list in memory, shared by its callers: neither load() nor save() touches it, so callers
 * change it and then pass it to save().
 */
#include "worldclock/WorldClockConverterInfo.h"

#include "platform/UserDefaults.h"
#include "worldclock/ZoneTimeArithmetic.h"

namespace {

// {"version": 1, "records": [{"$class": "WorldClokConverterInfo", "firstCity": {...}, "secondCity": {...}}]}
constexpr int archiveVersion = 1;
const QString versionField = QStringLiteral("version");
const QString recordsField = QStringLiteral("records");
const QString classField = QStringLiteral("$class");
// The class name archives record, spelled as the first builds wrote it:
// stored lists must read, and older builds must read ours.
const QString className = QStringLiteral("WorldClokConverterInfo");
const QString firstField = QStringLiteral("firstCity");
const QString secondField = QStringLiteral("secondCity");

std::optional<ClockInfo> cityEntry(const QVariantMap &entries, const QString &key)
{
    // A missing entry, or one that is no map, gives no city rather than an error.
    const QVariant v = entries.value(key);
    if (!UserDefaults::isMap(v))
        return std::nullopt;
    return ClockInfo::decode(v.toMap());
}

} // namespace

WorldClockConverterInfo::WorldClockConverterInfo(std::optional<ClockInfo> first, std::optional<ClockInfo> second)
    : firstCity(std::move(first)), secondCity(std::move(second))
{
}

QString WorldClockConverterInfo::pairDifferenceText() const
{
    if (!firstCity || !secondCity)
        return QStringLiteral("no result");
    return ZoneTimeArithmetic::secondsToHoursMinutesWithSeconds(
        ZoneTimeArithmetic::differenceInSecondsForTimezone1(firstCity->timeZone, secondCity->timeZone));
}

QVariantMap WorldClockConverterInfo::encode() const
{
    QVariantMap entries;
    entries.insert(classField, className);
    // An absent city leaves its key out, and decode() reads that back as an absent city, so a
    // half-filled pair survives storing.
    if (firstCity)
        entries.insert(firstField, firstCity->encode());
    if (secondCity)
        entries.insert(secondField, secondCity->encode());
    return entries;
}

WorldClockConverterInfo WorldClockConverterInfo::decode(const QVariantMap &entries)
{
    return WorldClockConverterInfo(cityEntry(entries, firstField), cityEntry(entries, secondField));
}

QVariant WorldClockConverterInfo::archive(const QList<WorldClockConverterInfo> &pairs)
{
    QVariantList records;
    for (const WorldClockConverterInfo &pair : pairs)
        records.append(pair.encode());
    QVariantMap stored;
    stored.insert(versionField, archiveVersion);
    stored.insert(recordsField, records);
    return stored;
}

// All or nothing: a wrong version, or a single record that is no map, refuses the whole list. A
// record that merely lacks a city is kept, with that city empty.
std::optional<QList<WorldClockConverterInfo>> WorldClockConverterInfo::unarchive(const QVariant &stored)
{
    if (!UserDefaults::isMap(stored))
        return std::nullopt;
    const QVariantMap map = stored.toMap();
    const QVariant version = map.value(versionField);
    // The type is tested first because toLongLong() would also turn the text "1" into 1.
    if (!UserDefaults::isIntegral(version) || version.toLongLong() != archiveVersion)
        return std::nullopt;
    const QVariant records = map.value(recordsField);
    if (!UserDefaults::isList(records))
        return std::nullopt;
    QList<WorldClockConverterInfo> pairs;
    for (const QVariant &record : records.toList()) {
        if (!UserDefaults::isMap(record))
            return std::nullopt;
        pairs.append(decode(record.toMap()));
    }
    return pairs;
}

QList<WorldClockConverterInfo> WorldClockConverterInfo::load()
{
    // An archive that is refused reads as an empty list, so callers can't tell it from a stored
    // list without pairs.
    return unarchive(UserDefaults::standard().object(converterKey())).value_or(QList<WorldClockConverterInfo>());
}

void WorldClockConverterInfo::save(const QList<WorldClockConverterInfo> &pairs)
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setObject(converterKey(), archive(pairs));
    defaults.synchronize();
}

QList<WorldClockConverterInfo> &WorldClockConverterInfo::converterPairs()
{
    // Built empty at the first call and kept until the program ends. Callers get a reference, so
    // their changes are shared at once but stored only by save().
    static QList<WorldClockConverterInfo> pairs;
    return pairs;
}
