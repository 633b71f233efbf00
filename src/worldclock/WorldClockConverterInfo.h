#pragma once

#include "worldclock/ClockInfo.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// One pair of cities of the time converter: the first city and the second,
// either of which may be missing in a stored pair. The pair's difference
// text reads the first city's zone against the second's, so "ahead" means
// the first city is ahead.
//
// The converter's list lives in user defaults under
// "kWorldClockConverterUserDefaults" as a versioned record list like the
// clocks' own; each pair nests its cities as clock records under
// "firstCity" and "secondCity". A list that is not ours reads as nothing.
class WorldClockConverterInfo
{
public:
    WorldClockConverterInfo(std::optional<ClockInfo> first, std::optional<ClockInfo> second);

    std::optional<ClockInfo> firstCity;
    std::optional<ClockInfo> secondCity;

    // "no result" when a city is missing, else the difference wording of
    // the first zone against the second, now.
    QString pairDifferenceText() const;

    QVariantMap encode() const;
    static WorldClockConverterInfo decode(const QVariantMap &entries);

    static QVariant archive(const QList<WorldClockConverterInfo> &pairs);
    static std::optional<QList<WorldClockConverterInfo>> unarchive(const QVariant &stored);

    // The converter's list; empty when absent or not ours.
    static QList<WorldClockConverterInfo> load();
    static void save(const QList<WorldClockConverterInfo> &pairs);
    static QString converterKey() { return QStringLiteral("kWorldClockConverterUserDefaults"); }

    // The pairs the converter and its table share for the life of the
    // process; the table replaces them with the stored list on every count.
    static QList<WorldClockConverterInfo> &converterPairs();

    friend bool operator==(const WorldClockConverterInfo &a, const WorldClockConverterInfo &b) = default;
};
