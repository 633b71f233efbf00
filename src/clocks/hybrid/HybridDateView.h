#pragma once

#include "clocks/face/DatePart.h"

#include <QString>

// The hybrid face's date block: the month abbreviation, the day of the month
// (a little lower, in the middle) and the year, each in its own circle and
// colour and in the date font. It shows while the lower block is set to the
// date instead of the usage gauges, and turns the page at local midnight.
class HybridDateView : public DatePart
{
    Q_OBJECT
public:
    HybridDateView(FaceTime *time, QObject *parent);
    void draw(QPainter &p, const QSizeF &size) override;

    static QString dayText(const QDate &date);
    static QString monthText(const QDate &date, const QLocale &locale);
    static QString yearText(const QDate &date);
};
