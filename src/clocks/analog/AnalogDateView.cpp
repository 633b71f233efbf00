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
    : StaticPart(QString(notificationRedrawDate87346876), parent), m_time(time)
{
    m_midnight.setSingleShot(true);
    m_midnight.setTimerType(Qt::PreciseTimer);
    connect(&m_midnight, &QTimer::timeout, this, [this] {
        m_time->refresh();
        start();
    });
}

QString AnalogDateView::dayText(const QDate &date)
{
    return QLocale().toString(date, QStringLiteral("ddd dd"));
}

QString AnalogDateView::monthText(const QDate &date)
{
    return QLocale().toString(date, QStringLiteral("MMMM"));
}

void AnalogDateView::start()
{
    const std::int64_t now = m_time->now();
    const QDate today = m_time->date(now);
    if (today != m_date) {
        m_date = today;
        setNeedsDisplay();
    }
    // Timers hold an int of milliseconds; a day fits.
    m_midnight.start(int(std::min<std::int64_t>(m_time->millisecondsUntil(FaceTime::nextMidnight(now)) + 1,
                                                 86'400'000)));
}

void AnalogDateView::stop()
{
    m_midnight.stop();
}

void AnalogDateView::draw(QPainter &p, double side)
{
    if (!m_date.isValid())
        m_date = m_time->date(m_time->now());
    p.save();
    p.scale(side / DateKit::designSize, side / DateKit::designSize);
    const QString font = P::dateFont();
    const bool stacked = analogHandsStyleOrDefault(P::handsStyle()) == 3;
    if (P::dateShowDay()) {
        if (stacked)
            DateKit::drawCenteredDay(p, P::dateDayColor(), font, dayText(m_date));
        else
            DateKit::drawAnalogDay(p, P::dateDayColor(), font, dayText(m_date));
    }
    if (P::dateShowMonth()) {
        if (stacked)
            DateKit::drawCenteredMonth(p, P::dateMonthColor(), font, monthText(m_date));
        else
            DateKit::drawAnalogMonth(p, P::dateMonthColor(), font, monthText(m_date));
    }
    if (P::dateShowYear()) {
        const QString year = QString::number(m_date.year());
        if (stacked)
            DateKit::drawCenteredYear(p, P::dateYearColor(), font, year);
        else
            DateKit::drawAnalogYear(p, P::dateYearColor(), font, year);
    }
    p.restore();
}
