#pragma once

#include "clocks/face/DatePart.h"

#include <QColor>
#include <QLocale>
#include <QRectF>
#include <QStringList>

// The lower part of the hybrid face's time band: the seven short week-day
// names from the locale's first week day, Saturday and Sunday in the weekend
// colour, a small triangle under today's name, and, when enabled, the band's
// solid fill (a capsule across the face) behind everything the band holds.
// Days are told apart by their number, never by their names, whose forms
// differ between a date and a row in many languages ("Mi." and "Mi").
// It changes with the time settings and at local midnight only.
class HybridWeekDayRow : public DatePart
{
    Q_OBJECT
public:
    HybridWeekDayRow(FaceTime *time, QObject *parent);
    void draw(QPainter &p, const QSizeF &size) override;

    // The days of the row, 1 (Monday) to 7 (Sunday), from the locale's
    // first week day, and their short stand-alone names in that order.
    static QList<int> weekDays(const QLocale &locale);
    static QStringList weekDayNames(const QLocale &locale);
    // The cell of `date`'s week day in the row of `locale`.
    static int todayIndex(const QDate &date, const QLocale &locale);
    static bool isWeekend(int dayOfWeek);
    // Cell `index` (0-6) of the row and the marker under it, face coordinates.
    static QRectF cell(const QRectF &band, int index);
    static QPolygonF marker(const QRectF &band, int index);
};
