/*
 * Draws one small dial that travels round the centre of the face, and works out its place, hand
 * and arc from a time in nanoseconds. paint() reuses a ready image while cacheKey() stays the same
 * and nothing is marked dirty, and copies it to a whole device pixel. A dial with a seconds hand
 * keeps two images instead, the picture and the numbers, and draws the arc between them and the
 * hand and rim on top at each paint. nextChangeAfter() and changedRects() give the scheduler the
 * time and the area of the next frame.
 */
#include "clocks/fantasy/FantasyDial.h"

#include "clocks/face/FaceTime.h"

#include "clocks/face/DeviceBands.h"
#include "clocks/fantasy/FantasyKit.h"
#include "clocks/fantasy/FantasyRevolution.h"
#include "clocks/fantasy/FantasyTime.h"
#include "clocks/fantasy/FantasyVariant.h"
#include "platform/FontResolver.h"
#include "platform/PictureReader.h"
#include "settings/LiveSettings.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Rounds down where C++ division rounds towards zero: -1 by 60 gives 0 and is lowered to -1, while
// -60 by 60 is exact and stays -1. With plain division the periods just before and just after zero
// would share a cache key. Expects b above zero.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if (a % b != 0 && a < 0)
        --q;
    return q;
}

// A box on the dial by its position alone; its size comes from the drawing code. The text is null
// for a tick, which is a bare line.
struct Place
{
    double x, y;
    const char *text;
};

// The hour numbers, as y-up fractions of the dial; "1" stands in a taller box.
constexpr Place kHourNumbers[12] = {
    {0.455, 0.909, "12"}, {0.236, 0.85, "11"}, {0.068, 0.686, "10"}, {0.005, 0.465, "9"},
    {0.0666, 0.23521, "8"}, {0.22, 0.071, "7"}, {0.465, 0.007, "6"}, {0.7, 0.073, "5"},
    {0.855, 0.245, "4"}, {0.90911, 0.465, "3"}, {0.845, 0.695, "2"}, {0.672, 0.84, "1"},
};
// Ticks at the odd fives and the numbers 1 to 6 at the tens.
constexpr Place kValueTicks[6] = {
    {0.70637, 0.852, nullptr}, {0.923, 0.46941, nullptr}, {0.723, 0.097, nullptr},
    {0.2541, 0.08616, nullptr}, {0.04, 0.46941, nullptr}, {0.25811, 0.85357, nullptr},
};
constexpr Place kValueNumbers[6] = {
    {0.85, 0.685, "1"}, {0.84, 0.24, "2"}, {0.46124, 0.025, "3"},
    {0.076, 0.24, "4"}, {0.068, 0.68, "5"}, {0.455, 0.91, "6"},
};
// Day marks, degrees clockwise from 12 o'clock with their rounded ends,
// Monday first; Saturday and Sunday are outlined.
constexpr double kDayMarks[7][2] = {
    {-2.1, 40.6}, {49.4, 92.0}, {101.0, 143.5}, {152.5, 194.9}, {203.8, 246.1}, {255.2, 297.6}, {306.5, 349.0},
};
} // namespace

FantasyDial::FantasyDial(const FantasyVariant &variant, Kind kind, const FantasyRevolution *revolution, QObject *parent)
    : QObject(parent), m_v(variant), m_kind(kind), m_revolution(revolution)
{
}

void FantasyDial::layout(int side, qreal dpr)
{
    // Only size and ratio are compared here. A changed colour or picture reaches the dial through
    // invalidate().
    if (side == m_side && qFuzzyCompare(dpr, m_dpr))
        return;
    m_side = side;
    m_dpr = dpr;
    // The picture already read is kept, since it is scaled when drawn: a new size costs a new
    // cache but no new read.
    m_dirty = true;
}

void FantasyDial::invalidate()
{
    m_dirty = true;
    // Forgetting the path makes drawPicture() read the file again even when the setting still
    // names the same one. The raised serial turns away the answer to a read begun earlier.
    m_picturePath.clear();
    m_picture = QImage();
    ++m_pictureSerial;
}

void FantasyDial::readPicture(const QString &path) const
{
    // A read still under way is for a picture no longer asked for.
    const quint64 serial = ++m_pictureSerial;
    if (const std::optional<PictureReader::Picture> now = PictureReader::readIfSmall(path)) {
        m_picture = now->image;
        return;
    }
    // A photograph is read on a reader thread; the dial shows none until it
    // is there.
    m_picture = QImage();
    // Painting is const, but the answer comes later and has to change the dial and emit a signal.
    auto *self = const_cast<FantasyDial *>(this);
    PictureReader::readLater(path, QSize(), self, [self, serial](const PictureReader::Picture &picture) {
        // Asked for as number 5 while the serial now stands at 6, a picture is dropped, so a slow
        // read cannot replace a newer one.
        if (serial != self->m_pictureSerial)
            return;
        self->m_picture = picture.image;
        // The cache was built without the picture. The flag has it built again, and the signal
        // lets the face plan the repaint.
        self->m_dirty = true;
        emit self->pictureRead();
    });
}

QSizeF FantasyDial::dialSize() const
{
    if (m_kind == Hours)
        return {0.48925 * m_side, 0.48942 * m_side};
    return {0.24 * m_side, 0.24 * m_side};
}

QPointF FantasyDial::restingOffset() const
{
    // From the face's centre, y down, with the container unturned.
    switch (m_kind) {
    case Hours: return {-0.005565 * m_side, 0.14546 * m_side};
    case Value: return {-0.21 * m_side, -0.18 * m_side};
    case WeekDays: return {0.20186 * m_side, -0.18 * m_side};
    }
    return {};
}

// Has to choose as FantasyBigHand::angleAt() does, or the dials would slip round the ring against
// its hand.
double FantasyDial::orbitAngleAt(std::int64_t ns) const
{
    return m_v.fastBigRing ? FantasyTime::fastAngle(ns) : FantasyTime::slowAngle(ns);
}

QRectF FantasyDial::dialRectAt(std::int64_t ns) const
{
    // The offset is turned and not the dial, so the numbers stay upright on the way round. At an
    // angle of 90 an offset of (0, 10) becomes (10, 0): from below the centre to its right,
    // anticlockwise.
    QTransform turn;
    turn.rotate(-orbitAngleAt(ns));
    const QPointF c = QPointF(m_side / 2.0, m_side / 2.0) + turn.map(restingOffset());
    const QSizeF s = dialSize();
    return {c.x() - s.width() / 2, c.y() - s.height() / 2, s.width(), s.height()};
}

double FantasyDial::handAngleAt(std::int64_t ns) const
{
    const FantasyTime::Fields f = FantasyTime::fields(ns);
    switch (m_kind) {
    case Hours: return FantasyTime::hourHandAngle(f.hour, f.minute);
    // Has its own flag, apart from the ring's, so the speed of this hand does not depend on how
    // fast the dial itself travels.
    case Value: return m_v.valueDialShowsSeconds ? FantasyTime::fastAngle(ns) : FantasyTime::slowAngle(ns);
    case WeekDays: return FantasyTime::weekDayHandAngle(f.weekday, f.hour);
    }
    return 0;
}

double FantasyDial::strokeStartAt(std::int64_t ns) const
{
    switch (m_kind) {
    case Hours: {
        // Laid out when the minute's revolution starts.
        const FantasyTime::Fields f = FantasyTime::fields(ns);
        // Rests on hour and minute alone, which is what lets cacheKey() keep one image for the
        // whole minute.
        return FantasyTime::twelveHourStrokeStart(f.hour, f.minute, 0);
    }
    case Value:
        return m_v.valueDialShowsSeconds ? FantasyTime::minuteStrokeStart(ns) : FantasyTime::hourStrokeStart(ns);
    // Not a usable start: drawArc() would take it as 0, a full ring, but showsArc() is false for
    // this kind and stops it first.
    case WeekDays: return -1;
    }
    return -1;
}

bool FantasyDial::showsArc() const
{
    const LiveSettings &live = m_v.live();
    switch (m_kind) {
    case Hours: return live.flag(m_v.hoursAnimateState);
    case Value: return live.flag(m_v.dialAnimationState);
    case WeekDays: return false;
    }
    return false;
}

// Times with the same key must look the same on the dial. The hours dial uses hour and minute, so
// 59 s and 61 s fall under keys 0 and 1; the weekday hand uses weekday and hour, so its image
// lasts an hour. Anything finer added to the drawing needs a finer key here.
std::int64_t FantasyDial::cacheKey(std::int64_t ns) const
{
    switch (m_kind) {
    case Hours: return floorDiv(ns, kMinute);
    case WeekDays: return floorDiv(ns, kHour);
    case Value:
        // A minutes hand moves a tenth of a degree a second: redrawn whole
        // every few seconds, well under a pixel. A seconds hand is drawn live.
        return m_v.valueDialShowsSeconds ? 0 : floorDiv(ns, 5 * FantasyTime::kSecond);
    }
    return 0;
}

bool FantasyDial::drawsLive() const
{
    return m_kind == Value && m_v.valueDialShowsSeconds;
}

QImage FantasyDial::newImage() const
{
    const QSizeF s = dialSize();
    // Rounded up, with two pixels to spare so that smoothed edges at the right and bottom are not
    // cut. Side 401 at ratio 1.5 gives a small dial 144.36 pixels, so 145 and then 147.
    QImage image(QSize(qCeil(s.width() * m_dpr) + 2, qCeil(s.height() * m_dpr) + 2), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(m_dpr);
    image.fill(Qt::transparent);
    return image;
}

void FantasyDial::drawPicture(QPainter &p) const
{
    const LiveSettings &live = m_v.live();
    const int state = m_kind == Hours ? m_v.hourImageState : m_kind == Value ? m_v.dialImageState : m_v.weekImageState;
    if (!live.flag(state))
        return;
    const int pathId = m_kind == Hours ? m_v.hourImagePath : m_kind == Value ? m_v.dialImagePath : m_v.weekImagePath;
    const int opacityId = m_kind == Hours ? m_v.hourImageOpacity : m_kind == Value ? m_v.dialImageOpacity : m_v.weekImageOpacity;
    const QString path = live.text(pathId);
    if (path != m_picturePath) {
        // Noted before the read, so a picture that cannot be read is not tried again at each
        // rebuild, only after invalidate() or a new path.
        m_picturePath = path;
        readPicture(path);
    }
    if (m_picture.isNull())
        return; // an unreadable picture shows nothing
    const QSizeF s = dialSize();
    p.save();
    QPainterPath disc;
    disc.addEllipse(QRectF(QPointF(0, 0), s));
    p.setClipPath(disc, Qt::IntersectClip);
    p.setOpacity(std::clamp(double(live.shortNumber(opacityId)), 0.0, 1.0));
    p.drawImage(QRectF(QPointF(0, 0), s), m_picture);
    p.restore();
}

void FantasyDial::drawArc(QPainter &p, double strokeStart) const
{
    // A start of 1 or more leaves no arc to draw.
    if (strokeStart >= 1 || !showsArc())
        return;
    const LiveSettings &live = m_v.live();
    const QSizeF s = dialSize();
    const QRectF rect(QPointF(0, 0), s);
    // The pen runs along the rim and the clip below takes away its outer half: at side 230 the
    // hours pen is 20 wide and shows as a band of 10.
    const double width = m_kind == Hours ? m_side / 11.5 : m_side / 19.0;
    QPainterPath arc;
    arc.arcMoveTo(rect, 90);
    // Qt counts angles anticlockwise, so the negative sweep runs clockwise from 12 o'clock. A
    // start of 0.25 sweeps 270 degrees and leaves the quarter between 9 and 12 open; a start below
    // 0 counts as 0, the full ring.
    arc.arcTo(rect, 90, -(1 - std::max(0.0, strokeStart)) * 360);
    p.save();
    QPainterPath disc;
    disc.addEllipse(rect);
    // Intersected and not replaced, because in live drawing the painter may already be clipped to
    // the area under repaint.
    p.setClipPath(disc, Qt::IntersectClip);
    p.setPen(QPen(live.colour(m_kind == Hours ? m_v.hoursAnimationColor : m_v.dialAnimationColor), width, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.restore();
}

void FantasyDial::drawContent(QPainter &p) const
{
    const LiveSettings &live = m_v.live();
    const QSizeF s = dialSize();
    const double w = s.width(), h = s.height();
    p.save();
    p.setBrush(Qt::NoBrush);
    switch (m_kind) {
    case Hours: {
        // The chosen font when it is one we have, else the dial's own.
        const QString chosen = live.text(m_v.hourNumbersFont);
        const QString family = FontResolver::hasFont(chosen) ? chosen : QStringLiteral("HelveticaNeue-Light");
        // The floor of 1 keeps the font size valid on a tiny dial.
        const QFont font = FontResolver::fontOrDefault(family, std::max(1.0, w / 21));
        p.setFont(font);
        p.setPen(live.colour(m_v.hourNumbersColor));
        for (const Place &n : kHourNumbers) {
            // Picks out "1" alone: 10, 11 and 12 also begin with a 1 but have a second character.
            const double height = n.text[0] == '1' && n.text[1] == 0 ? 0.08669 : 0.06957;
            p.drawText(FantasyKit::upRect(n.x, n.y, 0.07821, height, w, h), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                       QString::fromLatin1(n.text));
        }
        p.setPen(QPen(live.colour(m_v.hourCircleColor), 1));
        p.drawEllipse(FantasyKit::upRect(0.09, 0.09, 0.82, 0.82, w, h));
        break;
    }
    case Value: {
        p.setPen(QPen(live.colour(m_v.dialCircleColor), 1));
        p.drawEllipse(FantasyKit::upRect(0.11, 0.11, 0.78, 0.78, w, h));
        p.setPen(QPen(live.colour(m_v.dialTicksColor), 1));
        for (int k = 0; k < 6; ++k) {
            const QRectF r = FantasyKit::upRect(kValueTicks[k].x, kValueTicks[k].y, 0.03519, 0.06119, w, h);
            p.save();
            p.translate(r.center());
            // The line drawn is the diagonal of a box 0.03519 wide and 0.06119 high, which leans
            // about 30 degrees from upright, the direction of the first tick. Steps of 60 then
            // give 90, 150 and so on, each about the centre of its own box.
            p.rotate(60.0 * k);
            p.translate(-r.center());
            p.drawLine(QPointF(r.right(), r.top()), QPointF(r.left(), r.bottom()));
            p.restore();
        }
        p.setFont(FontResolver::fontOrDefault(QStringLiteral("HelveticaNeue-Light"), std::max(1.0, w / 12.75)));
        p.setPen(live.colour(m_v.dialNumbersColor));
        for (const Place &n : kValueNumbers)
            p.drawText(FantasyKit::upRect(n.x, n.y, 0.08387, 0.08148, w, h), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                       QString::fromLatin1(n.text));
        break;
    }
    case WeekDays: {
        const QColor ticks = live.colour(m_v.weekTicksColor);
        const QPointF c(w / 2, h / 2);
        const double rc = 0.44425 * w, band = 0.0315 * w;
        // The angle a round end takes up beyond the end of its line, here about 2 degrees. The
        // table includes the ends, so they are taken off: the mark from 49.4 to 92.0 is stroked
        // from about 51.4 to 90.0.
        const double cap = std::asin(band / 2 / rc) * 180 / M_PI;
        QPainterPathStroker stroker;
        stroker.setWidth(band);
        stroker.setCapStyle(Qt::RoundCap);
        const QRectF circle(c.x() - rc, c.y() - rc, 2 * rc, 2 * rc);
        for (int d = 0; d < 7; ++d) {
            const double from = kDayMarks[d][0] + cap, to = kDayMarks[d][1] - cap;
            QPainterPath centre;
            // The table counts clockwise from 12 o'clock and Qt anticlockwise from 3 o'clock,
            // hence 90 minus the angle and a negative sweep.
            centre.arcMoveTo(circle, 90 - from);
            centre.arcTo(circle, 90 - from, -(to - from));
            const QPainterPath outline = stroker.createStroke(centre);
            if (d < 5) {
                p.fillPath(outline, ticks);
            } else {
                p.setPen(QPen(ticks, 1));
                // Simplified so that overlapping pieces of the stroke merge and leave no lines
                // inside the outline. The filled marks do not need it.
                p.drawPath(outline.simplified());
            }
        }
        p.setPen(QPen(live.colour(m_v.weekCirclesColor), 1));
        p.drawEllipse(FantasyKit::upRect(0.11, 0.11, 0.78, 0.78, w, h));
        break;
    }
    }
    p.restore();
}

void FantasyDial::drawHand(QPainter &p, double angle) const
{
    const LiveSettings &live = m_v.live();
    const QSizeF s = dialSize();
    const double handHeight = m_kind == Hours ? 0.4181 : 0.4;
    // The foot lies at 0.47286 of the height; 6 % of 0.4181 more puts the pivot at about 0.498, so
    // the hand turns almost exactly about the middle of the dial.
    const QRectF r = FantasyKit::upRect(0.48, 0.47286, 0.03874, handHeight, s.width(), s.height());
    // Turns about a point 6 % of its height above its foot.
    const QPointF pivot(r.center().x(), r.bottom() - 0.06 * r.height());
    const int colour = m_kind == Hours ? m_v.hourHandColor : m_kind == Value ? m_v.dialHandColor : m_v.weekHandColor;
    p.save();
    p.translate(pivot);
    p.rotate(-angle);
    p.translate(-pivot);
    p.fillPath(FantasyKit::bladePath(r), live.colour(colour));
    p.restore();
}

void FantasyDial::drawRim(QPainter &p) const
{
    const int colour = m_kind == Hours ? m_v.hourCircleColor : m_kind == Value ? m_v.dialCircleColor : m_v.weekCirclesColor;
    p.save();
    p.setPen(QPen(m_v.live().colour(colour), 1));
    p.setBrush(Qt::NoBrush);
    // Drawn half a unit inside the edge so that the whole width of the pen falls within the dial.
    // On the edge itself, the image would cut off its outer half at the top and left.
    p.drawEllipse(QRectF(QPointF(0, 0), dialSize()).adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

void FantasyDial::buildCache(std::int64_t ns) const
{
    m_cache = newImage();
    QPainter p(&m_cache);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    drawPicture(p);
    // The arc belongs above the picture but below the numbers, and here it changes all the time.
    // The numbers therefore get a transparent image of their own, which paint() lays over the arc.
    if (drawsLive()) {
        p.end();
        m_overlay = newImage();
        QPainter o(&m_overlay);
        o.setRenderHint(QPainter::Antialiasing);
        o.setRenderHint(QPainter::TextAntialiasing);
        drawContent(o);
    } else {
        // The same order from bottom to top as in the live branch of paint(): arc, content, hand,
        // rim. A change to one has to be made in the other.
        drawArc(p, strokeStartAt(ns));
        drawContent(p);
        drawHand(p, handAngleAt(ns));
        drawRim(p);
    }
    m_key = cacheKey(ns);
    // A picture still being read sets the flag again when it arrives, which leads to a second
    // build.
    m_dirty = false;
}

void FantasyDial::paint(QPainter &p, const QRectF &area) const
{
    if (m_side <= 0)
        return;
    const QRectF r = dialRectAt(drawnNs);
    if (!r.adjusted(-1, -1, 1, 1).intersects(area))
        return;
    // Both tests are needed: the key notices that time has passed, the flag a new size, setting or
    // picture.
    if (m_dirty || m_key != cacheKey(drawnNs))
        buildCache(drawnNs);
    // Whole device pixels: the cached dial is copied, not resampled.
    const QPointF at = QPointF(devicePlaceAt(drawnNs)) / m_dpr;
    p.drawImage(at, m_cache);
    if (!drawsLive())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Live drawing is kept to the part of the repaint area that the dial covers.
    DeviceBands::drawInStrips(p, area & r.adjusted(-1, -1, 1, 1), m_dpr, [&] {
        p.translate(at);
        drawArc(p, strokeStartAt(drawnNs));
        p.drawImage(QPointF(0, 0), m_overlay);
        drawHand(p, handAngleAt(drawnNs));
        drawRim(p);
        // Takes back the translation, so that a further strip does not start from a shifted
        // origin.
        p.resetTransform();
    });
    p.restore();
}

QPoint FantasyDial::devicePlaceAt(std::int64_t ns) const
{
    const QRectF r = dialRectAt(ns);
    // paint() and changedRects() share this rounding, so "has not moved" means the same to both.
    // At ratio 2, a left edge of 10.2 lands on pixel 20 and one of 10.3 on pixel 21.
    return {int(std::round(r.left() * m_dpr)), int(std::round(r.top() * m_dpr))};
}

int FantasyDial::changedRects(std::int64_t fromNs, std::int64_t toNs, QRectF *out) const
{
    if (m_side <= 0)
        return 0;
    // A cached dial still on the same device pixel, showing the same
    // picture, looks exactly as it did: nothing to repaint.
    if (!m_dirty && !drawsLive() && cacheKey(fromNs) == cacheKey(toNs) && devicePlaceAt(fromNs) == devicePlaceAt(toNs))
        return 0;
    const QRectF a = dialRectAt(fromNs).adjusted(-1, -1, 1, 1);
    const QRectF b = dialRectAt(toNs).adjusted(-1, -1, 1, 1);
    // Touching places become one rectangle; after a jump across the face they stay apart, so the
    // ground between them is not repainted. `out` needs room for two.
    if (a.intersects(b)) {
        out[0] = a | b;
        return 1;
    }
    out[0] = a;
    out[1] = b;
    return 2;
}

bool FantasyDial::isMoving() const
{
    return m_revolution->isRunning() && m_side > 0;
}

// Adds the dial's travel round the face to that of its hand, as if both went the same way, so the
// speed is not underrated. `resting` stops the slow motions but not the fast ones.
double FantasyDial::pixelsPerSecond(bool resting) const
{
    const double toRad = M_PI / 180;
    const QPointF off = restingOffset();
    const double slow = resting ? 0 : 0.1;
    double px = (m_v.fastBigRing ? 6 : slow) * toRad * std::hypot(off.x(), off.y());
    // The other two hands move in steps of a minute or an hour and are left out. At side 400 and
    // ratio 1, on a slow ring, the orbit gives about 0.19 pixels a second and a seconds hand 5.03,
    // together 5.22: a step about every 192 ms.
    if (m_kind == Value) {
        const double inner = m_v.valueDialShowsSeconds ? 6 : slow;
        px += inner * toRad * dialSize().width() / 2;
    }
    return px * m_dpr;
}

std::int64_t FantasyDial::nextChangeAfter(std::int64_t drawnNs) const
{
    const std::int64_t end = m_revolution->endNs();
    if (!isMoving() || drawnNs >= end)
        return kNever;
    // From 59 on the slow motions count as resting. On a slow ring without a seconds hand the
    // speed is then 0, and the next change is the end of the revolution.
    const double px = pixelsPerSecond(FantasyTime::minuteElapsed(FantasyTime::fields(drawnNs)) >= 59);
    if (px <= 0)
        return end;
    // At least one nanosecond ahead, so that the plan moves forward however high the speed, and
    // not past the end of the revolution.
    return std::min(end, drawnNs + std::max<std::int64_t>(1, std::int64_t(1e9 / px)));
}
