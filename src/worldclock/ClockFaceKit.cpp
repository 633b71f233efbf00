/*
 * Draws the vector artwork of the world clocks: dials, hands, the AM/PM text and the sun and moon
 * icons. The two interface dials share one routine and differ in a small record of places and
 * colours; they and the hands are first fitted into the caller's frame. The plain dial, the text
 * and the icons draw in fixed canvas units, so the caller must have set the painter's transform
 * beforehand. The public drawing functions save the painter and restore it, directly or through a
 * helper, and keep no state between calls.
 */
#include "worldclock/ClockFaceKit.h"

#include "core/TimeTexts.h"
#include "platform/FontResolver.h"
#include "ui/DrawingKitFit.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/icons/CanvasPaths.h"
#include "ui/icons/ShadowLayer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QColor rgb(qreal r, qreal g, qreal b, qreal a = 1.0)
{
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}

// Flat caps end a line exactly at its end points, where Qt's default square cap would lengthen it
// by half the pen width at both ends.
QPen strokePen(const QColor &color, qreal width, Qt::PenCapStyle cap = Qt::FlatCap)
{
    QPen pen(color, width);
    pen.setCapStyle(cap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// The pen straddles the circle: half its width falls inside the given diameter and half outside.
void strokeCircle(QPainter &p, QPointF centre, qreal diameter, const QPen &pen)
{
    p.strokePath(CanvasPaths::circle(centre, diameter / 2), pen);
}

void fillCircle(QPainter &p, QPointF centre, qreal diameter, const QColor &color)
{
    p.fillPath(CanvasPaths::circle(centre, diameter / 2), color);
}

void strokeLine(QPainter &p, QPointF from, QPointF to, const QPen &pen)
{
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(to);
    p.strokePath(path, pen);
}

// Text stays upright on screen: the box is given in the y-up canvas, the text
// itself is laid out y-down inside it. `raise` moves it up in canvas units.
void drawBoxedText(QPainter &p, const QRectF &box, const QString &text, const QFont &font, const QColor &color,
                   qreal raise)
{
    p.save();
    // In a y-up canvas top() + height() is the upper edge of the box. Starting there and flipping
    // y makes the text run downwards, so it isn't mirrored.
    p.translate(box.left(), box.top() + box.height());
    p.scale(1, -1);
    const QRectF local(0, 0, box.width(), box.height());
    p.setClipRect(local, Qt::IntersectClip);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    // The measuring box is practically endless in height, so the result is the full height of the
    // wrapped text, even where that exceeds the real box.
    const qreal textHeight = QFontMetricsF(font).boundingRect(QRectF(0, 0, box.width(), 1e6), flags, text).height();
    p.setFont(font);
    p.setPen(color);
    // Local y runs down, so subtracting `raise` lifts the text. A text 18 high in a box of 22 with
    // a raise of 5 starts at 2 - 5 = -3; what lies above 0 is clipped.
    p.drawText(QRectF(0, (box.height() - textHeight) / 2 - raise, box.width(), textHeight), flags, text);
    p.restore();
}

// The smallest size, in pixels on the screen, a city's name is drawn at.
constexpr qreal smallestNamePixels = 10;

// A city's name as large as its box takes it, yet never smaller on the screen
// than reads: a name still too long at that size ends in "…".
void drawCityName(QPainter &p, const QRectF &box, const QString &name, const QColor &color, qreal raise)
{
    QFont font = fontToFit(name, ButtonSupport::systemFont(10), box.width(), box.height());
    // The determinant is the factor by which areas grow, so its root is the mean length scale. A
    // flipped y axis makes it negative, hence the abs().
    const qreal scale = std::sqrt(std::abs(p.worldTransform().determinant()));
    // Written as !(scale > 0) so that zero and NaN both leave here, before the division by scale
    // below.
    if (!(scale > 0) || font.pixelSize() * scale >= smallestNamePixels) {
        drawBoxedText(p, box, name, font, color, raise);
        return;
    }
    // Converts the screen minimum back to canvas units, rounded up. At a scale of 0.47 that asks
    // for 10 / 0.47 = 21.3, so 22 units, or about 10.3 pixels on the screen.
    font.setPixelSize(FontResolver::pixelSizeFor(std::ceil(smallestNamePixels / scale)));
    const QFontMetricsF metrics(font);
    // Three units stay spare because drawBoxedText wraps at words: a line that filled the box
    // could break in two.
    const QString shown = metrics.elidedText(name, Qt::ElideRight, box.width() - 3);
    // As tall as the size needs, about the same middle.
    const qreal grow = std::max<qreal>(0, metrics.height() - box.height()) / 2;
    drawBoxedText(p, box.adjusted(0, -grow, 0, grow), shown, font, color, raise);
}

// Puts the canvas into the frame and answers the smaller of the two scale
// factors, by which the dials' shadow grows with the dial.
qreal enterFrame(QPainter &p, const QSizeF &canvas, const QRectF &frame, int resizing)
{
    const auto behavior = DrawingKitFit::behaviorFromRaw(resizing);
    const QRectF fitted = DrawingKitFit::resizingRect(canvas, frame, behavior);
    // The true argument combines this with the painter's present transform, so the caller's own
    // offset and scale stay in force. The change outlives this function; callers save before it
    // and restore after.
    p.setTransform(DrawingKitFit::resizingTransform(canvas, frame, behavior), true);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    return std::min(fitted.width() / canvas.width(), fitted.height() / canvas.height());
}

// What differs between the dark and the white dial; sizes shared by both stand in drawDial. The
// callers fill it by position, so swapping two fields of one type would mix up places or colours
// without a compile error.
struct DialLook
{
    QPointF centre;
    QPointF rimCentre;
    // The "1" turns about a point one unit off the centre in the artwork.
    QPointF oneCentre;
    QRectF nameBox;
    QColor ring;
    QColor dial;
    QColor marks;
};

void drawDial(QPainter &p, const QRectF &frame, const QString &name, int resizing, const DialLook &look)
{
    p.save();
    const qreal scale = enterFrame(p, ClockFaceKit::dialCanvas, frame, resizing);

    // Radius 85 with a pen of 32 covers 69 to 101 units from the centre, the band that carries the
    // numerals.
    strokeCircle(p, look.centre, 170, strokePen(look.ring, 32));
    {
        // The rim reaches 105 + 5.5 = 110.5 units from its centre, so a half side of 111 just
        // holds it. Its inner edge at 99.5 overlaps the band's outer edge at 101, which leaves no
        // gap.
        const QRectF bounds(look.rimCentre - QPointF(111, 111), QSizeF(222, 222));
        ShadowLayer shadow(p, bounds, rgb(0, 0, 0, 0.55), QPointF(0, 0), 5 * scale);
        strokeCircle(shadow.painter(), look.rimCentre, 210, strokePen(look.ring, 11));
    }
    // A radius of 70 laps one unit over the band's inner edge at 69, so no background shows
    // between them. The minute-side dots must follow this fill or it would cover them.
    fillCircle(p, look.centre, 140, look.dial);
    for (int k = 0; k < 12; ++k)
        fillCircle(p, CanvasPaths::polar(look.centre, 66, 90 - 30 * k), 2, look.marks);

    const QFont numeralFont = FontResolver::fontOrDefault(QStringLiteral("AvenirNext-Regular"), 13);
    drawBoxedText(p, QRectF(look.centre + QPointF(-10, 73), QSizeF(19, 22)), QStringLiteral("12"), numeralFont,
                  look.marks, 5);
    for (int k = 1; k <= 11; ++k) {
        p.save();
        p.translate(k == 1 ? look.oneCentre : look.centre);
        // In the y-up canvas a negative angle turns clockwise: k = 3 gives -90 degrees and brings
        // the box from above the centre to its right. The numeral turns along with it, so the 6
        // stands upside down.
        p.rotate(-30.0 * k);
        drawBoxedText(p, QRectF(-10, 73, 19, 22), QString::number(k), numeralFont, look.marks, 5);
        p.restore();
    }

    drawCityName(p, look.nameBox, name, look.marks, 0);
    p.restore();
}

QPainterPath handPath(qreal angle, const QRectF &rect)
{
    QPainterPath path;
    // Points are rotated first and then moved to (150, 150), since Qt applies the last added step
    // first. At angle 0 a tip at (0, 107) lands on (150, 257), at -90 on (257, 150).
    path.addPolygon(QTransform().translate(150, 150).rotate(angle).map(QPolygonF(rect)));
    path.closeSubpath();
    return path;
}

constexpr QPointF kMoonCentre{100, 100};
constexpr qreal kMoonRadius = 82;

// The lit part of the moon on `side` (+1 right, -1 left): the outer half
// circle, back along the terminator, a half ellipse whose width is
// `bulge` times the radius, towards the lit side (crescent) when positive,
// away from it (gibbous) when negative.
QPainterPath litMoon(int side, qreal bulge)
{
    // With side +1 the outer edge reaches x = 182. A bulge of 0.45 puts the terminator at 100 +
    // 36.9 = 136.9, a crescent 45.1 wide; -0.45 puts it at 63.1, a lit part 118.9 wide; 0 gives a
    // straight edge at x = 100.
    QPainterPath path;
    constexpr int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const qreal a = (90.0 - 180.0 * i / steps) * std::numbers::pi / 180.0;
        const QPointF pt(kMoonCentre.x() + side * kMoonRadius * std::cos(a),
                         kMoonCentre.y() + kMoonRadius * std::sin(a));
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    // Runs back from the bottom point, where the first loop ended, to the top, so the two curves
    // enclose one area.
    for (int i = 0; i <= steps; ++i) {
        const qreal a = (-90.0 + 180.0 * i / steps) * std::numbers::pi / 180.0;
        path.lineTo(kMoonCentre.x() + side * bulge * kMoonRadius * std::cos(a),
                    kMoonCentre.y() + kMoonRadius * std::sin(a));
    }
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    return path;
}

constexpr qreal kCrescent = 0.45;

void drawMoon(QPainter &p, const QPainterPath &lit, const QColor &litColor)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The whole disc is painted dark first and the lit part laid over it. The white outline comes
    // last and covers the lit part's outer edge.
    fillCircle(p, kMoonCentre, 2 * kMoonRadius, Qt::black);
    if (!lit.isEmpty())
        p.fillPath(lit, litColor);
    strokeCircle(p, kMoonCentre, 2 * kMoonRadius, strokePen(Qt::white, 5));
    p.restore();
}

void drawQuarterEdge(QPainter &p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    strokeLine(p, kMoonCentre + QPointF(0, kMoonRadius), kMoonCentre - QPointF(0, kMoonRadius),
               strokePen(Qt::black, 1));
    p.restore();
}

// The rays run from 59.5 to 77.5 units. The sun discs drawn with them end at 39.5 + 2.5 = 42,
// which leaves a gap of 17.5.
void strokeRays(QPainter &p, QPointF centre, const QPen &pen)
{
    for (int k = 0; k < 8; ++k)
        strokeLine(p, CanvasPaths::polar(centre, 59.5, 45.0 * k), CanvasPaths::polar(centre, 77.5, 45.0 * k), pen);
}

} // namespace

// The hand starts 15 units from the centre, clear of the hub with its radius of 6, and ends at
// 107; the minute hand reaches 123.
QPainterPath ClockFaceKit::hourHandPath(qreal hourAngle)
{
    return handPath(hourAngle, QRectF(-4, 15, 8, 92));
}

QPainterPath ClockFaceKit::minuteHandPath(qreal minuteAngle)
{
    return handPath(minuteAngle, QRectF(-3, 15, 6, 108));
}

void ClockFaceKit::drawWCMechanismWithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &color,
                                            qreal minuteAngle, qreal hourAngle)
{
    p.save();
    enterFrame(p, mechanismCanvas, frame, resizing);
    fillCircle(p, QPointF(150, 150), 12, color);
    p.fillPath(hourHandPath(hourAngle), color);
    p.fillPath(minuteHandPath(minuteAngle), color);
    p.restore();
}

void ClockFaceKit::drawDarkInterfaceWithFrame(QPainter &p, const QRectF &frame, const QString &stringVal,
                                              int resizing)
{
    const QColor ring = rgb(0.126, 0.13, 0.126);
    drawDial(p, frame, stringVal, resizing,
             {QPointF(120, 120), QPointF(119.5, 119.5), QPointF(121, 121), QRectF(40, 78, 160, 20), ring,
              rgb(0.089, 0.09, 0.089), Qt::white});
}

// Against the dark dial the centre moves by (1, 3), but the name box moves by (-3, -5). The name's
// middle therefore lies 40 units below the centre here and 32 there; shift both when moving the
// dial.
void ClockFaceKit::drawWhiteInterfaceWithFrame(QPainter &p, const QRectF &frame, const QString &stringVal,
                                               int resizing)
{
    const QColor lightGray = rgb(2.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0);
    drawDial(p, frame, stringVal, resizing,
             {QPointF(121, 123), QPointF(120.5, 122.5), QPointF(122, 124), QRectF(37, 73, 160, 20), lightGray,
              Qt::white, Qt::black});
}

void ClockFaceKit::drawWCPlainFace(QPainter &p, const QColor &fillColor, const QColor &ringColor,
                                   const QColor &textColor, const QString &text)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPointF centre(150, 150);
    fillCircle(p, centre, 264, fillColor);
    {
        // Shadows are cast in screen units, whatever the canvas scale; up in
        // the canvas is down on screen.
        ShadowLayer shadow(p, QRectF(10, 10, 280, 280), rgb(0, 0, 0, 0.52), QPointF(0.1, -0.1), 5);
        // The ring reaches 132 + 3.75 = 135.75 units from the centre, inside the layer's half side
        // of 140.
        strokeCircle(shadow.painter(), centre, 264, strokePen(ringColor, 7.5));
    }
    QPen ticks = strokePen(ringColor, 7.5);
    // Dash lengths count in pen widths, hence the divisions by 7.5: a tick of 2 units and a gap of
    // 58. The circle is about 719.4 units round, so the 60 unit period gives twelve ticks;
    // changing the diameter means changing the gap too. The offset puts the first tick 30 units
    // along the path.
    ticks.setDashPattern({2 / 7.5, 58 / 7.5});
    ticks.setDashOffset(30 / 7.5);
    p.strokePath(CanvasPaths::circle(QPointF(36 + 229 / 2.0, 36 + 229 / 2.0), 229 / 2.0), ticks);

    drawCityName(p, QRectF(83, 78, 135, 22), text, textColor, 1);
    p.restore();
}

// Centres the text about x = 120 in the caller's canvas, which must have y pointing up for the
// text to read upright.
void ClockFaceKit::drawWCAmPmText(QPainter &p, const QString &text, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    drawBoxedText(p, QRectF(0, 160, 240, 21), text, FontResolver::fontOrDefault(QStringLiteral("Helvetica"), 13),
                  color, 1);
    p.restore();
}

void ClockFaceKit::drawWCSun(QPainter &p, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(100, 100);
    strokeCircle(p, centre, 79, strokePen(color, 5));
    strokeRays(p, centre, strokePen(color, 5));
    p.restore();
}

void ClockFaceKit::drawWCSunrise(QPainter &p, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPen line = strokePen(color, 5);
    const QPen ray = strokePen(color, 5, Qt::RoundCap);
    strokeLine(p, QPointF(25, 74), QPointF(175, 74), line);
    QPainterPath half;
    // This is the 0 degree point of the arc: 50 units to the right of its centre (100, 90).
    half.moveTo(150, 90);
    CanvasPaths::arc(half, QPointF(100, 90), 50, 0, 180);
    p.strokePath(half, line);
    strokeLine(p, QPointF(26.5, 95), QPointF(44.5, 95), ray);
    strokeLine(p, QPointF(155.5, 95), QPointF(173.5, 95), ray);
    strokeLine(p, QPointF(101, 145.5), QPointF(101, 163.5), ray);
    strokeLine(p, QPointF(48.7, 142.7), QPointF(61.5, 130.0), ray);
    strokeLine(p, QPointF(152.7, 141.3), QPointF(140.0, 128.5), ray);
    p.restore();
}

void ClockFaceKit::drawWCSunAtHorizon(QPainter &p, const QColor &color, qreal sunOffset)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    // Set before the scaling, so the clip is in icon units: it hides whatever part of the sun lies
    // below y = 20, the horizon line.
    p.setClipRect(QRectF(10, 20, 180, 180), Qt::IntersectClip);
    p.translate(10, 20);
    p.scale(0.9, 0.9);
    // The sun's centre comes out at x = 10 + 0.9 * 100 = 100 and y = 20 + 0.9 * (sunOffset +
    // 77.5). An offset of 0 puts it at 89.75, and -77.5 puts it on the horizon, half hidden.
    p.translate(22.5, sunOffset);
    const QPointF centre(77.5, 77.5);
    strokeCircle(p, centre, 79, strokePen(color, 5));
    strokeRays(p, centre, strokePen(color, 5, Qt::RoundCap));
    p.restore();
    {
        // Drawn after the inner restore, so the line keeps its full 200 units; the sun's clip
        // would have cut it to 10 to 190.
        ShadowLayer shadow(p, QRectF(0, 15, 200, 10), rgb(0, 0, 0, 0.48), QPointF(0.1, 1.1), 2);
        strokeLine(shadow.painter(), QPointF(0, 20), QPointF(200, 20), strokePen(color, 3));
    }
    p.restore();
}

void ClockFaceKit::drawWCMoonNew(QPainter &p)
{
    // An empty path means no lit part, so the colour passed along has no effect.
    drawMoon(p, QPainterPath(), Qt::black);
}

void ClockFaceKit::drawWCMoonWaxingCrescent(QPainter &p, const QColor &litColor)
{
    drawMoon(p, litMoon(+1, kCrescent), litColor);
}

void ClockFaceKit::drawWCMoonFirstQuarter(QPainter &p, const QColor &litColor)
{
    drawMoon(p, litMoon(+1, 0), litColor);
    // Must follow drawMoon, whose fills would otherwise cover this line along the straight edge at
    // x = 100.
    drawQuarterEdge(p);
}

void ClockFaceKit::drawWCMoonWaxingGibbous(QPainter &p, const QColor &litColor)
{
    drawMoon(p, litMoon(+1, -kCrescent), litColor);
}

void ClockFaceKit::drawWCMoonFull(QPainter &p, const QColor &litColor)
{
    drawMoon(p, CanvasPaths::circle(kMoonCentre, kMoonRadius), litColor);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Runs along the middle of the white outline, which covers 79.5 to 84.5 units, and so parts
    // the lit disc from the white outside it.
    strokeCircle(p, kMoonCentre, 2 * kMoonRadius, strokePen(Qt::black, 1));
    p.restore();
}

void ClockFaceKit::drawWCMoonWaningGibbous(QPainter &p, const QColor &litColor)
{
    drawMoon(p, litMoon(-1, -kCrescent), litColor);
}

void ClockFaceKit::drawWCMoonLastQuarter(QPainter &p, const QColor &litColor)
{
    drawMoon(p, litMoon(-1, 0), litColor);
    drawQuarterEdge(p);
}

void ClockFaceKit::drawWCMoonWaningCrescent(QPainter &p, const QColor &litColor)
{
    drawMoon(p, litMoon(-1, kCrescent), litColor);
}
