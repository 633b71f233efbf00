#pragma once

#include "worldclock/ClockInfo.h"

#include <QPointF>
#include <QtNumeric>

// A world clock pinned on the desktop: the clock and the origin of its
// window in global screen coordinates. Archived as a ClockInfo with one more
// entry, "relativeOrigin", in the point form "{x, y}".
class DesktopWorldClockInfo : public ClockInfo
{
public:
    DesktopWorldClockInfo() = default;
    explicit DesktopWorldClockInfo(const ClockInfo &clock, const QPointF &origin = {})
        : ClockInfo(clock), relativeOrigin(origin)
    {
    }

    QPointF relativeOrigin;

    // As stored archives name the class, whatever it is called here.
    QString archiveClassName() const override { return QStringLiteral("DesktopWCClockInfo"); }
    QVariantMap encode() const override;
    static DesktopWorldClockInfo decode(const QVariantMap &entries);

    static QVariant archive(const QList<DesktopWorldClockInfo> &clocks);
    static std::optional<QList<DesktopWorldClockInfo>> unarchive(const QVariant &stored);
    static QList<DesktopWorldClockInfo> load(const QString &key);
    static void save(const QString &key, const QList<DesktopWorldClockInfo> &clocks);

    // The list of the clocks on the desktop.
    static QString desktopKey() { return QStringLiteral("WorldClocksAvailableOnDesktop"); }
    // The grid's clocks less those the stored desktop list holds: a clock
    // stands in one place, and one an interrupted move of an earlier build
    // left in both stays where it went, on the desktop.
    static QList<ClockInfo> withoutDesktopClocks(const QList<ClockInfo> &grid);

    // The point form of keyed archives, and back; nullopt when unreadable.
    // A number too large for a double reads as infinite.
    static QString pointText(const QPointF &point);
    static std::optional<QPointF> pointFromText(const QString &text);
    // What a stored place that cannot be read decodes to: not finite, so it
    // is placed as one off every screen.
    static QPointF unreadablePlace() { return {qQNaN(), qQNaN()}; }

    friend bool operator==(const DesktopWorldClockInfo &a, const DesktopWorldClockInfo &b)
    {
        return static_cast<const ClockInfo &>(a) == static_cast<const ClockInfo &>(b)
               && a.relativeOrigin == b.relativeOrigin;
    }
};
