#pragma once

#include "clocks/face/DatePart.h"

#include <QColor>
#include <QLocale>
#include <QRectF>
#include <QStringList>

// The lower part of the hybrid face's time band: the seven short week-day
// names from the locale's first week day, "Sat" and "Sun" in the weekend
// colour, a small triangle under today's name, and, when enabled, the band's
// solid fill (a capsule across the face) behind everything the band holds.
// It changes with the time settings and at local midnight only.
class HybridWeekDayRow : public DatePart
{
    Q_OBJECT
public:
    HybridWeekDayRow(FaceTime *time, QObject *parent);
    void draw(QPainter &p, const QSizeF &size) override;

    // The short stand-alone names in the order of the locale's week.
    static QStringList weekDayNames(const QLocale &locale);
    // Today's short name as dates write it; a locale whose stand-alone form
    // differs marks no day.
    static QString todayName(const QDate &date, const QLocale &locale);
    static bool isWeekendName(const QString &name);
    // Cell `index` (0-6) of the row and the marker under it, face coordinates.
    static QRectF cell(const QRectF &band, int index);
    static QPolygonF marker(const QRectF &band, int index);
};
