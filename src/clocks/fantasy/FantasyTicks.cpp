/*
 * Draws the ring of marks one by one, as filled dots or short arcs. markCount() and draw() both
 * take their spacing from patternFor(), on a scale where the whole ring is 1080 units long, and
 * draw() converts those units to pixels. The settings are read at each draw, so a redraw is enough
 * to show a change.
 */
#include "clocks/fantasy/FantasyTicks.h"

#include "clocks/fantasy/FantasyVariant.h"
#include "settings/LiveSettings.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
struct Pattern
{
    double dash, period; // in ring units (the ring is 1080 units long)
    double lineWidthShare; // of the face's height, for lines
    double dotWidth;       // fixed, for dots
};

Pattern patternFor(bool dots, int count)
{
    // Periods of 90, 18 and 5 (dots) or 4.5 (lines) give 12, 60 and 216 or 240 marks; a count
    // other than 0 or 1 gets the dense ring.
    switch (count) {
    case 0: return dots ? Pattern{0, 90, 0, 15} : Pattern{2, 90, 1 / 40.0, 0};
    case 1: return dots ? Pattern{0, 18, 0, 7} : Pattern{1, 18, 1 / 40.0, 0};
    default: return dots ? Pattern{0, 5, 0, 3} : Pattern{0.5, 4.5, 1 / 40.0, 0};
    }
}
} // namespace

FantasyTicks::FantasyTicks(const FantasyVariant &variant, QObject *parent)
    : StaticPart(QString(variant.ticksRedraw), parent), m_v(variant)
{
}

int FantasyTicks::markCount(int style, int count)
{
    const Pattern pat = patternFor(style & 1, count);
    // The small addition keeps a quotient just under a whole number from losing a mark to floor().
    return int(std::floor(1080 / pat.period + 1e-9));
}

void FantasyTicks::draw(QPainter &p, const QSizeF &size)
{
    const LiveSettings &live = m_v.live();
    const bool dots = live.code(m_v.ticksStyle) & 1;
    const Pattern pat = patternFor(dots, live.code(m_v.ticksCount));
    const bool animate = live.flag(m_v.ticksAnimateState);
    const double side = size.width();
    const QRectF ring(0.065 * side, 0.065 * side, 0.87 * side, 0.87 * side);
    const double r = ring.width() / 2;
    // The radius divides the arc lengths below, so an empty size has to leave here.
    if (r <= 0)
        return;
    // Pixels per ring unit: a side of 400 gives r = 174 and u of about 1.01.
    const double u = 2 * M_PI * r / 1080;
    const double width = dots ? pat.dotWidth : size.height() * pat.lineWidthShare;
    const int marks = markCount(dots ? 1 : 0, live.code(m_v.ticksCount));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The ring runs counter-clockwise from 12 o'clock; every mark starts 2
    // points before its place in the pattern, so it is shifted clockwise.
    auto layer = [&](const QColor &colour, double w) {
        if (w <= 0 || colour.alpha() == 0)
            return;
        QPen pen(colour, w, Qt::SolidLine, dots ? Qt::RoundCap : Qt::FlatCap);
        p.setPen(pen);
        for (int k = 0; k < marks; ++k) {
            const double start = k * pat.period * u - 2; // arc length, counter-clockwise
            const double a0 = 90 + start / r * 180 / M_PI; // Qt degrees, counter-clockwise from 3 o'clock
            // A dot's dash is 0, so it is filled as a circle of diameter w instead of being
            // stroked.
            if (dots) {
                const double rad = a0 * M_PI / 180;
                const QPointF c = ring.center() + QPointF(r * std::cos(rad), -r * std::sin(rad));
                p.setPen(Qt::NoPen);
                p.setBrush(colour);
                p.drawEllipse(c, w / 2, w / 2);
                p.setBrush(Qt::NoBrush);
                p.setPen(pen);
            } else {
                QPainterPath arc;
                arc.arcMoveTo(ring, a0);
                arc.arcTo(ring, a0, pat.dash * u / r * 180 / M_PI);
                p.drawPath(arc);
            }
        }
    };
    const QColor ticks = live.colour(m_v.ticksColor);
    // With animation on, this layer lies under the ticks and is 0.2 narrower, so it does not show
    // round their edges.
    layer(animate ? live.colour(m_v.ticksAnimationsColor) : ticks, width - 0.2);
    if (animate)
        layer(ticks, width);
    p.restore();
}
