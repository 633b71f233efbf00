/*
 * Paints a city's clock hands and a small day/night indicator over the parent face, and schedules
 * its own repaints. paintEvent() does the main work: it reads the zone's time and sun times,
 * settles day or night and with it the hands' colour, draws the indicator and then the hands, and
 * keeps the result in m_drawing. The single-shot m_refreshTimer is armed anew for each minute,
 * while paintEvent() itself starts and stops the one-second m_sunriseTimer. Nothing is painted
 * until setInfo() has given a record.
 */
#include "worldclock/WorldClockHandsLayer.h"

#include "core/Globals.h"
#include "platform/Clock.h"
#include "platform/SystemEvents.h"
#include "worldclock/ClockFace.h"
#include "worldclock/ClockFaceKit.h"
#include "worldclock/ClockInfo.h"

#include <QPainter>
#include <QPaintEvent>

namespace {

constexpr std::int64_t kNsPerMs = 1'000'000;
constexpr std::int64_t kNsPerMinute = 60'000'000'000;

// The indicator glyphs are laid out in a 240-unit square over the view;
// each glyph's 200-unit canvas sits in its own small square of it.
struct GlyphPlace
{
    qreal x;
    qreal y;
    qreal side;
};
// The three squares differ in size but share a centre near (120, 168): the moon's is 111 + 9 and
// 159 + 9. paintEvent() turns the y axis upwards, so that is 72 units below the top edge, between
// the middle of the face and 12 o'clock.
constexpr GlyphPlace kMoonPlace{111, 159, 18};
constexpr GlyphPlace kSunrisePlace{104, 152, 33};
constexpr GlyphPlace kSunPlace{105, 153, 30};

template<typename Draw>
void drawGlyph(QPainter &p, const GlyphPlace &place, Draw draw)
{
    p.save();
    // The clip is given in the 240-unit square, so it must come before the translation. The scale
    // then fits the glyph's canvas to its place: for the moon 18 / 200 = 0.09.
    p.setClipRect(QRectF(place.x, place.y, place.side, place.side), Qt::IntersectClip);
    p.translate(place.x, place.y);
    const qreal scale = place.side / ClockFaceKit::iconCanvas.width();
    p.scale(scale, scale);
    draw();
    p.restore();
}

} // namespace

WorldClockHandsLayer::WorldClockHandsLayer(QWidget *parent) : QWidget(parent), m_handsColor(dayHandsColor())
{
    // Presses, drags and right clicks belong to whoever shows the face.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_refreshTimer.setSingleShot(true);
    // Qt's default coarse timer may be off by 5 percent, which on a full minute is 3 seconds.
    m_refreshTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_refreshTimer, &QTimer::timeout, this, &WorldClockHandsLayer::refreshDue);
    m_sunriseTimer.setInterval(1000);
    connect(&m_sunriseTimer, &QTimer::timeout, this, qOverload<>(&WorldClockHandsLayer::update));
    connect(&SystemEvents::instance(), &SystemEvents::clockWasSet, this, &WorldClockHandsLayer::clockWasSet);
    connect(&SystemEvents::instance(), &SystemEvents::didWake, this, &WorldClockHandsLayer::clockWasSet);
    connect(&SystemEvents::instance(), &SystemEvents::timeZoneChanged, this, &WorldClockHandsLayer::clockWasSet);
}

WorldClockHandsLayer::~WorldClockHandsLayer() = default;

// Only the pointer is kept, so the record must stay alive until another one or null replaces it.
// Null asks for no repaint: what was painted stays up until something else causes one.
void WorldClockHandsLayer::setInfo(const ClockInfo *info)
{
    m_info = info;
    if (m_info)
        update();
}

QColor WorldClockHandsLayer::dayHandsColor()
{
    return QColor::fromHsvF(0.537f, 0.079f, 0.447f, 1.0f);
}

QColor WorldClockHandsLayer::nightHandsColor()
{
    return QColor::fromHsvF(0.0f, 0.0f, 0.702f, 1.0f);
}

std::int64_t WorldClockHandsLayer::nextMinuteAfter(std::int64_t wallNs)
{
    // Integer division rounds towards zero, so a time before the epoch needs one step down to
    // reach the start of its minute: -1 ns gives 0, then -1, and the result is 0. At 90 s the
    // quotient is 1 and the result 120 s; exactly 60 s gives 120 s too.
    std::int64_t minute = wallNs / kNsPerMinute;
    if (wallNs % kNsPerMinute < 0)
        --minute;
    return (minute + 1) * kNsPerMinute;
}

void WorldClockHandsLayer::startRefresh()
{
    m_refreshStarted = true;
    armRefresh();
}

void WorldClockHandsLayer::stopRefresh()
{
    m_refreshStarted = false;
    m_refreshTimer.stop();
}

void WorldClockHandsLayer::armRefresh()
{
    if (!m_refreshStarted || !isVisible()) {
        m_refreshTimer.stop();
        return;
    }
    const std::int64_t now = Clock::current().wallNanoseconds();
    // The due time is kept as wall time so that refreshDue() can tell an early wake from a due
    // one. The interval lies between 1 and 60000 ms: with half a millisecond left, the rounding
    // gives 1, not 0.
    m_refreshDueNs = nextMinuteAfter(now);
    // Rounded up, so the timer never wakes inside the old minute on purpose.
    m_refreshTimer.start(int((m_refreshDueNs - now + kNsPerMs - 1) / kNsPerMs));
}

void WorldClockHandsLayer::refreshDue()
{
    if (!m_refreshStarted || !isVisible())
        return;
    const std::int64_t now = Clock::current().wallNanoseconds();
    const std::int64_t early = m_refreshDueNs - now;
    // If more than a minute seems to be left, the clock has been set back, and waiting would
    // freeze the hands. Such a wake redraws and arms for the present minute instead.
    if (early > 0 && early <= kNsPerMinute) {
        m_refreshTimer.start(int((early + kNsPerMs - 1) / kNsPerMs));
        return;
    }
    update();
    armRefresh();
}

void WorldClockHandsLayer::clockWasSet()
{
    if (!isVisible())
        return;
    update();
    armRefresh();
}

void WorldClockHandsLayer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    armRefresh();
}

void WorldClockHandsLayer::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // m_refreshStarted is left alone, so showing the view again resumes the refresh. The sunrise
    // timer needs no such flag, as the next paint starts it if the sun still moves.
    m_refreshTimer.stop();
    m_sunriseTimer.stop();
}

qreal WorldClockHandsLayer::minuteAngleFor(int minute)
{
    return -6.0 * minute;
}

qreal WorldClockHandsLayer::hourAngleFor(int hour, int minute)
{
    // 15:30 gives -(3 * 30) - 15 = -105, halfway between 3 and 4.
    return -((hour % 12) * 30.0) - 0.5 * minute;
}

std::optional<qreal> WorldClockHandsLayer::sunProgressFor(ZoneTimeArithmetic::HourAndMinute now, ZoneTimeArithmetic::HourAndMinute sunrise,
                                             ZoneTimeArithmetic::HourAndMinute sunset, int s)
{
    // The sun rises one unit a second with no jump between minutes: -154 to -95, then -94 to -35,
    // then -34 up to 23 at second 57, where it rests. Sunset runs down from 23 to -36, then -37 to
    // -96 and -97 to -156.
    if (now.hour == sunrise.hour) {
        if (now.minute == sunrise.minute)
            return s - 154;
        if (now.minute == sunrise.minute + 1)
            return s - 94;
        if (now.minute == sunrise.minute + 2)
            return s <= 57 ? s - 34 : 23;
    }
    if (now.hour == sunset.hour) {
        if (now.minute == sunset.minute)
            return 23 - s;
        if (now.minute == sunset.minute + 1)
            return -37 - s;
        if (now.minute == sunset.minute + 2)
            return -97 - s;
    }
    return std::nullopt;
}

WorldClockHandsLayer::Indicator WorldClockHandsLayer::glyphFor(ZoneTimeArithmetic::HourAndMinute now, ZoneTimeArithmetic::HourAndMinute sunrise,
                                     ZoneTimeArithmetic::HourAndMinute sunset)
{
    const int h = now.hour, m = now.minute;
    // The night test has to come first, since the sunrise test below would also accept the hours
    // before sunrise. With sunrise at 06:30 and sunset at 18:45, the moon starts at 18:46, the
    // sunrise glyph lasts through 08:29, and 08:30 gives the sun.
    if (h > sunset.hour || h < sunrise.hour || (h == sunrise.hour && m < sunrise.minute)
        || (h == sunset.hour && m > sunset.minute))
        return Indicator::moon;
    if (h < sunrise.hour + 2 || (h == sunrise.hour + 2 && m < sunrise.minute))
        return Indicator::sunrise;
    return Indicator::sun;
}

WorldClockHandsLayer::MoonGlyph WorldClockHandsLayer::moonGlyphFor(int phase)
{
    if (phase <= 1 || phase >= 28)
        return MoonGlyph::newMoon;
    // Day 5 lies between two crescent days; it shows the crescent too rather
    // than leaving the indicator blank one night a month.
    if (phase <= 6)
        return MoonGlyph::waxingCrescent;
    if (phase <= 9)
        return MoonGlyph::firstQuarter;
    if (phase <= 13)
        return MoonGlyph::waxingGibbous;
    if (phase <= 16)
        return MoonGlyph::full;
    if (phase <= 20)
        return MoonGlyph::waningGibbous;
    if (phase <= 24)
        return MoonGlyph::lastQuarter;
    return MoonGlyph::waningCrescent;
}

void WorldClockHandsLayer::drawIndicator(QPainter &p, const Drawing &d)
{
    const QColor color = m_handsColor;
    switch (d.indicator) {
    case Indicator::sunInMotion:
        drawGlyph(p, kSunPlace, [&] { ClockFaceKit::drawWCSunAtHorizon(p, color, d.sunProgress); });
        break;
    case Indicator::sunrise:
        drawGlyph(p, kSunrisePlace, [&] { ClockFaceKit::drawWCSunrise(p, color); });
        break;
    case Indicator::sun:
        drawGlyph(p, kSunPlace, [&] { ClockFaceKit::drawWCSun(p, color); });
        break;
    case Indicator::amPmText:
        ClockFaceKit::drawWCAmPmText(p, d.amPmText, color);
        break;
    case Indicator::moon:
        drawGlyph(p, kMoonPlace, [&] {
            const QColor lit = Qt::white;
            switch (d.moon.value_or(MoonGlyph::newMoon)) {
            case MoonGlyph::newMoon:
                ClockFaceKit::drawWCMoonNew(p);
                break;
            case MoonGlyph::waxingCrescent:
                ClockFaceKit::drawWCMoonWaxingCrescent(p, lit);
                break;
            case MoonGlyph::firstQuarter:
                ClockFaceKit::drawWCMoonFirstQuarter(p, lit);
                break;
            case MoonGlyph::waxingGibbous:
                ClockFaceKit::drawWCMoonWaxingGibbous(p, lit);
                break;
            case MoonGlyph::full:
                ClockFaceKit::drawWCMoonFull(p, lit);
                break;
            case MoonGlyph::waningGibbous:
                ClockFaceKit::drawWCMoonWaningGibbous(p, lit);
                break;
            case MoonGlyph::lastQuarter:
                ClockFaceKit::drawWCMoonLastQuarter(p, lit);
                break;
            case MoonGlyph::waningCrescent:
                ClockFaceKit::drawWCMoonWaningCrescent(p, lit);
                break;
            }
        });
        break;
    case Indicator::none:
        break;
    }
}

void WorldClockHandsLayer::paintEvent(QPaintEvent *)
{
    // Started again below only while the sun still moves, so the timer ends by itself after the
    // last moving minute.
    m_sunriseTimer.stop();
    if (!m_info)
        return;

    Drawing d;
    d.drawn = true;
    d.time = ZoneTimeArithmetic::zoneHourAndMinute(m_info->timeZone);
    d.sunrise = ZoneTimeArithmetic::citySunriseTime(m_info->timeZone, m_info->longitude, m_info->latitude);
    d.sunset = ZoneTimeArithmetic::citySunsetTime(m_info->timeZone, m_info->longitude, m_info->latitude);

    // Day or night first, so the indicator and the hands share one colour
    // even in the drawing that crosses sunrise or sunset.
    d.day = ZoneTimeArithmetic::isDaytime(d.time, d.sunrise, d.sunset);
    if (auto *face = qobject_cast<worldclock::ClockFace *>(parentWidget())) {
        face->setDayNightState(d.day ? worldclock::ClockState::day : worldclock::ClockState::night);
        m_handsColor = d.day ? dayHandsColor() : nightHandsColor();
    }

    if (worldClockDayNightAsIcon) {
        const QDateTime local = Clock::current().nowLocal();
        if (auto progress = sunProgressFor(d.time, d.sunrise, d.sunset, local.time().second())) {
            m_sunProgress = *progress;
            d.indicator = Indicator::sunInMotion;
            // A hidden widget can be painted too, through render(), and a timer started then would
            // have no hide event coming to stop it.
            if (isVisible())
                m_sunriseTimer.start();
        } else {
            d.indicator = glyphFor(d.time, d.sunrise, d.sunset);
            if (d.indicator == Indicator::moon) {
                const QDate today = local.date();
                d.moon = moonGlyphFor(ZoneTimeArithmetic::moonPhaseWithDay(today.day(), today.month(), today.year()));
            }
        }
    } else {
        d.indicator = Indicator::amPmText;
        d.amPmText = d.time.hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    }
    // When the sun is not in motion, this is the height last reached, not a current one.
    d.sunProgress = m_sunProgress;

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = width(), h = height();
    p.save();
    p.translate(0, h);
    p.scale(w / ClockFaceKit::amPmCanvas.width(), -h / ClockFaceKit::amPmCanvas.height());
    drawIndicator(p, d);
    p.restore();

    // The time once more, as close to the hands as possible.
    d.time = ZoneTimeArithmetic::zoneHourAndMinute(m_info->timeZone);
    d.minuteAngle = minuteAngleFor(d.time.minute);
    d.hourAngle = hourAngleFor(d.time.hour, d.time.minute);
    d.handsColor = m_handsColor;
    const QRectF inset = QRectF(rect()).adjusted(20, 20, -20, -20);
    // The hands keep 20 pixels clear on each side, so a view no more than 40 pixels wide or high
    // gets none.
    if (inset.width() > 0 && inset.height() > 0) {
        p.setClipRect(inset);
        p.translate(inset.topLeft());
        ClockFaceKit::drawWCMechanismWithFrame(p, QRectF(0, 0, inset.width(), inset.height()), 2, m_handsColor,
                                               d.minuteAngle, d.hourAngle);
    }
    m_drawing = d;
}
