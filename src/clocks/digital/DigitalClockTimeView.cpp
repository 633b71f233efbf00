/*
 * Turns local nanoseconds into the texts of the time line, draws them, and works out when and
 * where they change next. Painting and comparing both go through textsAt and timeOfDay and pass
 * the same frame, stretch and slot cache to the draw kit, so the rectangles match the drawn
 * glyphs. The size must be set before either is used.
 */
#include "clocks/digital/DigitalClockTimeView.h"

#include "clocks/face/FaceTime.h"

#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"
#include "settings/DigitalClockPreferences.h"

#include <QPainter>

using D = DigitalClockPreferences;
using Kit = DigitalTimeDrawKit;

namespace {


// Rounds down where plain division rounds towards zero: floorDiv(-1, 10) is -1, not 0. Times
// before the epoch thus fall in the right second, minute and day. b must not be zero.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Formatting through QString::arg would cost each frame more than its glyphs.
QString twoDigits(int v)
{
    // Outside 0 to 99 the digit arithmetic below would give characters that are no digits; an
    // invalid QTime, for one, reports -1.
    if (v < 0 || v > 99)
        return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
    const QChar digits[2] = {QLatin1Char(char('0' + v / 10)), QLatin1Char(char('0' + v % 10))};
    return QString(digits, 2);
}

// Stretch: the design canvas fills the face in both directions.
constexpr qint64 kStretch = 2;

} // namespace

DigitalClockTimeView::DigitalClockTimeView(QObject *parent) : QObject(parent)
{
    NotificationCenter::defaultCenter().addObserver(this, QString(notificationRedrawDigitalTime4334),
                                                    [this](const Notification &) { emit jumped(); });
}

DigitalClockTimeView::Texts DigitalClockTimeView::textsAt(const QTime &t, bool amPmTime, bool shortFormat)
{
    Texts texts;
    if (amPmTime) {
        // Hours 0 and 12 both leave 0 and show as 12: 00:05 becomes 12:05 AM, 13:05 becomes 01:05
        // PM.
        const int h = t.hour() % 12;
        texts.time = twoDigits(h == 0 ? 12 : h) + u':' + twoDigits(t.minute());
        texts.amPm = t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    } else {
        texts.time = twoDigits(t.hour()) + u':' + twoDigits(t.minute());
        texts.amPm = QStringLiteral("  ");
    }
    texts.seconds = shortFormat ? QStringLiteral("  ") : twoDigits(t.second());
    return texts;
}

QTime DigitalClockTimeView::timeOfDay(std::int64_t localNs)
{
    // The remainder is never negative: one nanosecond before midnight of day 0 gives 23:59:59.999.
    // Milliseconds of a day fit an int.
    const std::int64_t ofDay = localNs - floorDiv(localNs, kDay) * kDay;
    return QTime::fromMSecsSinceStartOfDay(int(ofDay / 1'000'000));
}

std::int64_t DigitalClockTimeView::nextChangeAfter(std::int64_t drawnNs) const
{
    const std::int64_t step = D::timeShortFormatState() ? kMinute : kSecond;
    // Strictly later than drawnNs: 5.3 s and exactly 5 s both give 6 s, so a boundary just drawn
    // is not returned again.
    return (floorDiv(drawnNs, step) + 1) * step;
}

QRectF DigitalClockTimeView::slotRect(const Kit::Slot &slot) const
{
    // A pixel more all round for the antialiased edge of the clip.
    return Kit::slotRectInFrame(slot, QRectF(QPointF(0, 0), m_size), kStretch).adjusted(-1, -1, 1, 1);
}

int DigitalClockTimeView::changedRects(std::int64_t fromNs, std::int64_t toNs, QRectF *out) const
{
    const Kit::Style style = Kit::styleFor(D::timeFont());
    const Kit::StyleRow &row = Kit::row(style);
    // Within one minute the hours, minutes and marker are the same, so only the seconds can
    // differ.
    if (floorDiv(fromNs, kMinute) == floorDiv(toNs, kMinute)) {
        if (D::timeShortFormatState() || floorDiv(fromNs, kSecond) == floorDiv(toNs, kSecond))
            return 0;
        // Only the glyphs that changed, mostly the last digit: less to
        // draw, to send to the display and for a compositor to compose.
        const bool amPm = D::amPmTime();
        const QString from = textsAt(timeOfDay(fromNs), amPm, false).seconds;
        const QString to = textsAt(timeOfDay(toNs), amPm, false).seconds;
        const QRectF ink =
            Kit::changedInk(style, Kit::SlotKind::Seconds, QRectF(QPointF(0, 0), m_size), kStretch, from, to, m_slots);
        if (ink.isEmpty())
            return 0;
        // Two pixels more all round for the glyphs' antialiased edges, never
        // past the slot's clip.
        out[0] = ink.adjusted(-2, -2, 2, 2).intersected(slotRect(row.seconds));
        return 1;
    }
    // A new minute, forwards or backwards, redraws all three slots; out must have room for three
    // rectangles.
    out[0] = slotRect(row.time);
    out[1] = slotRect(row.amPm);
    out[2] = slotRect(row.seconds);
    return 3;
}

void DigitalClockTimeView::paint(QPainter &p, std::int64_t localNs) const
{
    // Settings are read at each paint, so a new font, colour or format needs only a repaint.
    const Texts texts = textsAt(timeOfDay(localNs), D::amPmTime(), D::timeShortFormatState());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    Kit::drawStyle(p, Kit::styleFor(D::timeFont()), QRectF(QPointF(0, 0), m_size), kStretch, texts.time, texts.amPm,
                   texts.seconds, D::timeColor(), m_slots);
    p.restore();
}
