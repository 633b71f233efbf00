/*
 * Paints the day, month and year of one date, each only when its setting is on. draw() scales the
 * painter to DateKit's design size, then the hand style picks the centred or the analog drawing
 * functions. The constructor gives DatePart the notification name that AnalogHandPart posts
 * whenever the minute hand starts a cycle.
 */
#include "clocks/analog/AnalogDateView.h"

#include "clocks/face/DateKit.h"
#include "clocks/analog/AnalogHandStyles.h"
#include "clocks/face/FaceTime.h"
#include "settings/AnalogClockPreferences.h"
#include "core/ClockNotifications.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>

using P = AnalogClockPreferences;

AnalogDateView::AnalogDateView(FaceTime *time, QObject *parent)
    : DatePart(QString(notificationRedrawDate87346876), time, parent)
{
}

QString AnalogDateView::dayText(const QDate &date)
{
    // In an English locale 5 May 2025 becomes "Mon 05": the day keeps its leading zero.
    return QLocale().toString(date, QStringLiteral("ddd dd"));
}

QString AnalogDateView::monthText(const QDate &date)
{
    return QLocale().toString(date, QStringLiteral("MMMM"));
}

void AnalogDateView::draw(QPainter &p, const QSizeF &size)
{
    const double side = size.width();
    const QDate date = dateToShow();
    p.save();
    // Both axes scale by the width alone, so the face is taken to be square.
    p.scale(side / DateKit::designSize, side / DateKit::designSize);
    const QString font = P::dateFont();
    // A stored style outside 0..19 counts as 7 and so gets the analog layout.
    const bool stacked = analogHandsStyleOrDefault(P::handsStyle()) == 3;
    if (P::dateShowDay()) {
        if (stacked)
            DateKit::drawCenteredDay(p, P::dateDayColor(), font, dayText(date));
        else
            DateKit::drawAnalogDay(p, P::dateDayColor(), font, dayText(date));
    }
    if (P::dateShowMonth()) {
        if (stacked)
            DateKit::drawCenteredMonth(p, P::dateMonthColor(), font, monthText(date));
        else
            DateKit::drawAnalogMonth(p, P::dateMonthColor(), font, monthText(date));
    }
    if (P::dateShowYear()) {
        // QString::number adds no group separator, so the year reads 2025 and not 2,025.
        const QString year = QString::number(date.year());
        if (stacked)
            DateKit::drawCenteredYear(p, P::dateYearColor(), font, year);
        else
            DateKit::drawAnalogYear(p, P::dateYearColor(), font, year);
    }
    p.restore();
}
