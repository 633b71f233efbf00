/*
 * Builds the bend sketch's paths from fixed coordinates, and either fills them or returns them as
 * hit areas. Parts that glow in their own colour go through fillBendPart; the bell and background
 * call SketchDrawing::fillWithGlow directly because their glow takes the shade colour. Texts pass
 * through fillBendText, which thickens and clips them first. The two curve methods feed both the
 * drawing and the hit areas, so a moved curve takes its clickable band along. The areas of the
 * border, ticks, date, bell and background carry numbers of their own and have to be changed
 * together with the artwork.
 */
#include "preferences/bend/BendSketchKit.h"

#include "platform/FontResolver.h"
#include "preferences/sketch/SketchDrawing.h"

#include <QPainter>
#include <QtMath>

#include <cmath>

namespace {

// The tick marks are laid out round this point. It is also the middle of bendSketchFace: 3 + 364 /
// 2 = 185 on both axes.
const QPointF bendSketchCentre(185, 185);
// The disc and its outline.
const QRectF bendSketchFace(3, 3, 364, 364);
// The ring the seconds curve ends in, at the bottom of the dial.
const QRectF bendSketchSecondsRing(175, 8.5, 19.5, 19.5);
// The standard size of the sample texts; the day line is larger.
constexpr qreal bendSketchTextSize = 13;
constexpr qreal bendSketchDayTextSize = 18;

QFont bendSketchFont(qreal pixelSize)
{
    return FontResolver::fontOrDefault(QStringLiteral("HelveticaNeue"), pixelSize);
}

// Border, ticks, date and hands glow in their own colour.
void fillBendPart(QPainter &p, const QPainterPath &shape, const QColor &color, bool isSelected)
{
    SketchDrawing::fillWithGlow(p, shape, color, SketchDrawing::partGlow(color), isSelected);
}

// A sample text filling only its box: what spills over is cut off.
void fillBendText(QPainter &p, const QPainterPath &text, const QRectF &box, const QColor &color, bool isSelected)
{
    // The face's strokes are thinner than a pixel at the sketch's size: an
    // outline of their own colour lets their cores reach it.
    QPainterPath weighted = text;
    // The glyphs and their outline overlap. Odd-even filling would cancel the overlap into gaps,
    // while the winding rule keeps it solid. The 0.7 wide outline adds 0.35 on either side of a
    // glyph's edge.
    weighted.setFillRule(Qt::WindingFill);
    weighted.addPath(SketchDrawing::stroked(text, 0.7));
    p.save();
    // Intersecting keeps a clip the caller has already set; replacing it could let the text paint
    // outside that one. The save and restore around it confine the narrower clip to this text.
    p.setClipRect(box, Qt::IntersectClip);
    fillBendPart(p, weighted, color, isSelected);
    p.restore();
}

struct BendSketchText
{
    const char *text;
    QRectF box;
};

// The minute numbers, clockwise from the top; every box 23 x 14.
const BendSketchText bendSketchNumbers[] = {
    {"60", {174, 344, 23, 14}},   {"05", {256, 322, 23, 14}},   {"10", {316.5, 261, 23, 14}},
    {"15", {339.5, 178, 23, 14}}, {"20", {317.5, 95, 23, 14}},  {"25", {256.5, 34.5, 23, 14}},
    {"30", {173.5, 12, 23, 14}},  {"35", {90, 34.5, 23, 14}},   {"40", {29.5, 95.5, 23, 14}},
    {"45", {7.5, 178, 23, 14}},   {"50", {30, 261.5, 23, 14}},  {"55", {90.5, 322, 23, 14}},
};

// The week day and day, left-aligned and larger, then the month and year.
const BendSketchText bendSketchDay{"SUN 10", {247, 175, 61, 21}};
const BendSketchText bendSketchDate[] = {
    {"December", {147.5, 118, 75, 15}},
    {"2017", {156, 98, 58, 12}},
};
} // namespace

// The second control point lies on the end point (302, 270), so the bend comes from the first one
// alone. Halfway along, the curve is at about (230.8, 233.9). secondsCurve() starts at the same
// end point; move both together or the hands come apart.
QPainterPath BendSketchKit::hoursAndMinutesCurve()
{
    QPainterPath curve;
    curve.moveTo(86, 242);
    curve.cubicTo(184, 183, 302, 270, 302, 270);
    return curve;
}

// The control points beside the centre pull the curve in before it drops: halfway along it is at
// (199.25, 176). It ends at (185, 28), the upper edge of bendSketchSecondsRing (8.5 + 19.5 = 28),
// so the line touches the ring without entering it.
QPainterPath BendSketchKit::secondsCurve()
{
    QPainterPath curve;
    curve.moveTo(302, 270);
    curve.cubicTo(184, 185, 185, 185, 185, 28);
    return curve;
}

// Of 60 steps the 12 multiples of five are skipped, which leaves 48 marks. Each runs from radius
// 159 to 173 and is stroked 2 wide. Step 1, for example, stands at 6 degrees and starts near
// (343.1, 201.6).
QPainterPath BendSketchKit::tickMarksShape()
{
    // A mark every 6 degrees from the x axis, none where a number stands.
    QPainterPath marks;
    for (int step = 0; step < 60; ++step) {
        if (step % 5 == 0)
            continue;
        const qreal angle = qDegreesToRadians(step * 6.0);
        const QPointF along(std::cos(angle), std::sin(angle));
        marks.moveTo(bendSketchCentre + 159 * along);
        marks.lineTo(bendSketchCentre + 173 * along);
    }
    return SketchDrawing::stroked(marks, 2);
}

// Gathers the bare glyphs in one path, without the extra weight and the clip that fillBendText
// gives them, so its outline is slightly thinner than what drawTicks() paints.
QPainterPath BendSketchKit::numbersShape()
{
    QPainterPath numbers;
    numbers.setFillRule(Qt::WindingFill);
    const QFont font = bendSketchFont(bendSketchTextSize);
    for (const BendSketchText &n : bendSketchNumbers)
        numbers.addPath(SketchDrawing::textLine(QString::fromLatin1(n.text), n.box, font));
    return numbers;
}

QPainterPath BendSketchKit::bellShape()
{
    return SketchDrawing::bell(QRectF(75.1, 180.3, 14.5, 14.5));
}

void BendSketchKit::drawBackground(QPainter &p, const QColor &color, const QColor &shadeColor, bool isActive,
                                   bool isSelected)
{
    if (!isActive && !isSelected)
        return;
    // The fixed opacity replaces whatever alpha the caller's shade has. It is set on a copy, as
    // the parameter is a const reference.
    QColor shade = shadeColor;
    shade.setAlphaF(0.3f);
    SketchDrawing::fillWithGlow(p, SketchDrawing::ellipse(3, 3, 364, 364), color, SketchDrawing::partGlow(shade),
                                isSelected);
}

void BendSketchKit::drawBorder(QPainter &p, const QColor &color, const QColor &, bool isSelected)
{
    QPainterPath outline;
    outline.addEllipse(bendSketchFace);
    fillBendPart(p, SketchDrawing::stroked(outline, 1), color, isSelected);
}

void BendSketchKit::drawTicks(QPainter &p, const QColor &color, const QColor &, bool isSelected)
{
    // The marks are one path and so are filled, and glow, as a whole. The numbers below are filled
    // one at a time because each has its own clip box.
    fillBendPart(p, tickMarksShape(), color, isSelected);
    const QFont font = bendSketchFont(bendSketchTextSize);
    for (const BendSketchText &n : bendSketchNumbers)
        fillBendText(p, SketchDrawing::textLine(QString::fromLatin1(n.text), n.box, font), n.box, color, false);
}

void BendSketchKit::drawDate(QPainter &p, const QColor &color, const QColor &, bool isSelected)
{
    // The three lines are filled separately, each clipped to its own box. Only the day line asks
    // for left alignment; the month and year take textLine's default.
    fillBendText(p,
                 SketchDrawing::textLine(QString::fromLatin1(bendSketchDay.text), bendSketchDay.box,
                                         bendSketchFont(bendSketchDayTextSize), Qt::AlignLeft),
                 bendSketchDay.box, color, isSelected);
    const QFont font = bendSketchFont(bendSketchTextSize);
    for (const BendSketchText &line : bendSketchDate)
        fillBendText(p, SketchDrawing::textLine(QString::fromLatin1(line.text), line.box, font), line.box, color,
                     isSelected);
}

void BendSketchKit::drawHoursAndMinutes(QPainter &p, const QColor &color, const QColor &, bool isSelected)
{
    fillBendPart(p, SketchDrawing::stroked(hoursAndMinutesCurve(), 4, {}, Qt::RoundCap), color, isSelected);
}

void BendSketchKit::drawSeconds(QPainter &p, const QColor &color, const QColor &, bool isSelected)
{
    QPainterPath ring;
    ring.addEllipse(bendSketchSecondsRing);
    // Ring and curve are joined into one path before filling, so that a selected part gets a
    // single glow rather than one glow painted over the other's line.
    QPainterPath lines = SketchDrawing::stroked(ring, 1.5);
    lines.addPath(SketchDrawing::stroked(secondsCurve(), 1.5, {}, Qt::RoundCap));
    fillBendPart(p, lines, color, isSelected);
}

void BendSketchKit::drawAlarms(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    SketchDrawing::fillWithGlow(p, bellShape(), color, SketchDrawing::partGlow(shadeColor), isSelected);
}

QPainterPath BendSketchKit::getBorderArea()
{
    return SketchDrawing::ring(QPointF(185.5, 185.5), 178, 186);
}

// The band from 155.5 to 176.5 leaves some room on both sides of the marks at 159 to 173, and
// takes clicks between them as well.
QPainterPath BendSketchKit::getTicksArea()
{
    return SketchDrawing::ring(QPointF(184.5, 184.5), 155.5, 176.5);
}

// The edges are given as left, right, lower and upper. The month and year boxes meet at y = 114.5,
// so no strip between the two lines is left uncovered.
QPainterPath BendSketchKit::getDateArea()
{
    // The day beside the centre, and the month over the year below it.
    return SketchDrawing::boxes({SketchDrawing::boxFromEdges(243, 310, 175, 196),
                                 SketchDrawing::boxFromEdges(147.5, 222.5, 114.5, 135.5),
                                 SketchDrawing::boxFromEdges(158.5, 211.5, 94.5, 114.5)});
}

QPainterPath BendSketchKit::getHoursAndMinutesArea()
{
    return SketchDrawing::stroked(hoursAndMinutesCurve(), 9, {}, Qt::RoundCap);
}

// The band is 9.5 wide against a drawn line of 1.5, which would be hard to click. The ring is
// added as a full disc, so its empty middle counts as part of the seconds too.
QPainterPath BendSketchKit::getSecondsArea()
{
    const QPainterPath band = SketchDrawing::stroked(secondsCurve(), 9.5, {}, Qt::RoundCap);
    QPainterPath disc;
    disc.addEllipse(bendSketchSecondsRing);
    return SketchDrawing::withWindingHoles(band.united(disc));
}

// A circle of radius 13 round (83, 187), larger than the 14.5 wide bell it covers, so the gaps in
// the bell's outline are clickable.
QPainterPath BendSketchKit::getAlarmsArea()
{
    return SketchDrawing::ellipse(70, 174, 26, 26);
}

QPainterPath BendSketchKit::getBackgroundArea()
{
    return SketchDrawing::ellipse(3, 3, 364, 364);
}
