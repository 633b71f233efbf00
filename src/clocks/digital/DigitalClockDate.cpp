#include "clocks/digital/DigitalClockDate.h"

#include "core/ClockNotifications.h"
#include "core/TimeTexts.h"
#include "platform/FontResolver.h"
#include "settings/DigitalClockPreferences.h"

#include <QFontMetricsF>

#include <algorithm>
#include <QPainter>

using D = DigitalClockPreferences;

namespace {

// The box (x, y, width, height) given y-up as fractions of the face, in
// widget coordinates.
QRectF boxUp(const QSizeF &s, double x, double y, double w, double h)
{
    return {x * s.width(), s.height() - (y + h) * s.height(), w * s.width(), h * s.height()};
}

// One text centred in its box as a block, lifted by one pixel, clipped to it.
void drawDateText(QPainter &p, const QString &text, QFont font, const QColor &colour, const QRectF &box,
                  bool underline)
{
    font.setUnderline(underline);
    const QFontMetricsF fm(font);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const qreal height = fm.boundingRect(QRectF(0, 0, box.width(), 1e6), flags, text).height();
    const QRectF rect(box.x(), box.y() + (box.height() - height) * 0.5 - 1, box.width(), height);
    p.save();
    p.setClipRect(box, Qt::IntersectClip);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(rect, flags, text);
    p.restore();
}

// The text as large as its ink fits the part less a margin, the ink centred
// in it. Line boxes are no guide here: a stand-in face's ascent and descent
// run far past its glyphs, so two texts fitted by them overlap.
void drawDateTextByInk(QPainter &p, const QString &text, const QFont &base, const QColor &colour,
                       const QRectF &part)
{
    if (text.isEmpty() || part.isEmpty())
        return;
    constexpr double probe = 100;
    QFont font = FontResolver::forText(base, text);
    font.setPixelSize(int(probe));
    const QRectF probeInk = QFontMetricsF(font).tightBoundingRect(text);
    if (!(probeInk.width() > 0) || !(probeInk.height() > 0))
        return;
    const QRectF room = part.adjusted(part.width() * 0.05, part.height() * 0.1, -part.width() * 0.05,
                                      -part.height() * 0.1);
    const double k = std::min(room.width() / probeInk.width(), room.height() / probeInk.height());
    font.setPixelSize(FontResolver::pixelSizeFor(probe * k));
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    p.save();
    p.setClipRect(part, Qt::IntersectClip);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(room.center() - ink.center(), text);
    p.restore();
}

QColor withAlpha(QColor c, float alpha)
{
    c.setAlphaF(alpha);
    return c;
}

} // namespace

DigitalClockDate::DigitalClockDate(FaceTime *time, QObject *parent)
    : DatePart(QString(notificationRedrawDigitalBackground43987), time, parent)
{
}

QRectF DigitalClockDate::monthBox(const QSizeF &size)
{
    return boxUp(size, 0.13, 0.6, 0.78 / 5, 0.18);
}

QRectF DigitalClockDate::dayBox(const QSizeF &size)
{
    return boxUp(size, 0.13, 0.45, 0.78 / 5, 0.18);
}

QRectF DigitalClockDate::cellBox(const QSizeF &size, int k)
{
    return boxUp(size, 0.12 + k * 0.78 / 7, 0.11, 0.78 / 7, 0.2);
}

QList<DigitalClockDate::WeekDay> DigitalClockDate::weekDaySymbols(const QLocale &locale)
{
    QList<WeekDay> days;
    const int first = int(locale.firstDayOfWeek());
    for (int i = 0; i < 7; ++i) {
        const int number = (first - 1 + i) % 7 + 1;
        days.append({number, locale.standaloneDayName(number, QLocale::ShortFormat)});
    }
    return days;
}

QColor DigitalClockDate::cellTextColor(int dayNumber, bool today, const QColor &dateColor,
                                       const QColor &weekendColor)
{
    if (isWeekend(dayNumber))
        return today ? weekendColor : withAlpha(weekendColor, 0.45f);
    return today ? dateColor : withAlpha(dateColor, 0.5f);
}

QString DigitalClockDate::dayText(const QDate &date)
{
    return QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString DigitalClockDate::monthText(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QStringLiteral("MMM"));
}

void DigitalClockDate::draw(QPainter &p, const QSizeF &size)
{
    // A name no installed font answers draws in the face's own date font.
    const QFont base = FontResolver::fontOrDefault(D::live().drawnFontName(D::DateFont), 12);
    const QDate date = dateToShow();
    const QLocale locale;
    const QColor dateColor = D::dateColor();
    // The month's and the day's boxes overlap: each text keeps to its own
    // side of the middle of the overlap.
    const QRectF day = dayBox(size);
    const QRectF month = monthBox(size);
    const double split = (std::max(day.top(), month.top()) + std::min(day.bottom(), month.bottom())) / 2;
    if (D::dateShowDay())
        drawDateTextByInk(p, dayText(date), base, dateColor, QRectF(day.left(), split, day.width(), day.bottom() - split));
    if (D::dateShowMonth())
        drawDateTextByInk(p, monthText(date, locale), base, dateColor,
                          QRectF(month.left(), month.top(), month.width(), split - month.top()));
    const QRectF first = cellBox(size, 0);
    const QFont cellFont = fontToFit(QStringLiteral("Moor"), base, first.width(), first.height());
    const QColor weekendColor = D::weekDaysColor();
    const QColor cellFill = D::dateBackgroundColor();
    const QList<WeekDay> days = weekDaySymbols(locale);
    for (int k = 0; k < days.size(); ++k) {
        const QRectF cell = cellBox(size, k);
        p.fillRect(cell, cellFill);
        const bool today = days[k].number == date.dayOfWeek();
        drawDateText(p, days[k].label, cellFont, cellTextColor(days[k].number, today, dateColor, weekendColor), cell,
                     today);
    }
}
