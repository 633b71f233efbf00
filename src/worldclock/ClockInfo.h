#pragma once

#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// One world clock: the name on its face, its city, the time zone that drives
// its hands and texts, the city's coordinates for sunrise and sunset, a
// unique identifier (faces, drags and removals find the clock by it; a copy
// pinned on the desktop keeps it) and the row of the city in the city table.
//
// Lists of clocks are kept in user defaults as keyed archives: a versioned
// record whose entries carry the names "clockName", "clockCity", "timeZone",
// "identifier", "minuteDecale", "kLongitude", "kLatitude" and "kIdUnic".
// A missing number reads as 0; a record that is not an entry map is dropped,
// the others kept; of two records with one identifier the first is kept (an
// interrupted write of an earlier build may have left a clock twice); a list
// that is not ours, or holds no record of ours, reads as nothing.
class ClockInfo
{
public:
    // "utc" zone, empty texts, zero numbers, a new identifier.
    ClockInfo();
    ClockInfo(const QString &name, const QString &city, const QString &timeZone, int minuteDecale, qint64 id,
              double longitude, double latitude);
    virtual ~ClockInfo() = default;
    ClockInfo(const ClockInfo &) = default;
    ClockInfo &operator=(const ClockInfo &) = default;

    QString clockName;
    QString clockCity;
    QString timeZone = QStringLiteral("utc");
    double minuteDecale = 0;
    double latitude = 0;
    double longitude = 0;
    QString identifier;
    qint64 id = 0;

    // The class name an archive records for the record.
    virtual QString archiveClassName() const { return QStringLiteral("ClockInfo"); }
    virtual QVariantMap encode() const;
    static ClockInfo decode(const QVariantMap &entries);

    // The whole list as stored under a key, and back; nullopt when the value
    // is not a list of ours.
    static QVariant archive(const QList<ClockInfo> &clocks);
    static std::optional<QList<ClockInfo>> unarchive(const QVariant &stored);

    // The list under a user-defaults key; empty when absent or not ours.
    static QList<ClockInfo> load(const QString &key);
    static void save(const QString &key, const QList<ClockInfo> &clocks);

    // The grid's list.
    static QString gridKey() { return QStringLiteral("archivedClockInfoData"); }

    static QString newIdentifier();

    friend bool operator==(const ClockInfo &a, const ClockInfo &b);

protected:
    void decodeInto(const QVariantMap &entries);
    // The record's entries in a versioned list, and the entries of each
    // readable record of such a list; nullopt when the list is not ours.
    static QVariant archiveRecords(const QList<QVariantMap> &records);
    static std::optional<QList<QVariantMap>> unarchiveRecords(const QVariant &stored);
    // The clocks decoded from readable records, each identifier once.
    template <typename Clock>
    static QList<Clock> decodeEach(const QList<QVariantMap> &records)
    {
        QList<Clock> clocks;
        QSet<QString> seen;
        for (const QVariantMap &record : records) {
            Clock clock = Clock::decode(record);
            if (!seen.contains(clock.identifier)) {
                seen.insert(clock.identifier);
                clocks.append(std::move(clock));
            }
        }
        return clocks;
    }
};

Q_DECLARE_METATYPE(ClockInfo)
