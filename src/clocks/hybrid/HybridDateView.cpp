/*
 * Draws the date block from the date the base part supplies, each circle only if its own setting
 * shows it. Colours, font and per-font metrics are read anew on each draw, and the kit does the
 * placing and shrinking.
 */
#include "clocks/hybrid/HybridDateView.h"

#include "clocks/hybrid/HybridKit.h"
#include "core/ClockNotifications.h"
#include "settings/HybridClockPreferences.h"

#include <QLocale>
#include <QPainter>

using H = HybridClockPreferences;

HybridDateView::HybridDateView(FaceTime *time, QObject *parent)
    : DatePart(QString(notificationRedrawHybridDate38276), time, parent)
{
}

QString HybridDateView::dayText(const QDate &date)
{
    // The calendar's own number, so every locale reads two ASCII digits.
    return QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString HybridDateView::monthText(const QDate &date, const QLocale &locale)
{
    // Abbreviations differ in length between locales; drawDate shrinks one that is too wide for
    // its circle.
    return locale.monthName(date.month(), QLocale::ShortFormat).toUpper();
}

QString HybridDateView::yearText(const QDate &date)
{
    return QString::number(date.year());
}

void HybridDateView::draw(QPainter &p, const QSizeF &size)
{
    using Kit = HybridKit;
    const QDate date = dateToShow();
    const QString font = H::dateFont();
    const Kit::DateFontMetrics m = Kit::dateFontMetrics(font);
    const QRectF frame(QPointF(0, 0), size);
    // Filling scales by the larger ratio, so in a frame that is not square the canvas overruns the
    // shorter side, unlike the alarm line, which is fitted inside.
    constexpr Kit::Resizing fill = Kit::Resizing::AspectFill;
    if (H::dateShowDay())
        Kit::drawDate(p, Kit::DateValue::Day, frame, fill, H::dateDayColor(), dayText(date), m.dayLift, font,
                      m.daySize);
    if (H::dateShowMonth())
        Kit::drawDate(p, Kit::DateValue::Month, frame, fill, H::dateMonthColor(), monthText(date, QLocale()),
                      m.lift, font, m.size);
    if (H::dateShowYear())
        Kit::drawDate(p, Kit::DateValue::Year, frame, fill, H::dateYearColor(), yearText(date), m.lift, font,
                      m.size);
}
