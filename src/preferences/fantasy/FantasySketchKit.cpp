#include "preferences/fantasy/FantasySketchKit.h"

#include "platform/FontResolver.h"
#include "preferences/sketch/SketchDrawing.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QSizeF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr qreal fantasySketchDegree = M_PI / 180;
const QPointF fantasySketchFaceCentre(190.5, 190);
const QPointF fantasySketchValueDialCentre(154.73, 278.75);
const QPointF fantasySketchWeekDaysCentre(283.83, 189.83);
const QPointF fantasySketchHoursCentre(159, 147.9);

// The point at a clock angle (0 at twelve, growing clockwise) on an ellipse
// of radii rx, ry about the centre, y up.
QPointF fantasySketchAt(QPointF centre, qreal rx, qreal ry, qreal clockDegrees)
{
    const qreal a = clockDegrees * fantasySketchDegree;
    return {centre.x() + rx * std::sin(a), centre.y() + ry * std::cos(a)};
}

QPointF fantasySketchAt(QPointF centre, qreal r, qreal clockDegrees)
{
    return fantasySketchAt(centre, r, r, clockDegrees);
}

// An open line along a circle between two clock angles, clockwise.
QPainterPath fantasySketchArc(QPointF centre, qreal r, qreal fromDegrees, qreal toDegrees)
{
    QPainterPath path;
    path.moveTo(fantasySketchAt(centre, r, fromDegrees));
    const int steps = std::max(2, int(std::ceil((toDegrees - fromDegrees) * 2)));
    for (int i = 1; i <= steps; ++i)
        path.lineTo(fantasySketchAt(centre, r, fromDegrees + (toDegrees - fromDegrees) * i / steps));
    return path;
}

// A band between two ellipses, from one clock angle clockwise to another,
// as one contour: outer edge forth, inner edge back.
QPainterPath fantasySketchBand(QPointF centre, QSizeF inner, QSizeF outer, qreal fromDegrees, qreal toDegrees)
{
    QPolygonF poly;
    const int steps = std::max(2, int(std::ceil(toDegrees - fromDegrees)));
    for (int i = 0; i <= steps; ++i)
        poly << fantasySketchAt(centre, outer.width(), outer.height(),
                                fromDegrees + (toDegrees - fromDegrees) * i / steps);
    for (int i = steps; i >= 0; --i)
        poly << fantasySketchAt(centre, inner.width(), inner.height(),
                                fromDegrees + (toDegrees - fromDegrees) * i / steps);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

// A tapered bar with rounded ends along a clock angle, from radius r0
// (w0 wide) to r1 (w1 wide).
QPainterPath fantasySketchNeedle(QPointF centre, qreal r0, qreal r1, qreal clockDegrees, qreal w0, qreal w1)
{
    const QPointF base = fantasySketchAt(centre, r0, clockDegrees);
    const QPointF tip = fantasySketchAt(centre, r1, clockDegrees);
    const QPointF across0 = fantasySketchAt(QPointF(), w0 / 2, clockDegrees + 90);
    const QPointF across1 = fantasySketchAt(QPointF(), w1 / 2, clockDegrees + 90);
    QPainterPath needle;
    needle.addPolygon(QPolygonF({base + across0, tip + across1, tip - across1, base - across0}));
    needle.closeSubpath();
    needle.addEllipse(base, w0 / 2, w0 / 2);
    needle.addEllipse(tip, w1 / 2, w1 / 2);
    return SketchDrawing::unionOfContours(needle);
}

// Upright glyph outlines of `text` centred on a point, y up.
// The outline added around the sketch's figures, in canvas units.
constexpr qreal fantasySketchTextWeight = 0.9;

QPainterPath fantasySketchText(const QString &text, QPointF centre, qreal pixelSize)
{
    QPainterPath glyphs;
    glyphs.addText(0, 0, FontResolver::fontOrDefault(QStringLiteral("HelveticaNeue"), pixelSize), text);
    const QRectF b = glyphs.boundingRect();
    const QTransform upright(1, 0, 0, -1, centre.x() - b.center().x(), centre.y() + b.center().y());
    QPainterPath placed = upright.map(glyphs);
    placed.setFillRule(Qt::WindingFill);
    // At the sketch's size the face's hairline strokes are thinner than a
    // pixel and never reach their colour: an outline of the glyphs' own
    // colour gives them the weight to.
    placed.addPath(SketchDrawing::stroked(placed, fantasySketchTextWeight));
    return placed;
}

QPainterPath fantasySketchRoundStroke(const QPainterPath &path, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath stroke = stroker.createStroke(path);
    stroke.setFillRule(Qt::WindingFill);
    return stroke;
}

QPainterPath fantasySketchDisc()
{
    return SketchDrawing::ellipse(10, 9.88, 360.5, 360.62);
}

QPainterPath fantasySketchTwoCircles(QPointF centre, qreal r0, qreal r1, qreal width)
{
    QPainterPath circles;
    circles.addPath(SketchDrawing::circle(centre, r0));
    circles.addPath(SketchDrawing::circle(centre, r1));
    return SketchDrawing::stroked(circles, width);
}

// The shapes of a part as one path. They never overlap, and each keeps its
// own holes (the circles' strokes, the outlined day marks, the figures').
QPainterPath fantasySketchShapes(std::initializer_list<QPainterPath> shapes)
{
    QPainterPath all;
    all.setFillRule(Qt::WindingFill);
    for (const QPainterPath &shape : shapes)
        all.addPath(shape);
    return all;
}

} // namespace

void FantasySketchKit::drawBackground(QPainter &p, const QColor &color, const QColor &shadeColor, bool isActive,
                                      bool isSelected)
{
    SketchDrawing::fillBackground(p, fantasySketchDisc(), color, shadeColor, isActive, isSelected);
}

void FantasySketchKit::drawBorder(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    SketchDrawing::fillPart(p, SketchDrawing::stroked(fantasySketchDisc(), 1), color, shadeColor, isSelected);
}

QPainterPath FantasySketchKit::datePinShape()
{
    // A drop pointing down at the "1", with a round hole.
    QPainterPath pin;
    pin.moveTo(189.96, 32.31);
    pin.cubicTo(188.4, 34.6, 185.96, 36.4, 185.96, 38.84);
    pin.cubicTo(187.3, 39.7, 192.6, 39.7, 193.97, 38.84);
    pin.cubicTo(193.97, 36.4, 191.5, 34.6, 189.96, 32.31);
    pin.closeSubpath();
    pin.addPath(SketchDrawing::circle(QPointF(189.98, 36.73), 2.01).toReversed());
    pin.setFillRule(Qt::WindingFill);
    return pin;
}

void FantasySketchKit::drawDate(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    // Day 1 below the centre, the others counter-clockwise in steps of
    // 11.61 degrees, each with its top towards the centre.
    QPainterPath days;
    const QPointF centre(190, 190.8);
    for (int day = 1; day <= 31; ++day) {
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate((day - 1) * 11.61);
        days.addPath(turn.map(fantasySketchText(QString::number(day), QPointF(0, -166.4), 11)));
    }
    SketchDrawing::fillPart(p, fantasySketchShapes({days}), color, shadeColor, isSelected);
    const QPainterPath pin = datePinShape();
    // Filled and outlined 2 wide, which narrows the hole to a dot.
    SketchDrawing::fillPart(p, pin, QColor(255, 0, 0), shadeColor, isSelected);
    SketchDrawing::fillPart(p, SketchDrawing::stroked(pin, 2), QColor(255, 0, 0), shadeColor, isSelected);
}

void FantasySketchKit::drawTicks(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    // Short dashes across a wide stroke are the marks; the bottom stays open.
    const QPainterPath arc = fantasySketchArc(QPointF(190.5, 190.5), 154.5, 185, 176 + 360);
    SketchDrawing::fillPart(p, SketchDrawing::stroked(arc, 9, {1, 4}), color, shadeColor, isSelected);
}

void FantasySketchKit::drawWeekDays(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    const QPointF c = fantasySketchWeekDaysCentre;
    QPainterPath shapes = fantasySketchShapes({fantasySketchTwoCircles(c, 33.5, 41.875, 0.5)});
    // Seven day marks between the circles: five filled, the weekend outlined.
    const qreal capDegrees = 1.6 / 37.7 / fantasySketchDegree;
    const struct {
        qreal from, to;
    } marks[] = {{5.5, 45.5}, {56.9, 96.9}, {108.3, 148.3}, {165.7, 197.7}, {211.2, 251.2}, {262.6, 302.6},
                 {314.0, 354.0}};
    for (int day = 0; day < 7; ++day) {
        const QPainterPath mark = fantasySketchRoundStroke(
            fantasySketchArc(c, 37.7, marks[day].from + capDegrees, marks[day].to - capDegrees), 3.2);
        shapes.addPath(day < 5 ? mark : SketchDrawing::stroked(mark.simplified(), 0.8));
    }
    shapes.addPath(fantasySketchNeedle(c, 0, 30.6, 139.7, 3, 1.1));
    SketchDrawing::fillPart(p, shapes, color, shadeColor, isSelected);
}

QPainterPath FantasySketchKit::hoursShape()
{
    const QPointF c = fantasySketchHoursCentre;
    QPainterPath numbers;
    for (int hour = 1; hour <= 12; ++hour)
        numbers.addPath(fantasySketchText(QString::number(hour), fantasySketchAt(c, 73.5, hour * 30.0), 10));
    return fantasySketchShapes(
        {fantasySketchNeedle(c, 0, 62, 284.5, 5.9, 2.2), fantasySketchTwoCircles(c, 65.6, 82, 0.5), numbers});
}

void FantasySketchKit::drawHours(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    SketchDrawing::fillPart(p, hoursShape(), color, shadeColor, isSelected);
}

void FantasySketchKit::drawBigRing(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    // The hand stands free of the centre, where the dials are.
    const QPainterPath shapes =
        fantasySketchShapes({SketchDrawing::stroked(SketchDrawing::ellipse(45, 45, 291, 290), 1),
                             fantasySketchNeedle(fantasySketchFaceCentre, 46, 138, 33.8, 6.3, 3.1)});
    SketchDrawing::fillPart(p, shapes, color, shadeColor, isSelected);
}

void FantasySketchKit::drawValueDial(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    const QPointF c = fantasySketchValueDialCentre;
    QPainterPath shapes = fantasySketchShapes({fantasySketchNeedle(c, 0, 31.4, 140.6, 3, 1.1),
                                               SketchDrawing::circle(QPointF(136.13, 301.13), 1.16),
                                               fantasySketchTwoCircles(c, 33.6, 42, 1)});
    // Six figures, "6" at twelve and "1" to "5" on round; ticks between them.
    QPainterPath ticks;
    for (int k = 0; k < 6; ++k) {
        const QPointF at = fantasySketchAt(c, 38, 60.0 * k);
        shapes.addPath(SketchDrawing::textInBox(QString::number(k == 0 ? 6 : k),
                                                QRectF(at.x() - 1.5, at.y() - 2.25, 3, 4.5)));
        ticks.moveTo(fantasySketchAt(c, 34.9, 30 + 60.0 * k));
        ticks.lineTo(fantasySketchAt(c, 40, 30 + 60.0 * k));
    }
    shapes.addPath(fantasySketchRoundStroke(ticks, 1));
    SketchDrawing::fillPart(p, shapes, color, shadeColor, isSelected);
}

void FantasySketchKit::drawAlarms(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    // The bell leans 20 degrees clockwise.
    const QRectF box(66.1, 204.3, 14.5, 14.5);
    QTransform lean;
    lean.translate(box.center().x(), box.center().y());
    lean.rotate(-20);
    lean.translate(-box.center().x(), -box.center().y());
    SketchDrawing::fillPart(p, lean.map(SketchDrawing::bell(box)), color, shadeColor, isSelected);
}

QPainterPath FantasySketchKit::getAlarmArea()
{
    return SketchDrawing::ellipse(62, 199, 24, 24);
}

QPainterPath FantasySketchKit::getBorderArea()
{
    return SketchDrawing::roundBorderArea();
}

QPainterPath FantasySketchKit::getDateArea()
{
    QPainterPath area = SketchDrawing::ring(QPointF(189.75, 190.5), 163.0, 173.6);
    area.addPath(SketchDrawing::polygon({{182, 42}, {198, 42}, {191, 29}, {188, 29}}));
    return area;
}

QPainterPath FantasySketchKit::getTicksArea(bool withGap)
{
    const QSizeF inner(147.8, 146.4), outer(160.5, 159);
    if (withGap)
        return fantasySketchBand(fantasySketchFaceCentre, inner, outer, 185, 176 + 360);
    QPainterPath area;
    area.setFillRule(Qt::WindingFill);
    area.addEllipse(fantasySketchFaceCentre, outer.width(), outer.height());
    QPainterPath hole;
    hole.addEllipse(fantasySketchFaceCentre, inner.width(), inner.height());
    area.addPath(hole.toReversed());
    return area;
}

QPainterPath FantasySketchKit::getBigRingArea()
{
    QPainterPath area = SketchDrawing::ring(QPointF(190, 190.5), 143.0, 148.0);
    area.addPath(fantasySketchNeedle(fantasySketchFaceCentre, 44, 139, 33.8, 9.3, 6.1));
    return area;
}

QPainterPath FantasySketchKit::getValueDialArea()
{
    return SketchDrawing::ellipse(111.5, 235, 86.5, 87.5);
}

QPainterPath FantasySketchKit::getWeekDaysArea()
{
    return SketchDrawing::ellipse(239.75, 145.75, 88.5, 88.5);
}

QPainterPath FantasySketchKit::getHoursArea()
{
    return SketchDrawing::ellipse(76, 64, 168, 168);
}

QPainterPath FantasySketchKit::getBackgroundArea()
{
    return fantasySketchDisc();
}
