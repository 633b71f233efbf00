/*
 * Stores desktop clocks in the same versioned archive as plain clocks, with the window origin
 * added to each record as text. Encoding and decoding let the base class handle its own entries
 * first, then deal with the origin.
 */
#include "worldclock/DesktopWCClockInfo.h"

#include "platform/UserDefaults.h"

#include <QRegularExpression>

QString DesktopWCClockInfo::pointText(const QPointF &point)
{
    return QStringLiteral("{%1, %2}").arg(point.x()).arg(point.y());
}

std::optional<QPointF> DesktopWCClockInfo::pointFromText(const QString &text)
{
    // The pattern checks only the shape and the characters. "{1-2, 3}" matches it, so the
    // conversions below still have to refuse "1-2" as a number.
    static const QRegularExpression form(QStringLiteral(R"(^\{\s*([-+0-9.eE]+)\s*,\s*([-+0-9.eE]+)\s*\}$)"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    bool okX = false;
    bool okY = false;
    const double x = m.captured(1).toDouble(&okX);
    const double y = m.captured(2).toDouble(&okY);
    if (!okX || !okY)
        return std::nullopt;
    return QPointF(x, y);
}

QVariantMap DesktopWCClockInfo::encode() const
{
    QVariantMap entries = ClockInfo::encode();
    entries.insert(QStringLiteral("relativeOrigin"), pointText(relativeOrigin));
    return entries;
}

DesktopWCClockInfo DesktopWCClockInfo::decode(const QVariantMap &entries)
{
    DesktopWCClockInfo clock;
    clock.decodeInto(entries);
    // A missing origin, one that is not text and one that cannot be parsed all end as the zero
    // point; the rest of the clock is kept.
    const QVariant origin = entries.value(QStringLiteral("relativeOrigin"));
    if (UserDefaults::isString(origin))
        clock.relativeOrigin = pointFromText(origin.toString()).value_or(QPointF());
    return clock;
}

QVariant DesktopWCClockInfo::archive(const QList<DesktopWCClockInfo> &clocks)
{
    // The base archive takes plain ClockInfo values, and copying into those would drop the origin,
    // so the list is encoded here.
    QList<QVariantMap> records;
    for (const DesktopWCClockInfo &clock : clocks)
        records.append(clock.encode());
    return archiveRecords(records);
}

std::optional<QList<DesktopWCClockInfo>> DesktopWCClockInfo::unarchive(const QVariant &stored)
{
    const std::optional<QList<QVariantMap>> records = unarchiveRecords(stored);
    if (!records)
        return std::nullopt;
    QList<DesktopWCClockInfo> clocks;
    for (const QVariantMap &record : *records)
        clocks.append(decode(record));
    return clocks;
}

QList<DesktopWCClockInfo> DesktopWCClockInfo::load(const QString &key)
{
    return unarchive(UserDefaults::standard().object(key)).value_or(QList<DesktopWCClockInfo>());
}

void DesktopWCClockInfo::save(const QString &key, const QList<DesktopWCClockInfo> &clocks)
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setObject(key, archive(clocks));
    defaults.synchronize();
}
