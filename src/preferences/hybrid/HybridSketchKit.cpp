/*
 * Builds the sketch's artwork as painter paths in canvas units and offers them in two forms. The
 * shape functions make the paths, the draw functions fill them through SketchDrawing with the
 * part's colour and glow, and the area functions return simpler, filled outlines for hit-testing.
 * Drawing and hit area are often separate paths, so moving a part means changing both. Paths that
 * are joined here use winding fill, because Qt's default odd-even rule would cut holes where
 * outlines overlap.
 */
#include "preferences/hybrid/HybridSketchKit.h"

#include "preferences/sketch/SketchDrawing.h"

#include <QPainter>
#include <QTransform>

namespace {

const QString hybridSketchTextFont = QStringLiteral("HelveticaNeue");
const QString hybridSketchDigits = QStringLiteral("DS-Digital");
const QString hybridSketchDigitsItalic = QStringLiteral("DS-Digital-Italic");

// A sample text centred in its box. The face's strokes are thinner than a
// pixel at the sketch's size: an outline of their own colour lets their
// cores reach it.
QPainterPath hybridSketchText(const QString &text, const QRectF &box, const QString &font, qreal size, qreal lift)
{
    return SketchDrawing::weighted(SketchDrawing::centredText(text, box, font, size, lift), 1);
}

// The capsule round the time, moved `dx` right.
QPainterPath hybridTimeCapsule(qreal dx)
{
    // Straight edges at y 120.5 and 260.5 join two bulging ends that follow the face. The right
    // corner (357.83, 120.5), for instance, lies about 181.4 from the centre, against a face
    // radius of 182.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(371.5 + dx, 189.89);
    path.cubicTo(371.5 + dx, 165.33, 366.55 + dx, 141.9, 357.83 + dx, 120.5);
    path.lineTo(21.55 + dx, 120.5);
    path.cubicTo(12.82 + dx, 141.9, 7.8 + dx, 165.33, 7.8 + dx, 189.89);
    path.cubicTo(7.8 + dx, 214.92, 12.55 + dx, 238.77, 21.6 + dx, 260.5);
    path.lineTo(357.83 + dx, 260.5);
    path.cubicTo(366.87 + dx, 238.77, 371.5 + dx, 214.92, 371.5 + dx, 189.89);
    path.closeSubpath();
    return path;
}

// A date circle and its text: a 46-unit box and its text, scaled by 1.2
// about the box's lower-left corner at `at`.
QPainterPath hybridDateCircle(QPointF at, const QString &text, const QString &font, qreal size, qreal lift)
{
    const QRectF box(0, 0, 46, 46);
    QPainterPath shape = SketchDrawing::stroked(SketchDrawing::ellipse(0, 0, 46, 46), 1);
    shape.addPath(hybridSketchText(text, box, font, size, lift));
    // QTransform applies the last call first, so points are scaled and then moved. The month's box
    // centre (23, 23) becomes (27.6, 27.6) and, moved by (73.6, 50), lands on (101.2, 77.6), which
    // is monthCentre. The places in dateShape() must therefore change together with the centres in
    // the header.
    QTransform place;
    place.translate(at.x(), at.y());
    place.scale(1.2, 1.2);
    QPainterPath placed = place.map(shape);
    placed.setFillRule(Qt::WindingFill);
    return placed;
}

} // namespace

QPainterPath HybridSketchKit::faceShape()
{
    return SketchDrawing::circle(centre, faceRadius);
}

QPainterPath HybridSketchKit::bellShape()
{
    // The bell leans a little, as if ringing; the shared bell fills the box
    // the tilt keeps within x 175-205.5, y 303.8-333.3.
    const QRectF box = SketchDrawing::boxFromEdges(178.2, 202.3, 306.6, 330.6);
    // The moves before and after the rotation turn the bell about its box's centre, (190.25,
    // 318.6). A bare rotation would swing it round the canvas origin.
    QTransform tilt;
    tilt.translate(box.center().x(), box.center().y());
    tilt.rotate(-14);
    tilt.translate(-box.center().x(), -box.center().y());
    QPainterPath bell = tilt.map(SketchDrawing::bell(box));
    bell.setFillRule(Qt::WindingFill);
    return bell;
}

QPainterPath HybridSketchKit::alarmTextShape()
{
    return hybridSketchText(QStringLiteral("Next alarm: Today at 17:32 "), QRectF(34, 262, 313, 17),
                            hybridSketchTextFont, 16, 4);
}

QPainterPath HybridSketchKit::timeShape()
{
    // The drawing holds just the capsule's outline, while getTimeArea() returns its whole inside,
    // so a click between the digits still counts as the time.
    QPainterPath shape = SketchDrawing::stroked(hybridTimeCapsule(0), 1);
    shape.addPath(hybridSketchText(QStringLiteral("09:23"), QRectF(76, 171, 179, 66), hybridSketchDigits, 79, 16));
    shape.addPath(hybridSketchText(QStringLiteral("05"), QRectF(252, 174, 52, 42), hybridSketchDigits, 40, 8));
    shape.addPath(hybridSketchText(QStringLiteral("Mon  TUE  WED THU  FRI  SAT  SUN "), QRectF(28, 130, 329, 30),
                                   hybridSketchDigits, 23, 5));
    return shape;
}

QPainterPath HybridSketchKit::markerShape()
{
    // The triangle points up at the week-day row. It stays out of timeShape() because it is filled
    // in a colour of its own.
    return SketchDrawing::polygon({{58.17, 125.12}, {70, 125.12}, {64.09, 135}});
}

QPainterPath HybridSketchKit::dateShape()
{
    QPainterPath shape;
    // addPath() takes over outlines but not their fill rule, so the rule set on each circle has to
    // be set here again.
    shape.setFillRule(Qt::WindingFill);
    shape.addPath(hybridDateCircle({73.6, 50}, QStringLiteral("FEB"), hybridSketchDigits, 17, 3));
    shape.addPath(hybridDateCircle({251.8, 50}, QStringLiteral("2017"), hybridSketchDigits, 16, 2));
    shape.addPath(hybridDateCircle({162.8, 18.8}, QStringLiteral("27"), hybridSketchDigitsItalic, 25, 3));
    return shape;
}

void HybridSketchKit::drawBackground(QPainter &p, const QColor &color, const QColor &shadeColor, bool isActive,
                                     bool isSelected)
{
    SketchDrawing::fillBackground(p, faceShape(), color, shadeColor, isActive, isSelected);
}

void HybridSketchKit::drawBorder(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    SketchDrawing::fillPart(p, SketchDrawing::stroked(faceShape(), 1), color, shadeColor, isSelected);
}

void HybridSketchKit::drawAlarm(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    // Bell and text become one path, so a single fill gives them the same colour and glow.
    QPainterPath shape = bellShape();
    shape.addPath(alarmTextShape());
    SketchDrawing::fillPart(p, shape, color, shadeColor, isSelected);
}

void HybridSketchKit::drawTime(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    SketchDrawing::fillPart(p, timeShape(), color, shadeColor, isSelected);
    // Today's marker is red whatever the part's colour; it glows with it.
    SketchDrawing::fillPart(p, markerShape(), Qt::red, shadeColor, isSelected);
}

void HybridSketchKit::drawDate(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    SketchDrawing::fillPart(p, dateShape(), color, shadeColor, isSelected);
}

QPainterPath HybridSketchKit::getBorderArea()
{
    // The drawn line is one unit wide; the ring reaches 4.5 units to either side of radius 182,
    // which makes it 9 units wide and easier to hit.
    return SketchDrawing::ring(centre, borderInner, borderOuter);
}

QPainterPath HybridSketchKit::getAlarmArea()
{
    // The first box holds the tilted bell with a small margin. The second has the text line's
    // height, y 262 to 279, but is narrower than the box the text is centred in. Both start above
    // the capsule's upper edge at 260.5.
    return SketchDrawing::boxes({SketchDrawing::boxFromEdges(172.5, 207, 300, 334.5),
                        SketchDrawing::boxFromEdges(86, 293, 262, 279)});
}

QPainterPath HybridSketchKit::getTimeArea()
{
    // The right end reaches x 372.5, past the border ring's inner edge at 368. The border is
    // tested first, so it wins there.
    return hybridTimeCapsule(1);
}

QPainterPath HybridSketchKit::getDateArea()
{
    QPainterPath area;
    area.setFillRule(Qt::WindingFill);
    // The circles reach up to y 105.2 at most, below the capsule's lower edge at 120.5, so date
    // and time do not compete for a click.
    for (const QPointF &c : {monthCentre, yearCentre, dayCentre})
        area.addPath(SketchDrawing::circle(c, dateRadius));
    return area;
}

QPainterPath HybridSketchKit::getBackgroundArea()
{
    return faceShape();
}
