/*
 * Turns a local time in nanoseconds into the drawn time line and tells the frame scheduler when
 * and where it changes next. Painting and change rectangles both rest on one cached fit of fonts
 * and left edge, so the strip that is repainted matches where the seconds were drawn. The fit
 * depends on the face size, which must be set before painting, and is dropped when the size
 * changes or the redraw notification arrives.
 */
#include "clocks/hybrid/HybridClockTimeView.h"

#include "clocks/face/FaceTime.h"

#include "core/ClockNotifications.h"
#include "core/TimeTexts.h"
#include "platform/FontResolver.h"
#include "platform/NotificationCenter.h"
#include "settings/HybridClockPreferences.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>

using H = HybridClockPreferences;

namespace {


// The lowest part of the band belongs to the week-day row.
constexpr double kRowShare = 1 / 3.4;

// Rounds towards negative infinity, where C++ division rounds towards zero. With b = 60, a = -1
// gives 0 - 1 = -1, while a = 59 gives 0, so times before the epoch still fall into the right
// second, minute or day. The divisor must not be zero.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

HybridClockTimeView::HybridClockTimeView(QObject *parent) : QObject(parent)
{
    NotificationCenter::defaultCenter().addObserver(this, QString(notificationRedrawHybridTime23),
                                                    [this](const Notification &) {
                                                        // The fit is dropped before the signal goes out, so
                                                        // a listener that measures or paints at once gets
                                                        // the new settings.
                                                        m_fittedValid = false;
                                                        emit jumped();
                                                    });
}

QRectF HybridClockTimeView::frameIn(const QSizeF &s)
{
    // The band sits a little above the middle, between the date block and
    // the next-alarm line.
    return {0, s.height() * (120.5 / 381.0), s.width(), s.height() * (140.0 / 381.0)};
}

// On a face 381 high the band runs from 120.5 to 260.5, and the time line gets the upper 98.8 or
// so of its 140 units.
QRectF HybridClockTimeView::timeArea(const QRectF &band)
{
    return {band.x(), band.y(), band.width(), band.height() * (1 - kRowShare)};
}

// The part up to and including the space is always six characters, as in "09:05 ". The measuring
// and drawing code cuts the text at that index, so a change of layout here must be carried there.
QString HybridClockTimeView::timeText(const QTime &t, bool shortFormat)
{
    QString text = twoDigits(t.hour()) + u':' + twoDigits(t.minute());
    if (!shortFormat)
        text += u' ' + twoDigits(t.second());
    return text;
}

// Names are matched exactly, and a font not in the table starts at 0.162 of the width.
double HybridClockTimeView::leftEdgeFraction(const QString &fontName)
{
    static const QHash<QString, double> table{
        {QStringLiteral("AvenirNext-UltraLight"), 0.22}, {QStringLiteral("AvenirNext-Regular"), 0.22},
        {QStringLiteral("BurnstownDam-Regular"), 0.28},  {QStringLiteral("Copperplate"), 0.1},
        {QStringLiteral("Dotness"), 0.15},               {QStringLiteral("DS-Digital"), 0.238},
        {QStringLiteral("HelveticaNeue"), 0.23},         {QStringLiteral("HelveticaNeue-Thin"), 0.23},
        {QStringLiteral("HemiHeadRg-BoldItalic"), 0.236}, {QStringLiteral("Herculanum"), 0.228},
        {QStringLiteral("Impact"), 0.32},                {QStringLiteral("MisterVampire"), 0.17},
        {QStringLiteral("PrinceValiant"), 0.3},          {QStringLiteral("Wednesday"), 0.3},
        {QStringLiteral("Raanana"), 0.24},               {QStringLiteral("RaananaBold"), 0.24},
        {QStringLiteral("Starlight"), 0.24},             {QStringLiteral("Wallpoet"), 0.157},
        {QStringLiteral("Webdings"), 0.124},             {QStringLiteral("Wedgie-Regular"), 0.124},
        {QStringLiteral("Xirod-Regular"), 0.124},        {QStringLiteral("WorldofWater-Regular"), 0.27},
        {QStringLiteral("ZeroHour-Regular"), 0.142},
    };
    return table.value(fontName, 0.162);
}

QTime HybridClockTimeView::timeOfDay(std::int64_t localNs)
{
    // The floored day keeps the remainder between zero and one day: one second before the epoch is
    // day -1 and yields 23:59:59. In milliseconds that stays below 86,400,000, which fits an int.
    const std::int64_t ofDay = localNs - floorDiv(localNs, kDay) * kDay;
    return QTime::fromMSecsSinceStartOfDay(int(ofDay / 1'000'000));
}

void HybridClockTimeView::setFaceSize(const QSizeF &size)
{
    // The face calls this on every paint, so an unchanged size must keep the fit.
    if (size != m_faceSize)
        m_fittedValid = false;
    m_faceSize = size;
}

const HybridClockTimeView::Fitted &HybridClockTimeView::fitted() const
{
    // A name no installed font answers draws in the face's own font, placed
    // as that font is: the time never goes missing.
    const QString fontName = H::live().drawnFontName(H::TimeFont);
    const bool shortFormat = H::timeShortFormat();
    // Font name, format and size are compared on each call, so the cache also notices a setting
    // that changed before its notification arrived.
    if (m_fittedValid && m_fitted.fontName == fontName && m_fitted.shortFormat == shortFormat
        && m_fitted.size == m_faceSize)
        return m_fitted;
    m_fitted = Fitted{fontName, shortFormat, m_faceSize, QFont(), QFont(), 0};
    const QRectF band = frameIn(m_faceSize);
    const QRectF area = timeArea(band);
    // The sample is sized with full-size seconds, though they are drawn at half size, and takes at
    // most 95% of the width. The finished line is therefore narrower than the fit allows for.
    const QFont hours =
        fontToFit(sizingSample(shortFormat), FontResolver::fontOrDefault(fontName, 12), area.width() * 0.95, area.height());
    m_fitted.hours = hours;
    m_fitted.seconds = hours;
    m_fitted.seconds.setPixelSize(FontResolver::pixelSizeFor(hours.pixelSize() * 0.5));
    // The widest line of the format, as drawn: a small blank at the right.
    const QString widest = timeText(QTime(0, 0, 0), shortFormat);
    // Measured in two pieces because two fonts are used: "00:00 " at full size and "00" at half
    // size, or just "00:00" in the short format.
    double width = QFontMetricsF(hours).horizontalAdvance(widest.left(shortFormat ? 5 : 6));
    if (!shortFormat)
        width += QFontMetricsF(m_fitted.seconds).horizontalAdvance(widest.mid(6));
    const double designed = band.x() + leftEdgeFraction(fontName) * band.width();
    m_fitted.left = std::max(band.x(), std::min(designed, band.right() - 0.025 * band.width() - width));
    m_fittedValid = true;
    return m_fitted;
}

std::optional<QFont> HybridClockTimeView::fittedFont() const
{
    return fitted().hours;
}

double HybridClockTimeView::lineLeft() const
{
    return fitted().left;
}

void HybridClockTimeView::paint(QPainter &p, std::int64_t localNs) const
{
    const Fitted &f = fitted();
    const QRectF band = frameIn(m_faceSize);
    const QRectF area = timeArea(band);
    const QString text = timeText(timeOfDay(localNs), f.shortFormat);
    const QString hours = f.shortFormat ? text : text.left(6);
    const QFontMetricsF fm(f.hours);
    // Vertically centred in the area by the line's height, lifted a pixel.
    const double top = area.y() + (area.height() - fm.height()) / 2 - 1;
    // drawText takes the baseline, hence the ascent added to the top of the line.
    const QPointF origin(f.left, top + fm.ascent());

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Intersecting keeps any clip the caller has already set on the painter.
    p.setClipRect(area, Qt::IntersectClip);
    p.setPen(H::timeColor());
    p.setFont(f.hours);
    p.drawText(origin, hours);
    if (!f.shortFormat) {
        p.setFont(f.seconds);
        // The seconds share the baseline of the hours and start where the advance of "09:05 "
        // ends, the same point changedRects works from.
        p.drawText(origin + QPointF(fm.horizontalAdvance(hours), 0), text.mid(6));
    }
    p.restore();
}

std::int64_t HybridClockTimeView::nextChangeAfter(std::int64_t drawnNs) const
{
    const std::int64_t step = H::timeShortFormat() ? kMinute : kSecond;
    // The result is strictly later than drawnNs: drawn exactly at second 5, the next change is
    // second 6, so the scheduler cannot be handed the same instant again.
    return (floorDiv(drawnNs, step) + 1) * step;
}

int HybridClockTimeView::changedRects(std::int64_t fromNs, std::int64_t toNs, QRectF *out) const
{
    // Widened by a pixel on each side to take in the antialiased edges.
    const QRectF area = timeArea(frameIn(m_faceSize)).adjusted(-1, -1, 1, 1);
    const Fitted &f = fitted();
    // Going from 09:05:59 to 09:06:00 changes the minute and repaints the whole area; from
    // 09:05:07 to 09:05:08 only the strip with the seconds is returned. The caller must supply
    // room for one rectangle.
    if (floorDiv(fromNs, kMinute) != floorDiv(toNs, kMinute)) {
        out[0] = area;
        return 1;
    }
    if (f.shortFormat || floorDiv(fromNs, kSecond) == floorDiv(toNs, kSecond))
        return 0;
    // Within a minute the hours and minutes stand still: only the seconds,
    // which start where they end, are drawn again.
    const QString hours = timeText(timeOfDay(toNs), false).left(6);
    const double left = f.left + QFontMetricsF(f.hours).horizontalAdvance(hours) - 2;
    // The strip starts two pixels early for glyphs that reach left of their origin, but not before
    // the area itself.
    out[0] = QRectF(QPointF(std::max(left, area.left()), area.top()), area.bottomRight());
    return 1;
}
