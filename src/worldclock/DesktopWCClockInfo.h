#pragma once

#include "worldclock/ClockInfo.h"

#include <QPointF>

// A world clock pinned on the desktop: the clock and the origin of its
// window in global screen coordinates. Archived as a ClockInfo with one more
// entry, "relativeOrigin", in the point form "{x, y}".
class DesktopWCClockInfo : public ClockInfo
{
public:
    DesktopWCClockInfo() = default;
    explicit DesktopWCClockInfo(const ClockInfo &clock, const QPointF &origin = {})
        : ClockInfo(clock), relativeOrigin(origin)
    {
    }

    QPointF relativeOrigin;

    QString archiveClassName() const override { return QStringLiteral("DesktopWCClockInfo"); }
    QVariantMap encode() const override;
    static DesktopWCClockInfo decode(const QVariantMap &entries);

    static QVariant archive(const QList<DesktopWCClockInfo> &clocks);
    static std::optional<QList<DesktopWCClockInfo>> unarchive(const QVariant &stored);
    static QList<DesktopWCClockInfo> load(const QString &key);
    static void save(const QString &key, const QList<DesktopWCClockInfo> &clocks);

    // The list of the clocks on the desktop.
    static QString desktopKey() { return QStringLiteral("WorldClocksAvailableOnDesktop"); }

    // The point form of keyed archives, and back; nullopt when unreadable.
    static QString pointText(const QPointF &point);
    static std::optional<QPointF> pointFromText(const QString &text);

    friend bool operator==(const DesktopWCClockInfo &a, const DesktopWCClockInfo &b)
    {
        return static_cast<const ClockInfo &>(a) == static_cast<const ClockInfo &>(b)
               && a.relativeOrigin == b.relativeOrigin;
    }
};
