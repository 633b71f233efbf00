#include "preferences/analog/AnalogSketchKit.h"

#include "platform/FontResolver.h"
#include "ui/icons/ShadowLayer.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr qreal artworkToSketch = AnalogSketchKit::sketchCanvas / AnalogSketchKit::artworkCanvas;

struct Shadow
{
    QColor color;
    qreal blurPoints = 5;
};

// Shadow blur is given in sketch points, whatever the painter's scale; the
// artwork canvas is mapped at 380 / 300 points per unit.
qreal devicePerSketchPoint(const QPainter &p, bool artwork)
{
    const qreal device = std::sqrt(std::abs(p.transform().determinant()));
    return artwork ? device / artworkToSketch : device;
}

Shadow partShadow(const QColor &shade)
{
    return {shade, 5};
}

// The background and the ticks cast a wider, lighter shadow.
Shadow wideShadow(QColor shade)
{
    shade.setAlphaF(0.6f);
    return {shade, 6};
}

// One shape of a part, in its own saved state; the shadow only when selected.
void fillShape(QPainter &p, const QPainterPath &shape, const QColor &color, const Shadow &shadow, bool isSelected,
               bool artwork = true)
{
    p.save();
    const qreal scale = devicePerSketchPoint(p, artwork);
    // The shadow offset (0.1, 0.1) points up and right; device y runs down.
    ShadowLayer layer(p, shape.boundingRect(), shadow.color, QPointF(0.1, -0.1) * scale, shadow.blurPoints * scale,
                      isSelected);
    layer.painter().fillPath(shape, color);
    layer.end();
    p.restore();
}

QPainterPath stroked(const QPainterPath &path, qreal width, const QList<qreal> &dashesInPoints = {})
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(4);
    if (!dashesInPoints.isEmpty()) {
        QList<qreal> dashes;
        for (qreal d : dashesInPoints)
            dashes << d / width;
        stroker.setDashPattern(dashes);
    }
    QPainterPath result = stroker.createStroke(path);
    result.setFillRule(Qt::WindingFill);
    return result;
}

QPainterPath ellipse(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QRectF(x, y, w, h));
    return path;
}

QPainterPath circle(QPointF centre, qreal radius)
{
    return ellipse(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// Glyph outlines of `text` stretched into `box` (y up), so that a painter whose
// y axis points up shows them upright.
QPainterPath textInBox(const QString &text, const QRectF &box)
{
    QPainterPath glyphs;
    glyphs.addText(0, 0, FontResolver::fontOrDefault(QStringLiteral("HelveticaNeue"), 40), text);
    const QRectF b = glyphs.boundingRect();
    if (b.isEmpty())
        return {};
    const qreal sx = box.width() / b.width();
    const qreal sy = box.height() / b.height();
    const QTransform toBox(sx, 0, 0, -sy, box.left() - b.left() * sx, box.top() + box.height() + b.top() * sy);
    QPainterPath path = toBox.map(glyphs);
    path.setFillRule(Qt::WindingFill);
    return path;
}

QRectF boxFromEdges(qreal left, qreal right, qreal bottom, qreal top)
{
    return QRectF(left, bottom, right - left, top - bottom);
}

QPainterPath ring(QPointF centre, qreal inner, qreal outer)
{
    // One contour: the inner circle one way, out, the outer circle the other
    // way, back; non-zero winding leaves the inner disc out.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const QRectF innerRect(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
    const QRectF outerRect(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
    path.moveTo(centre.x() + inner, centre.y());
    path.arcTo(innerRect, 0, 360);
    path.lineTo(centre.x() + outer, centre.y());
    path.arcTo(outerRect, 0, -360);
    path.lineTo(centre.x() + inner, centre.y());
    path.closeSubpath();
    return path;
}

qreal signedArea(const QPolygonF &poly)
{
    qreal area = 0;
    for (int i = 0; i < poly.size(); ++i) {
        const QPointF a = poly[i];
        const QPointF b = poly[(i + 1) % poly.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    return area / 2;
}

// Boolean operations give contours whose holes need not run against their
// outlines; orient them so that non-zero winding keeps the holes open.
QPainterPath withWindingHoles(const QPainterPath &region)
{
    const QList<QPolygonF> polys = region.toSubpathPolygons();
    QPainterPath result;
    result.setFillRule(Qt::WindingFill);
    for (int i = 0; i < polys.size(); ++i) {
        if (polys[i].size() < 3)
            continue;
        int depth = 0;
        for (int j = 0; j < polys.size(); ++j)
            if (j != i && polys[j].containsPoint(polys[i].first(), Qt::OddEvenFill))
                ++depth;
        const bool hole = depth % 2 == 1;
        QPolygonF poly = polys[i];
        if ((signedArea(poly) > 0) == hole)
            std::reverse(poly.begin(), poly.end());
        result.addPolygon(poly);
        result.closeSubpath();
    }
    return result;
}

// Every contour turned the same way, so that under non-zero winding
// overlapping contours add up instead of cancelling.
QPainterPath unionOfContours(const QPainterPath &contours)
{
    QPainterPath result;
    result.setFillRule(Qt::WindingFill);
    for (QPolygonF poly : contours.toSubpathPolygons()) {
        if (signedArea(poly) < 0)
            std::reverse(poly.begin(), poly.end());
        result.addPolygon(poly);
        result.closeSubpath();
    }
    return result;
}

// The hour hand's artwork: a bar with a rounded tip toward seven o'clock,
// a thin neck to the centre dot.
QPainterPath hourHandShape()
{
    const QPointF centre(149.85, 150.15);
    const QPointF tip(106.8, 75.95);
    const QPointF along = tip - centre;
    const qreal length = std::hypot(along.x(), along.y());
    const qreal angle = std::atan2(along.y(), along.x()) * 180 / M_PI;
    QPainterPath local;
    local.setFillRule(Qt::WindingFill);
    local.addRect(QRectF(2, -0.65, 15, 1.3));
    local.addRoundedRect(QRectF(15.8, -2.65, length - 15.8 + 2.65, 5.3), 2.65, 2.65);
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.rotate(angle);
    QPainterPath path = place.map(local);
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath bellShape()
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // Dome.
    path.moveTo(77.4, 184.6);
    path.lineTo(78.6, 188.4);
    path.cubicTo(78.6, 191.2, 80.2, 192.7, 82.35, 192.7);
    path.cubicTo(84.5, 192.7, 86.1, 191.2, 86.1, 188.4);
    path.lineTo(87.3, 184.6);
    path.closeSubpath();
    // Rim.
    path.addRoundedRect(QRectF(75.1, 183.2, 14.5, 1.6), 0.8, 0.8);
    // Clapper.
    path.addEllipse(QPointF(82.35, 181.6), 1.3, 1.3);
    // Stem and knob.
    path.addRect(QRectF(81.85, 192.2, 1.0, 1.2));
    path.addEllipse(QPointF(82.35, 193.7), 1.1, 1.1);
    return path;
}

} // namespace

void AnalogSketchKit::drawBackground(QPainter &p, const QColor &color, const QColor &shadeColor, bool isActive,
                                       bool isSelected)
{
    if (!isActive && !isSelected)
        return;
    fillShape(p, ellipse(7.5, 7.8, 284.7, 284.7), color, wideShadow(shadeColor), isSelected);
}

void AnalogSketchKit::drawBorder(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    fillShape(p, stroked(ellipse(7.5, 7.8, 284.7, 284.7), 1), color, partShadow(shadeColor), isSelected);
}

void AnalogSketchKit::drawTicks(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    // The short dashes across the wide stroke are the tick marks.
    fillShape(p, stroked(ellipse(18.37, 19.2, 263, 264), 10, {1, 4}), color, wideShadow(shadeColor), isSelected);
}

void AnalogSketchKit::drawDate(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    const Shadow shadow = partShadow(shadeColor);
    fillShape(p, textInBox(QStringLiteral("Mon 15"), boxFromEdges(205, 248.2, 145.2, 155.3)), color, shadow,
              isSelected);
    fillShape(p, textInBox(QStringLiteral("2016"), boxFromEdges(144.2, 164.5, 117.8, 124.8)), color, shadow,
              isSelected);
    fillShape(p, textInBox(QStringLiteral("Sep"), boxFromEdges(142, 164.6, 97.3, 109.8)), color, shadow, isSelected);
}

void AnalogSketchKit::drawNumbers(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    // Only 1, 2, 4, 5 and 6: the date holds three o'clock, the bell the left half.
    QPainterPath numerals;
    numerals.setFillRule(Qt::WindingFill);
    numerals.addPath(textInBox(QStringLiteral("1"), boxFromEdges(202.4, 206.1, 241.5, 251.1)));
    numerals.addPath(textInBox(QStringLiteral("2"), boxFromEdges(243.1, 249.4, 201, 210.9)));
    numerals.addPath(textInBox(QStringLiteral("4"), boxFromEdges(242.2, 249.4, 92.3, 101.9)));
    numerals.addPath(textInBox(QStringLiteral("5"), boxFromEdges(202.5, 209.1, 50, 59.9)));
    numerals.addPath(textInBox(QStringLiteral("6"), boxFromEdges(146.1, 153.1, 34.3, 44.4)));
    fillShape(p, numerals, color, partShadow(shadeColor), isSelected);
}

void AnalogSketchKit::drawHours(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    const Shadow shadow = partShadow(shadeColor);
    fillShape(p, ellipse(147.1, 147.4, 5.5, 5.5), color, shadow, isSelected);
    fillShape(p, hourHandShape(), color, shadow, isSelected);
}

void AnalogSketchKit::drawMinutes(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    const Shadow shadow = partShadow(shadeColor);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(147.44, 160.62, 5.1, 108.75), 2.55, 2.55);
    QPainterPath neck;
    neck.addRect(QRectF(149.3, 152.5, 1.45, 8.4));
    fillShape(p, hand, color, shadow, isSelected);
    fillShape(p, neck, color, shadow, isSelected);
    fillShape(p, ellipse(147.2, 147.25, 5.5, 5.5), color, shadow, isSelected);
}

void AnalogSketchKit::drawSeconds(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    const Shadow shadow = partShadow(shadeColor);
    QPainterPath lines;
    lines.addEllipse(QRectF(148, 147.8, 4.2, 4.2));
    lines.moveTo(18, 185.29);
    lines.lineTo(148.4, 150.43);
    lines.moveTo(151.95, 149.42);
    lines.lineTo(162.29, 146.66);
    fillShape(p, stroked(lines, 1.5), color, shadow, isSelected);
    fillShape(p, ellipse(160.09, 143.7, 5.5, 5.5), color, shadow, isSelected);
}

void AnalogSketchKit::drawAlarms(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    // Unlike the other parts, the bell leaves its colour as the painter's
    // brush when it casts no shadow.
    const QPainterPath bell = bellShape();
    if (!isSelected) {
        p.setBrush(color);
        p.fillPath(bell, p.brush());
        return;
    }
    fillShape(p, bell, color, partShadow(shadeColor), true, false);
}

QPainterPath AnalogSketchKit::getBorderArea()
{
    return ring(QPointF(190, 190), 175.5, 187.5);
}

QPainterPath AnalogSketchKit::getTicksArea()
{
    return ring(QPointF(190, 191), 159.5, 173.5);
}

QPainterPath AnalogSketchKit::getDataArea()
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(boxFromEdges(168, 220, 117, 163));
    path.addRect(boxFromEdges(249, 321, 170, 200));
    return path;
}

QPainterPath AnalogSketchKit::getNumbersArea()
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QPointF centre : {QPointF(260, 312), QPointF(313, 261), QPointF(313, 122), QPointF(260, 69),
                                 QPointF(190, 49)})
        path.addPath(circle(centre, 14));
    return path;
}

QPainterPath AnalogSketchKit::getHoursArea()
{
    return polygon({{190.5, 190.5}, {177, 183}, {121, 90}, {135, 82}, {190, 174}});
}

QPainterPath AnalogSketchKit::getMinutesArea()
{
    return polygon({{190.5, 346.5}, {183.5, 341.5}, {183.5, 203.5}, {190.5, 190.5}, {196.5, 203.5}, {196.5, 341.5}});
}

QPainterPath AnalogSketchKit::getSecondsArea()
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPath(polygon({{23.65, 237.09}, {187.95, 193.17}, {186.02, 185.92}, {21.71, 229.84}}));
    path.addPath(polygon({{192.43, 191.89}, {205.45, 188.41}, {203.52, 181.17}, {190.49, 184.65}}));
    path.addPath(circle(QPointF(205.18, 184.53), 7.2));
    path.addPath(circle(QPointF(205.18, 184.53), 0.28));
    // The centre cap.
    path.addPath(polygon({{183, 182}, {196, 182}, {196, 189}, {183, 189}}));
    path.addPath(polygon({{183, 189}, {196, 189}, {196, 196}, {183, 196}}));
    return unionOfContours(path);
}

QPainterPath AnalogSketchKit::getAlarmArea()
{
    return ellipse(70, 174, 26, 26);
}

QPainterPath AnalogSketchKit::getBackgroundArea()
{
    // The dial inside the ticks, less the other parts with a little room
    // around them; the alarm bell stays on it and wins by hit order.
    QPainterPath removed;
    removed.addPath(polygon({{176, 183.57}, {128, 100}, {129, 90}, {140, 90}, {177, 154}, {174, 118}, {221, 118},
                             {221, 162}, {182, 162}, {191, 180}, {208, 175}, {213, 190}, {196, 195}, {196, 337},
                             {189, 345}, {182, 337}, {182, 200}}));
    removed.addPath(getHoursArea());
    removed.addPath(getMinutesArea());
    removed.addPath(getSecondsArea());
    removed.addPath(getDataArea());
    for (const QPointF centre : {QPointF(258.5, 311.5), QPointF(310.5, 259.5), QPointF(311.5, 121.5),
                                 QPointF(259.5, 67.5), QPointF(189.5, 49.5)})
        removed.addPath(circle(centre, 15.5));
    removed.addRect(boxFromEdges(251, 318, 186, 218));
    return withWindingHoles(circle(QPointF(189, 189), 156).subtracted(unionOfContours(removed)));
}
