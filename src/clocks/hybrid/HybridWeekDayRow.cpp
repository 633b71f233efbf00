/*
 * Draws the week-day row of the time band: optional fill, seven names and today's marker.
 * Everything works on cell indexes: weekDays fixes the order of day numbers, and the names, the
 * weekend colours and today's index all follow it, so they must use the same locale. cell and
 * marker turn an index into geometry within the band.
 */
#include "clocks/hybrid/HybridWeekDayRow.h"

#include "clocks/hybrid/HybridClockTimeView.h"
#include "core/ClockNotifications.h"
#include "core/TimeTexts.h"
#include "platform/FontResolver.h"
#include "settings/HybridClockPreferences.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

using H = HybridClockPreferences;

HybridWeekDayRow::HybridWeekDayRow(FaceTime *time, QObject *parent)
    : DatePart(QString(notificationRedrawHybridTime23), time, parent)
{
}

QList<int> HybridWeekDayRow::weekDays(const QLocale &locale)
{
    QList<int> days;
    const int first = int(locale.firstDayOfWeek());
    for (int i = 0; i < 7; ++i)
        days.append((first - 1 + i) % 7 + 1);
    return days;
}

QStringList HybridWeekDayRow::weekDayNames(const QLocale &locale)
{
    QStringList names;
    for (int day : weekDays(locale))
        names.append(locale.standaloneDayName(day, QLocale::ShortFormat));
    return names;
}

int HybridWeekDayRow::todayIndex(const QDate &date, const QLocale &locale)
{
    // An invalid date has day 0, which is not in the list; the result is then -1 and no marker is
    // drawn.
    return int(weekDays(locale).indexOf(date.dayOfWeek()));
}

bool HybridWeekDayRow::isWeekend(int dayOfWeek)
{
    return dayOfWeek == Qt::Saturday || dayOfWeek == Qt::Sunday;
}

QRectF HybridWeekDayRow::cell(const QRectF &band, int index)
{
    const double w = band.width() * 0.78 / 7;
    const double h = band.height() * 0.2;
    // In a 400 x 100 band at the origin, cell 0 is at x = 48, y = 69, about 44.6 wide and 20 high;
    // the row ends at x = 360.
    return {band.x() + band.width() * 0.12 + index * w, band.bottom() - band.height() * 0.11 - h, w, h};
}

QPolygonF HybridWeekDayRow::marker(const QRectF &band, int index)
{
    const QRectF c = cell(band, index);
    const double base = band.bottom() - band.height() * 0.055;
    // The tip touches the middle of the cell's bottom edge and the base lies below it, so the
    // triangle points up at the name.
    return QPolygonF{{QPointF(c.x() + c.width() / 2, c.bottom()), QPointF(c.x() + 0.33 * c.width(), base),
                      QPointF(c.x() + 0.66 * c.width(), base)}};
}

void HybridWeekDayRow::draw(QPainter &p, const QSizeF &size)
{
    const QRectF band = HybridClockTimeView::frameIn(size);
    if (H::timeBackgroundIsEnabled()) {
        // A capsule across the band, so the fill stays inside a round face.
        const QRectF capsule = band.adjusted(band.width() * 0.02, 0, -band.width() * 0.02, 0);
        QPainterPath path;
        path.addRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
        p.fillPath(path, H::timeTimeBackgroundColor());
    }
    // In the time's font, the face's own where no installed font answers the name.
    const QFont base = FontResolver::fontOrDefault(H::live().drawnFontName(H::TimeFont), 12);
    const QRectF first = cell(band, 0);
    // Fitted once to a fixed sample, so all seven names share one size whatever their lengths.
    const QFont font = fontToFit(QStringLiteral("Moor"), base, first.width(), first.height());
    const double height = QFontMetricsF(font).height();
    const QLocale locale;
    const int today = todayIndex(dateToShow(), locale);
    const QList<int> days = weekDays(locale);
    const QStringList names = weekDayNames(locale);
    p.setFont(font);
    for (int i = 0; i < names.size(); ++i) {
        const QRectF c = cell(band, i);
        p.save();
        // TextDontClip only lifts the limit of the text box; this clip still keeps a long name out
        // of its neighbours' cells.
        p.setClipRect(c, Qt::IntersectClip);
        p.setPen(isWeekend(days[i]) ? H::timeWeekendDaysColor() : H::timeDaysColor());
        p.drawText(QRectF(c.x(), c.y() + (c.height() - height) / 2 - 1, c.width(), height),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, names[i]);
        p.restore();
        // Drawn after the restore, because the marker lies below the cell and the cell's clip
        // would hide it.
        if (i == today) {
            p.setPen(Qt::NoPen);
            p.setBrush(H::timeArrowColor());
            p.drawPolygon(marker(band, i));
        }
    }
}
