/*
 * Paints arrows, a tapering line and round check boxes from fixed coordinates, straight into
 * whatever transform the painter has. Both side arrows go through fillArrow(), which differs
 * between them only in the direction of the fade. The filled check box builds its ring from short
 * chords through onCircle() and arc(). Each drawing method saves and restores the painter, so its
 * hints, pen and brush do not leak to the caller.
 */
#include "ui/buttons/ElementsKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

// A thin chevron: the outer edge runs to a blunted tip near x = 25 and the way back turns at x =
// 22.46, so the arms taper to points at both ends.
QPainterPath rightArrowPath()
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(6.3, 6.6);
    path.lineTo(24.69, 34.46);
    path.quadTo(25.52, 35.71, 24.67, 36.97);
    path.lineTo(6.3, 63.5);
    path.lineTo(22.46, 35.67);
    path.closeSubpath();
    return path;
}

// Nearly the right arrow turned by half a turn: its start at (6.3, 6.6) answers to (24.7, 63.5)
// here. A change to one shape needs the same change in the other.
QPainterPath leftArrowPath()
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(24.7, 63.5);
    path.lineTo(6.3, 35.61);
    path.quadTo(5.47, 34.36, 6.33, 33.12);
    path.lineTo(24.7, 6.6);
    path.lineTo(8.54, 34.42);
    path.closeSubpath();
    return path;
}

void fillArrow(QPainter &p, const QPainterPath &path, const QColor &color, bool pointsRight)
{
    // The gradient spans the path's own bounds, so the fade follows the shape if its points
    // change. The tip has the full colour and the open ends are clear; the stops mirror each
    // other, 0.28 against 1 - 0.28 = 0.72.
    const QRectF box = path.boundingRect();
    QLinearGradient g(box.left(), 0, box.right(), 0);
    const QColor clear(0, 0, 0, 0);
    if (pointsRight) {
        g.setColorAt(0.0, clear);
        g.setColorAt(0.28, ElementsKit::halfBlend(color));
        g.setColorAt(1.0, color);
    } else {
        g.setColorAt(0.0, color);
        g.setColorAt(0.72, ElementsKit::halfBlend(color));
        g.setColorAt(1.0, clear);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, g);
    p.restore();
}

// A point of a circle around (50, 50) at an angle measured counter-clockwise
// in the canvas's own axes.
QPointF onCircle(qreal radius, qreal degrees)
{
    const qreal a = degrees * std::numbers::pi / 180.0;
    return {50.0 + radius * std::cos(a), 50.0 + radius * std::sin(a)};
}

// Adds chords of about 4 degrees, at least two, which at radius 50 stray from the circle by some
// 0.03. The start point is not added, so the path must already stand there. A toDeg below fromDeg
// runs backwards.
void arc(QPainterPath &path, qreal radius, qreal fromDeg, qreal toDeg)
{
    const int steps = std::max(2, int(std::abs(toDeg - fromDeg) / 4.0));
    for (int i = 1; i <= steps; ++i)
        path.lineTo(onCircle(radius, fromDeg + (toDeg - fromDeg) * i / steps));
}

} // namespace

QColor ElementsKit::halfBlend(const QColor &color)
{
    // Converted first because the colour may be held in another model, such as HSV. An opaque (1,
    // 0.5, 0) becomes (0.5, 0.25, 0) at alpha 0.5.
    const QColor c = color.toRgb();
    return QColor::fromRgbF(c.redF() * 0.5f, c.greenF() * 0.5f, c.blueF() * 0.5f, c.alphaF() * 0.5f);
}

void ElementsKit::drawLeftArrow(QPainter &p, const QColor &color)
{
    fillArrow(p, leftArrowPath(), color, false);
}

void ElementsKit::drawRightArrow(QPainter &p, const QColor &color)
{
    fillArrow(p, rightArrowPath(), color, true);
}

void ElementsKit::drawFadeLine(QPainter &p, const QColor &color)
{
    // A flat triangle 0.43 high in the middle and nothing at its ends. The colour is even; the
    // fading comes from antialiasing, as the ends cover less and less of a pixel.
    QPainterPath path;
    path.moveTo(0.01, 2.58);
    path.lineTo(113.03, 2.58);
    path.lineTo(56.52, 2.15);
    path.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, color);
    p.restore();
}

void ElementsKit::drawRoundEmptyCheckBox(QPainter &p, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, 10.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The 10-wide pen on a radius of 45 covers 40 to 50, the same band as the filled box's ring,
    // and just touches the canvas edge.
    p.drawEllipse(QRectF(5, 5, 90, 90));
    p.restore();
}

void ElementsKit::drawRoundFilledCheckBox(QPainter &p, const QColor &checkColor, const QColor &borderColor)
{
    // The ring stays open where the check's long arm leaves it, so the two
    // colours never overlap.
    static const QPainterPath ring = [] {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.moveTo(onCircle(50, 0));
        arc(path, 50, 0, 292.2);
        // Steps in to the inner circle: radius 40 at 285.9 degrees is about (61, 11.5), the start
        // that arc() leaves out. The inner arc then runs back to 0, leaving the ring open from
        // about 292 to 360 degrees.
        path.lineTo(61, 11.5);
        arc(path, 40, 285.9, 0);
        path.closeSubpath();
        return path;
    }();
    static const QPainterPath check = [] {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        // The stroke is 9.9 wide, close to the ring's 10. Its low corner is at (45, 70), so the
        // check stands upright where y grows downwards.
        path.moveTo(29.5, 40.5);
        path.lineTo(22.5, 47.5);
        path.lineTo(45, 70);
        path.lineTo(95, 20);
        path.lineTo(88, 13);
        path.lineTo(45, 56);
        path.closeSubpath();
        return path;
    }();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(ring, borderColor);
    p.fillPath(check, checkColor);
    p.restore();
}

void ElementsKit::drawUpAndDownArrows(QPainter &p, const QColor &color)
{
    // Here the tip of up has the larger y, 8.51, so it points up only where y grows upwards,
    // unlike the check above.
    QPainterPath up;
    up.moveTo(2.0, 5.9);
    up.lineTo(4.58, 8.51);
    up.lineTo(7.2, 5.9);
    up.lineTo(6.9, 5.6);
    up.lineTo(4.58, 7.91);
    up.lineTo(2.3, 5.6);
    up.closeSubpath();
    QPainterPath down;
    down.moveTo(2.0, 3.2);
    down.lineTo(4.6, 0.6);
    down.lineTo(7.2, 3.2);
    down.lineTo(6.9, 3.5);
    down.lineTo(4.6, 1.22);
    down.lineTo(2.3, 3.5);
    down.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is in design units and scales with the artwork, adding 0.1 around each filled
    // chevron.
    p.setPen(QPen(color, 0.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(color);
    p.drawPath(up);
    p.drawPath(down);
    p.restore();
}
