#pragma once

#include "clocks/face/DatePart.h"

#include <QColor>
#include <QList>
#include <QLocale>
#include <QRectF>
#include <QString>

// The digital face's date: the day of the month and the short month at the
// left, and along the bottom a row of the seven week days from the locale's
// first one, today bright and underlined, the others dimmed, Saturday and
// Sunday in a colour of their own. Every box is a fraction of the face and
// every text is fitted to its box. It turns the page at local midnight.
class DigitalClockDate : public DatePart
{
    Q_OBJECT
public:
    DigitalClockDate(FaceTime *time, QObject *parent);
    void draw(QPainter &p, const QSizeF &size) override;

    struct WeekDay
    {
        int number; // 1 Monday to 7 Sunday
        QString label;
    };
    // The short stand-alone names, from the locale's first week day.
    static QList<WeekDay> weekDaySymbols(const QLocale &locale);
    // Saturday and Sunday by number, in any language.
    static bool isWeekend(int dayNumber) { return dayNumber == 6 || dayNumber == 7; }
    static QColor cellTextColor(int dayNumber, bool today, const QColor &dateColor, const QColor &weekendColor);

    // Boxes in widget coordinates (y down) of a face of `size`.
    static QRectF monthBox(const QSizeF &size);
    static QRectF dayBox(const QSizeF &size);
    static QRectF cellBox(const QSizeF &size, int index);

    static QString dayText(const QDate &date);
    static QString monthText(const QDate &date, const QLocale &locale);
};
