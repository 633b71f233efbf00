/*
 * Draws nine menu glyphs, each in one colour. Each draw method has a builder assemble the outline
 * in canvas units and hands it to fillGlyph with the width of its thinnest stroke; fillGlyph fits
 * it to the frame, thickens it where it would come out too fine, and fills it. The fill is
 * non-zero, so a contour's direction decides whether it adds ink or cuts a hole, and overlapping
 * pieces that run the same way merge. Those widths are plain literals: a change to a builder's
 * coordinates may need the matching number changed too.
 */
#include "ui/icons/MenuIconsDrawKit.h"

#include "ui/icons/CanvasPaths.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

// Outlines run counterclockwise in the y-up canvas, holes clockwise.

namespace {

// centerClock repeats these coordinates as literals in its rotation, so the two must change
// together.
constexpr QPointF centre(25, 25);

// The result lies between -180 and 180, counterclockwise from the positive x axis, as
// CanvasPaths::arc takes it.
qreal degreesOf(QPointF v)
{
    return std::atan2(v.y(), v.x()) * 180 / std::numbers::pi;
}

// The order of the points sets the winding: counterclockwise adds ink, clockwise cuts a hole.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QPainterPath rect(qreal left, qreal bottom, qreal right, qreal top, bool clockwise = false)
{
    return CanvasPaths::roundedRect(QRectF(QPointF(left, bottom), QPointF(right, top)), 0, clockwise);
}

// Six flat-tipped teeth with slightly rounded corners on a valley circle,
// one pointing straight up, and a round hole.
QPainterPath preferences()
{
    constexpr qreal valley = 15.6, tip = 20.83, half = 4.17, corner = 1.0;
    // How far along a tooth's axis its sides meet the valley circle: sqrt(15.6² - 4.17²) is about
    // 15.03, so the foot points lie on that circle and the arcs join them without a step.
    const qreal foot = std::sqrt(valley * valley - half * half);
    const qreal footAngle = std::asin(half / valley) * 180 / std::numbers::pi;
    QPainterPath path;
    // Each pass first draws the valley leading to its tooth, then the tooth from its clockwise
    // side to the other. Half a tooth's foot covers about 15.5 degrees, so the second tooth, at
    // 150, is reached by an arc from 105.5 to 134.5.
    for (int i = 0; i < 6; ++i) {
        const qreal a = 90 + i * 60;
        const QPointF u = CanvasPaths::polar(QPointF(0, 0), 1, a);
        const QPointF n(-u.y(), u.x());
        const auto at = [&](qreal along, qreal across) { return centre + u * along + n * across; };
        if (i == 0)
            path.moveTo(at(foot, -half));
        else
            CanvasPaths::arc(path, centre, valley, a - 60 + footAngle, 60 - 2 * footAngle);
        path.lineTo(at(tip - corner, -half));
        // The curve's control point is the sharp corner itself, so the rounding stays within the
        // tooth's square outline.
        path.quadTo(at(tip, -half), at(tip, -half + corner));
        path.lineTo(at(tip, half - corner));
        path.quadTo(at(tip, half), at(tip - corner, half));
        path.lineTo(at(foot, half));
    }
    // The first tooth had no valley before it; this arc, from 405.5 to 434.5 degrees, ends at
    // 74.5, where that tooth began, and closes the ring.
    CanvasPaths::arc(path, centre, valley, 90 + 300 + footAngle, 60 - 2 * footAngle);
    path.closeSubpath();
    path.addPath(CanvasPaths::circle(centre, 7.29, true));
    return path;
}

QPainterPath centerClock()
{
    // The lower-left bracket, turned about the centre for the other three.
    QPainterPath bracket;
    bracket.moveTo(6.25, 18.75);
    bracket.lineTo(6.25, 10.42);
    CanvasPaths::arc(bracket, QPointF(10.42, 10.42), 4.17, 180, 90);
    bracket.lineTo(18.75, 6.25);
    bracket.lineTo(18.75, 10.42);
    bracket.lineTo(10.42, 10.42);
    bracket.lineTo(10.42, 18.75);
    bracket.closeSubpath();
    QPainterPath path;
    // The translations apply last to first: the centre goes to the origin, the bracket turns, and
    // the centre goes back. One quarter turn takes (6.25, 18.75) to (31.25, 6.25), the lower
    // right. Turning keeps the contour counterclockwise, which mirroring would not.
    for (int i = 0; i < 4; ++i)
        path.addPath(QTransform().translate(25, 25).rotate(90 * i).translate(-25, -25).map(bracket));
    path.addPath(CanvasPaths::circle(centre, 6.25));
    return path;
}

QPainterPath carousel()
{
    // Three separate cards with gaps of 2.08, all centred on about y 26.04.
    QPainterPath path = rect(14.58, 10.42, 35.42, 41.67);
    path.addPath(rect(4.17, 14.58, 12.5, 37.5));
    path.addPath(rect(37.5, 14.58, 45.83, 37.5));
    return path;
}

QPainterPath arrangeLayers()
{
    QPainterPath path = polygon({{25, 16.67}, {43.75, 31.25}, {25, 45.83}, {6.25, 31.25}});
    // A band along the lower edges of a second layer, its inner edge running back so that it is
    // one contour and needs no hole.
    path.addPath(polygon({{6.25, 20.69}, {25, 6.1}, {43.75, 20.69}, {40.35, 23.33}, {24.98, 11.38}, {9.62, 23.31}}));
    return path;
}

QPainterPath exitArrow()
{
    // One outline round the frame and back along its inside: the left wall
    // stays open where the arrow comes in.
    constexpr qreal r = 4.17;
    QPainterPath path;
    path.moveTo(6.25, 18.75);
    path.lineTo(6.25, 10.42);
    CanvasPaths::arc(path, QPointF(10.42, 10.42), r, 180, 90);
    path.lineTo(39.58, 6.25);
    CanvasPaths::arc(path, QPointF(39.58, 10.42), r, 270, 90);
    path.lineTo(43.75, 39.58);
    CanvasPaths::arc(path, QPointF(39.58, 39.58), r, 0, 90);
    path.lineTo(10.42, 43.75);
    CanvasPaths::arc(path, QPointF(10.42, 39.58), r, 90, 90);
    path.lineTo(6.25, 31.25);
    path.lineTo(10.42, 31.25);
    path.lineTo(10.42, 39.58);
    path.lineTo(39.58, 39.58);
    path.lineTo(39.58, 10.42);
    path.lineTo(10.42, 10.42);
    path.lineTo(10.42, 18.75);
    path.closeSubpath();
    // The shaft enters through the opening between y 18.75 and 31.25 with 4.17 clear on either
    // side, so arrow and frame never touch.
    path.addPath(polygon({{6.25, 22.92},
                          {26.4, 22.92},
                          {21.02, 17.52},
                          {23.96, 14.58},
                          {34.38, 25},
                          {23.96, 35.42},
                          {21.02, 32.48},
                          {26.4, 27.08},
                          {6.25, 27.08}}));
    return path;
}

QPainterPath power()
{
    // The ring runs round the bottom from its left end to its right end and
    // comes back along the inside.
    const QPointF outerLeft(12.85, 39.23), innerLeft(15.79, 36.29), innerRight(34.19, 36.27),
        outerRight(37.15, 39.23);
    // Both ends of the gap lie above the centre, so the angles fall between 0 and 180 and can be
    // subtracted without wrapping. The outer ones are about 130.5 and 49.5: the sweep is 360 - 81
    // = 279 degrees, the long way round the bottom.
    const qreal outerStart = degreesOf(outerLeft - centre), outerEnd = degreesOf(outerRight - centre);
    const qreal innerStart = degreesOf(innerRight - centre), innerEnd = degreesOf(innerLeft - centre);
    QPainterPath path;
    path.moveTo(outerLeft);
    CanvasPaths::arc(path, centre, 18.75, outerStart, 360 - (outerStart - outerEnd));
    path.lineTo(innerRight);
    CanvasPaths::arc(path, centre, 14.58, innerStart, -(360 - (innerEnd - innerStart)));
    path.closeSubpath();
    // The bar stands in the gap as a contour of its own and rises to the ring's outer radius, 25 +
    // 18.75.
    path.addPath(rect(22.92, 22.92, 27.08, 43.75));
    return path;
}

// A padlock body with its hole and, inside the hole, the keyhole disc
// painted again.
QPainterPath padlockBody(const QRectF &body, qreal radius, const QRectF &hole, QPointF keyhole)
{
    // Counted by winding, the wall is 1, the hole 1 - 1 = 0 and the disc 1 - 1 + 1 = 1. The one
    // radius serves both the body's corners and the disc.
    QPainterPath path = CanvasPaths::roundedRect(body, radius);
    path.addPath(CanvasPaths::roundedRect(hole, 0, true));
    path.addPath(CanvasPaths::circle(keyhole, radius));
    return path;
}

QPainterPath locked()
{
    QPainterPath path = padlockBody(QRectF(QPointF(8, 4), QPointF(42, 33.33)), 4.2,
                                    QRectF(QPointF(12.25, 8.19), QPointF(37.75, 29.14)), QPointF(25, 18.67));
    // Both legs reach into the body's top wall so no seam shows where they meet.
    QPainterPath shackle;
    // The legs end at y 31, within the top wall that spans 29.14 to 33.33. Below 29.14 they would
    // show as ink in the hole.
    shackle.moveTo(31.59, 31);
    shackle.lineTo(35.62, 31);
    CanvasPaths::arc(shackle, QPointF(25, 37.38), 10.62, 0, 180);
    shackle.lineTo(14.38, 31);
    shackle.lineTo(18.41, 31);
    CanvasPaths::arc(shackle, QPointF(25, 37.43), 6.59, 180, -180);
    shackle.closeSubpath();
    path.addPath(shackle);
    return path;
}

QPainterPath unlocked()
{
    QPainterPath path = padlockBody(QRectF(QPointF(8.33, 4.17), QPointF(41.67, 33.33)), 4.17,
                                    QRectF(QPointF(12.5, 8.33), QPointF(37.5, 29.17)), QPointF(25, 18.75));
    // The right leg reaches into the body; the left one stops above it.
    QPainterPath shackle;
    shackle.moveTo(31.46, 31);
    shackle.lineTo(35.42, 31);
    CanvasPaths::arc(shackle, QPointF(25, 37.5), 10.42, 0, 180);
    // The arc's joining line forms the flat end of the short leg at y 37.5, 4.17 above the body.
    CanvasPaths::arc(shackle, QPointF(25, 37.5), 6.46, 180, -180);
    shackle.closeSubpath();
    path.addPath(shackle);
    return path;
}

QPainterPath star()
{
    QPainterPath path = polygon({{25, 45.83},
                                 {19.15, 32.02},
                                 {4.17, 30.75},
                                 {15.54, 20.9},
                                 {12.12, 6.25},
                                 {25, 14.02},
                                 {37.88, 6.25},
                                 {34.48, 20.9},
                                 {45.83, 30.75},
                                 {30.85, 32.04}});
    // The inner star is listed clockwise, so it is cut out and leaves an outlined star.
    path.addPath(polygon({{25, 37.29},
                          {28.56, 28.88},
                          {37.69, 28.08},
                          {30.77, 22.08},
                          {32.85, 13.17},
                          {25, 17.92},
                          {17.17, 13.19},
                          {19.25, 22.1},
                          {12.33, 28.1},
                          {21.46, 28.9}}));
    return path;
}

// What a stroke needs at the least to light one pixel wholly wherever it
// falls: a thinner one is smeared over two at part strength and never shows
// its colour at small sizes.
constexpr qreal wholePixelStroke = 2.0;

// `thinnest` is the glyph's thinnest stroke in canvas units. Drawn where it
// would come out thinner than wholePixelStroke device pixels, the glyph is
// widened round its outline just enough, as small type is.
void fillGlyph(QPainter &p, const QRectF &frame, MenuIconsDrawKit::ResizingBehavior resizing, const QColor &color,
               QPainterPath path, qreal thinnest)
{
    const QSizeF canvas(MenuIconsDrawKit::canvasSize, MenuIconsDrawKit::canvasSize);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Combined with the transform the painter already has, so the caller's own scaling and offset
    // still count.
    p.setTransform(DrawingKitFit::resizingTransform(canvas, frame, resizing), true);
    // A path starts out with the odd-even rule, which would cut holes where the padlock's shackle
    // overlaps its body.
    path.setFillRule(Qt::WindingFill);
    const QTransform t = p.transform();
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // The lengths of the mapped unit vectors hold under a flip or a turn, and the smaller one
    // covers uneven stretching. The device pixel ratio is multiplied in because the painter's
    // transform leaves it out.
    const qreal devicePerUnit = ratio * std::min(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
    // The test for zero keeps a frame without extent from dividing by it below.
    if (devicePerUnit > 0 && thinnest * devicePerUnit < wholePixelStroke) {
        QPainterPathStroker stroker;
        // Half of the stroke falls outside each edge, so a band grows by the full width. At 0.5
        // device pixels per unit the star's 3.3 gets 2 / 0.5 - 3.3 = 0.7 more and becomes 4 units,
        // which is 2 pixels.
        stroker.setWidth(wholePixelStroke / devicePerUnit - thinnest);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCapStyle(Qt::RoundCap);
        // The stroke also reaches into the holes, so they narrow as the glyph gets heavier.
        path = path.united(stroker.createStroke(path));
    }
    p.fillPath(path, color);
    p.restore();
}

} // namespace

void MenuIconsDrawKit::drawPreferencesIcon(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                           const QColor &fillColor)
{
    // The ring between hole and valley circle, 15.6 - 7.29, is just thinner than a tooth, 8.34
    // across.
    fillGlyph(p, frame, resizing, fillColor, preferences(), 8.3);
}

void MenuIconsDrawKit::drawCenterClockIcon(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                           const QColor &fillColor)
{
    // The arms of the brackets; the disc is 12.5 across.
    fillGlyph(p, frame, resizing, fillColor, centerClock(), 4.17);
}

void MenuIconsDrawKit::drawCarouselIcon(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                        const QColor &fillColor)
{
    fillGlyph(p, frame, resizing, fillColor, carousel(), 8.33);
}

void MenuIconsDrawKit::drawArrangeLayersIcon(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                             const QColor &fillColor)
{
    // Measured square to the band's slanted arm, not along an axis.
    fillGlyph(p, frame, resizing, fillColor, arrangeLayers(), 4.14);
}

void MenuIconsDrawKit::drawExitIcon(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                    const QColor &fillColor)
{
    fillGlyph(p, frame, resizing, fillColor, exitArrow(), 4.17);
}

void MenuIconsDrawKit::drawPowerIcon(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                     const QColor &fillColor)
{
    // The bar, a hair thinner than the ring's 18.75 - 14.58 = 4.17.
    fillGlyph(p, frame, resizing, fillColor, power(), 4.16);
}

void MenuIconsDrawKit::drawLockedIcon(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                      const QColor &fillColor)
{
    // A leg of the shackle, 35.62 - 31.59; the body's walls are 4.19 or more.
    fillGlyph(p, frame, resizing, fillColor, locked(), 4.03);
}

void MenuIconsDrawKit::drawUnlockedIcon(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                        const QColor &fillColor)
{
    // The shackle again, 10.42 - 6.46.
    fillGlyph(p, frame, resizing, fillColor, unlocked(), 3.96);
}

void MenuIconsDrawKit::drawStarIcon(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                    const QColor &fillColor)
{
    // The finest stroke of the nine, so the star is the first to be widened as the icons shrink,
    // below about 0.61 device pixels per unit.
    fillGlyph(p, frame, resizing, fillColor, star(), 3.3);
}
