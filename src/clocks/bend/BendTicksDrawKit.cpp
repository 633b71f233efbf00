/*
 * Draws the dial's ticks, dots and numbers from fixed geometry in design units. Each draw method
 * hands its artwork to inCanvas(), which uses fit() to place the canvas in the frame, sets the
 * painter's transform and restores the painter afterwards. Marks are drawn with y up; numbers are
 * drawn with y down, so their boxes are converted first.
 */
#include "clocks/bend/BendTicksDrawKit.h"

#include "platform/FontResolver.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kCentre = 185;

QPointF polar(double angle, double radius)
{
    const double rad = angle * M_PI / 180;
    return {kCentre + radius * std::cos(rad), kCentre + radius * std::sin(rad)};
}

// Draws `art` in canvas units with y up, fitted into the frame.
template <typename Art> void inCanvas(QPainter &p, const QRectF &frame, int resizing, bool yUp, Art art)
{
    const QRectF c = BendTicksDrawKit::canvas;
    const QRectF fitted = BendTicksDrawKit::fit(resizing, c, frame);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (yUp) {
        // The origin moves to the bottom-left corner and the negative scale turns y upwards, so
        // canvas y 0 lands on the bottom edge and 370 on the top.
        p.translate(fitted.left(), fitted.bottom());
        p.scale(fitted.width() / c.width(), -fitted.height() / c.height());
    } else {
        p.translate(fitted.topLeft());
        p.scale(fitted.width() / c.width(), fitted.height() / c.height());
    }
    art();
    p.restore();
}

} // namespace

QRectF BendTicksDrawKit::fit(int behavior, const QRectF &rect, const QRectF &target)
{
    // A default-constructed target means no fitting: the rectangle comes back at its own size and
    // place.
    if (rect == target || target == QRectF())
        return rect;
    const QRectF c = rect.normalized();
    double sx = std::abs(target.width() / c.width());
    double sy = std::abs(target.height() / c.height());
    switch (behavior) {
    // A 370 x 370 canvas in a 740 x 555 target has scales 2 and 1.5; the smaller makes it 555 x
    // 555, starting 92.5 from the target's left.
    case int(ResizingBehavior::AspectFit): sx = sy = std::min(sx, sy); break;
    case int(ResizingBehavior::AspectFill): sx = sy = std::max(sx, sy); break;
    case int(ResizingBehavior::Center): sx = sy = 1; break;
    // Stretch and unknown values keep the two scales apart, so the result fills the target and may
    // distort.
    default: break;
    }
    const double w = c.width() * sx, h = c.height() * sy;
    return {target.left() + (target.width() - w) / 2, target.top() + (target.height() - h) / 2, w, h};
}

std::vector<int> BendTicksDrawKit::markAngles()
{
    std::vector<int> angles;
    // Starting at 6 leaves out 0, and the test drops the 11 multiples of 30 up to 330, so 59
    // candidates become 48.
    for (int a = 6; a < 360; a += 6)
        if (a % 30 != 0)
            angles.push_back(a);
    return angles;
}

QLineF BendTicksDrawKit::tickLine(double angle)
{
    return {polar(angle, tickOuter), polar(angle, tickInner)};
}

QPointF BendTicksDrawKit::dotCentre(double angle)
{
    return polar(angle, dotRadius);
}

const std::array<BendTicksDrawKit::Number, 12> &BendTicksDrawKit::numbers()
{
    // With y up, the box of "60" reaches from 344 to 358 and that of "30" starts at 12, so both
    // touch the circle of the ticks' outer ends, 173 from the centre.
    static const std::array<Number, 12> table{{
        {"60", {174, 344}},
        {"05", {256, 322}},
        {"10", {316.5, 261}},
        {"15", {339.5, 178}},
        {"20", {317.5, 95}},
        {"25", {256.5, 34.5}},
        {"30", {173.5, 12}},
        {"35", {90, 34.5}},
        {"40", {29.5, 95.5}},
        {"45", {7.5, 178}},
        {"50", {30, 261.5}},
        {"55", {90.5, 322}},
    }};
    return table;
}

void BendTicksDrawKit::drawTicksDrawWithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &color)
{
    inCanvas(p, frame, resizing, true, [&] {
        QPainterPath path;
        for (int a : markAngles()) {
            const QLineF l = tickLine(a);
            path.moveTo(l.p1());
            path.lineTo(l.p2());
        }
        QPen pen(color, 1);
        // The pen's default square cap would lengthen each tick by half a unit at both ends, past
        // the inner and outer radii.
        pen.setCapStyle(Qt::FlatCap);
        p.strokePath(path, pen);
    });
}

void BendTicksDrawKit::drawDotsWithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &color)
{
    inCanvas(p, frame, resizing, true, [&] {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        for (int a : markAngles())
            path.addEllipse(dotCentre(a), dotDiameter / 2, dotDiameter / 2);
        p.fillPath(path, color);
    });
}

void BendTicksDrawKit::drawNumbersWithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &color)
{
    // Text reads upright, so the boxes are turned into y-down canvas units.
    inCanvas(p, frame, resizing, false, [&] {
        const QFont font = FontResolver::fontOrDefault(QString(), numberFontSize);
        const QFontMetricsF fm(font);
        const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
        p.setFont(font);
        p.setPen(color);
        for (const Number &n : numbers()) {
            const QString text = QString::fromLatin1(n.text);
            // Turns the bottom edge, measured upwards, into a top edge measured downwards: for
            // "60", 370 - 344 - 14 = 12.
            const double top = canvas.height() - n.origin.y() - numberHeight;
            const QRectF box(n.origin.x(), top, numberWidth, numberHeight);
            const double h = fm.boundingRect(QRectF(0, 0, numberWidth, 1e6), flags, text).height();
            // Centred in its box by its measured height, lifted one unit.
            const QRectF rect(box.x(), top + (numberHeight - h) / 2 - 1, numberWidth, h);
            p.save();
            // Text taller than the box is cut at its edges. The save and restore around each
            // number matter: clips left to intersect would leave nothing of the next box.
            p.setClipRect(box, Qt::IntersectClip);
            p.drawText(rect, flags, text);
            p.restore();
        }
    });
}
