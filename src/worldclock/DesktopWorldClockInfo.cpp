#include "worldclock/DesktopWorldClockInfo.h"

#include "platform/UserDefaults.h"

#include <QRegularExpression>

#include <cmath>

QString DesktopWorldClockInfo::pointText(const QPointF &point)
{
    return QStringLiteral("{%1, %2}").arg(point.x()).arg(point.y());
}

std::optional<QPointF> DesktopWorldClockInfo::pointFromText(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(R"(^\{\s*([-+0-9.eE]+)\s*,\s*([-+0-9.eE]+)\s*\}$)"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    bool okX = false;
    bool okY = false;
    const double x = m.captured(1).toDouble(&okX);
    const double y = m.captured(2).toDouble(&okY);
    // A number past a double's range reads as infinite: an origin off every
    // screen, which is placed again, rather than none at all.
    if ((!okX && !std::isinf(x)) || (!okY && !std::isinf(y)))
        return std::nullopt;
    return QPointF(x, y);
}

QVariantMap DesktopWorldClockInfo::encode() const
{
    QVariantMap entries = ClockInfo::encode();
    entries.insert(QStringLiteral("relativeOrigin"), pointText(relativeOrigin));
    return entries;
}

DesktopWorldClockInfo DesktopWorldClockInfo::decode(const QVariantMap &entries)
{
    DesktopWorldClockInfo clock;
    clock.decodeInto(entries);
    // A place that is there but cannot be read ("{NaN, NaN}", a word, a
    // number) is no place at all: it counts as one off every screen, so each
    // such clock gets a corner place of its own rather than all of them the
    // zero point, one on top of another. Only a record without any place
    // stands at the zero point, as it was made.
    const auto origin = entries.constFind(QStringLiteral("relativeOrigin"));
    if (origin == entries.constEnd())
        return clock;
    const std::optional<QPointF> read =
        UserDefaults::isString(*origin) ? pointFromText(origin->toString()) : std::nullopt;
    clock.relativeOrigin = read.value_or(unreadablePlace());
    return clock;
}

QVariant DesktopWorldClockInfo::archive(const QList<DesktopWorldClockInfo> &clocks)
{
    QList<QVariantMap> records;
    for (const DesktopWorldClockInfo &clock : clocks)
        records.append(clock.encode());
    return archiveRecords(records);
}

std::optional<QList<DesktopWorldClockInfo>> DesktopWorldClockInfo::unarchive(const QVariant &stored)
{
    const std::optional<QList<QVariantMap>> records = unarchiveRecords(stored);
    if (!records)
        return std::nullopt;
    return decodeEach<DesktopWorldClockInfo>(*records);
}

QList<ClockInfo> DesktopWorldClockInfo::withoutDesktopClocks(const QList<ClockInfo> &grid)
{
    QSet<QString> onDesktop;
    for (const DesktopWorldClockInfo &clock : load(desktopKey()))
        onDesktop.insert(clock.identifier);
    QList<ClockInfo> kept;
    for (const ClockInfo &clock : grid)
        if (!onDesktop.contains(clock.identifier))
            kept.append(clock);
    return kept;
}

QList<DesktopWorldClockInfo> DesktopWorldClockInfo::load(const QString &key)
{
    return unarchive(UserDefaults::standard().object(key)).value_or(QList<DesktopWorldClockInfo>());
}

void DesktopWorldClockInfo::save(const QString &key, const QList<DesktopWorldClockInfo> &clocks)
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setObject(key, archive(clocks));
    defaults.synchronize();
}
