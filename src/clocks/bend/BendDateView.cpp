/*
 * Draws the bend face's day, month and year lines and keeps a timer for the full hours beside the
 * calendar handling of DatePart. start plans the next hour, hourStruck refreshes the time, redraws
 * where needed and plans again, and stop ends both.
 */
#include "clocks/bend/BendDateView.h"

#include "clocks/face/DateKit.h"
#include "clocks/face/FaceTime.h"
#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"
#include "settings/BendClockPreferences.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>

using B = BendClockPreferences;

namespace {
} // namespace

BendDateView::BendDateView(FaceTime *time, QObject *parent)
    : DatePart(QString(notificationRedrawBendDate38276), time, parent)
{
    m_hour.setSingleShot(true);
    // Qt's default coarse timer may be 5 % off, which is three minutes in an hour.
    m_hour.setTimerType(Qt::PreciseTimer);
    connect(&m_hour, &QTimer::timeout, this, &BendDateView::hourStruck);
}

QString BendDateView::dayText(const QDate &date)
{
    // The day has two digits and the names follow the default locale.
    return QLocale().toString(date, QStringLiteral("ddd dd"));
}

QString BendDateView::monthText(const QDate &date)
{
    return QLocale().toString(date, QStringLiteral("MMMM"));
}

void BendDateView::start()
{
    DatePart::start();
    planHour();
}

void BendDateView::stop()
{
    DatePart::stop();
    m_hour.stop();
}

void BendDateView::planHour()
{
    const std::int64_t now = m_time->now();
    const std::int64_t next = (now / kHour + 1) * kHour;
    // The extra millisecond lands the timer just past the hour: half a second before it, the wait
    // is 501 ms. Exactly on the hour, 3600001 is held to 3600000.
    m_hour.start(int(std::clamp<std::int64_t>(m_time->millisecondsUntil(next) + 1, 0, kHour / 1'000'000)));
}

void BendDateView::hourStruck()
{
    // Comes first, so a clock set during the last hour counts for both the date and the next plan.
    m_time->refresh();
    const QDate before = shownDate();
    // Redraws by itself when the day turned.
    DatePart::start();
    // True through the whole first hour of the day; the added kDay keeps the remainder positive
    // for negative readings. A strike at 14:00 therefore posts a redraw, one at 0:00 does not.
    const bool midnight = (m_time->now() % kDay + kDay) % kDay < kHour;
    // At midnight the page has turned by one timer or the other already.
    if (shownDate() == before && !midnight)
        NotificationCenter::defaultCenter().post(QString(notificationRedrawBendDate38276));
    // The timer is single shot, so each strike has to arm the next.
    planHour();
}

void BendDateView::draw(QPainter &p, const QSizeF &size)
{
    const QDate date = dateToShow();
    p.save();
    // Intersecting keeps a clip already set on the painter, so a partial repaint stays partial.
    p.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
    // The design square is stretched over the view, each way on its own.
    p.scale(size.width() / DateKit::designSize, size.height() / DateKit::designSize);
    const QString font = B::dateFont();
    if (B::dateShowDay())
        DateKit::drawBendDay(p, B::dateDayColor(), font, dayText(date));
    if (B::dateShowMonth())
        DateKit::drawBendMonth(p, B::dateMonthColor(), font, monthText(date));
    if (B::dateShowYear())
        DateKit::drawBendYear(p, B::dateYearColor(), font, QString::number(date.year()));
    p.restore();
}
