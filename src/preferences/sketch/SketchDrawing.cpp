/*
 * Builds outlines as painter paths and paints them with an optional shadow. Painting enters
 * through fillPart or fillBackground, which pick a glow, and ends in fillWithGlow, which converts
 * that glow to device size from the painter's transform, so the transform must be set beforehand.
 * The text builders lay glyphs out with y down and flip them onto the y-up canvas. Since
 * overlapping contours add or cancel by direction under non-zero winding, the signed-area helper
 * lets weighted, withWindingHoles and unionOfContours turn contours before joining them.
 */
#include "preferences/sketch/SketchDrawing.h"

#include "platform/FontResolver.h"
#include "ui/icons/ShadowLayer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// Shoelace sum: positive when the points run counter-clockwise with y up. (0,0), (1,0), (1,1)
// gives 0.5, and the reverse order gives -0.5. The modulo closes an open polygon; an empty one
// gives 0.
qreal sketchDrawingSignedArea(const QPolygonF &poly)
{
    qreal area = 0;
    for (int i = 0; i < poly.size(); ++i) {
        const QPointF a = poly[i];
        const QPointF b = poly[(i + 1) % poly.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    return area / 2;
}

} // namespace

SketchDrawing::Glow SketchDrawing::partGlow(const QColor &shade)
{
    return {shade, 5};
}

SketchDrawing::Glow SketchDrawing::wideGlow(QColor shade)
{
    // Replaces the shade's own alpha rather than multiplying it: a shade at 0.7 comes out at 0.6.
    shade.setAlphaF(0.6f);
    return {shade, 6};
}

void SketchDrawing::fillWithGlow(QPainter &p, const QPainterPath &shape, const QColor &color, const Glow &glow,
                                 bool glowing, qreal pointsPerUnit)
{
    p.save();
    // The square root of the determinant is the mean scale of the two axes. A y-flip makes the
    // determinant negative, hence the abs. At scale 4 with 2 points per unit, a point is 2 device
    // units and a blur of 5 becomes 10. pointsPerUnit must not be zero.
    const qreal devicePerUnit = std::sqrt(std::abs(p.transform().determinant()));
    const qreal devicePerPoint = devicePerUnit / pointsPerUnit;
    // The glow's offset (0.1, 0.1) points up and right; device y runs down.
    ShadowLayer layer(p, shape.boundingRect(), glow.color, QPointF(0.1, -0.1) * devicePerPoint,
                      glow.blurPoints * devicePerPoint, glowing);
    layer.painter().fillPath(shape, color);
    // Ended before the restore, while the painter is still in the state the layer was made with.
    layer.end();
    p.restore();
}

void SketchDrawing::fillPart(QPainter &p, const QPainterPath &shape, const QColor &color, const QColor &shadeColor,
                             bool isSelected)
{
    fillWithGlow(p, shape, color, partGlow(shadeColor), isSelected);
}

void SketchDrawing::fillBackground(QPainter &p, const QPainterPath &shape, const QColor &color,
                                   const QColor &shadeColor, bool isActive, bool isSelected)
{
    // Hovering alone gives the flat fill, because only isSelected is passed on as the glow switch.
    if (isActive || isSelected)
        fillWithGlow(p, shape, color, wideGlow(shadeColor), isSelected);
}

QPainterPath SketchDrawing::stroked(const QPainterPath &path, qreal width, const QList<qreal> &dashes,
                                    Qt::PenCapStyle cap)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(4);
    if (!dashes.isEmpty()) {
        // The stroker counts dashes in stroke widths.
        QList<qreal> inWidths;
        // With width 2, dashes of 6 and 4 units become 3 and 2. A dashed stroke therefore needs a
        // width other than zero.
        for (qreal d : dashes)
            inWidths << d / width;
        stroker.setDashPattern(inWidths);
    }
    QPainterPath result = stroker.createStroke(path);
    // A stroke's outline can overlap itself at bends and crossings; odd-even filling would punch
    // holes there.
    result.setFillRule(Qt::WindingFill);
    return result;
}

QPainterPath SketchDrawing::weighted(const QPainterPath &glyphs, qreal width)
{
    const QPainterPath outline = stroked(glyphs, width);
    // Outer contours outweigh holes: the sign of the whole signed area is
    // the way the outer ones run.
    const auto windingOf = [](const QPainterPath &path) {
        qreal area = 0;
        for (const QPolygonF &poly : path.toSubpathPolygons())
            area += sketchDrawingSignedArea(poly);
        return area;
    };
    // Only the glyphs are turned, as a whole, so their holes still run against their outer
    // contours. Where glyph and outline overlap the windings then add to 2 or -2 instead of
    // cancelling to 0.
    QPainterPath result = (windingOf(glyphs) < 0) == (windingOf(outline) < 0) ? glyphs : glyphs.toReversed();
    result.setFillRule(Qt::WindingFill);
    result.addPath(outline);
    return result;
}

QPainterPath SketchDrawing::ellipse(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QRectF(x, y, w, h));
    return path;
}

QPainterPath SketchDrawing::circle(QPointF centre, qreal radius)
{
    return ellipse(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}

QPainterPath SketchDrawing::polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QPainterPath SketchDrawing::ring(QPointF centre, qreal inner, qreal outer)
{
    // One contour: the inner circle one way, out, the outer circle the other
    // way, back; non-zero winding leaves the inner disc out.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const QRectF innerRect(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
    const QRectF outerRect(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
    path.moveTo(centre.x() + inner, centre.y());
    // The opposite sweeps give the inner disc +1 and -1, which is 0, while the band is wound once.
    // The two joining lines run along the same segment and so enclose no area.
    path.arcTo(innerRect, 0, 360);
    path.lineTo(centre.x() + outer, centre.y());
    path.arcTo(outerRect, 0, -360);
    path.lineTo(centre.x() + inner, centre.y());
    path.closeSubpath();
    return path;
}

QPainterPath SketchDrawing::boxes(std::initializer_list<QRectF> rectangles)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QRectF &box : rectangles)
        path.addRect(box);
    return path;
}

QPainterPath SketchDrawing::roundBorderArea()
{
    return ring(QPointF(190, 190), 175.5, 187.5);
}

QRectF SketchDrawing::boxFromEdges(qreal left, qreal right, qreal bottom, qreal top)
{
    // QRectF's top() is its smallest y, so the lower edge goes there; the text builders read
    // box.top() the same way.
    return QRectF(left, bottom, right - left, top - bottom);
}

QPainterPath SketchDrawing::textInBox(const QString &text, const QRectF &box, const QString &family)
{
    QPainterPath glyphs;
    glyphs.addText(0, 0, FontResolver::fontOrDefault(family, 40), text);
    const QRectF b = glyphs.boundingRect();
    // Blank text has no extent, and the scales below would divide by zero.
    if (b.isEmpty())
        return {};
    // The axes scale separately, so proportions are not kept. With glyphs from y -30 to 0 and a
    // box from 10 to 70, sy is 2: -30 lands on 70 and 0 on 10.
    const qreal sx = box.width() / b.width();
    const qreal sy = box.height() / b.height();
    // Glyph y runs down: flipped into the box.
    const QTransform toBox(sx, 0, 0, -sy, box.left() - b.left() * sx, box.top() + box.height() + b.top() * sy);
    QPainterPath path = toBox.map(glyphs);
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath SketchDrawing::centredText(const QString &text, const QRectF &box, const QString &family,
                                        qreal pixelSize, qreal lift)
{
    // Letters in a segment face take fourteen segments, as on the clocks.
    QFont font = FontResolver::forText(FontResolver::fontOrDefault(family, pixelSize), text);
    // A stand-in face wider than the one the box was made for is made
    // smaller, not cut.
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    // At size 20, an advance of 125 in a box 100 wide gives size 16. Truncation rounds towards the
    // smaller size, and the floor of 1 keeps the pixel size valid.
    if (advance > box.width() && advance > 0)
        font.setPixelSize(std::max(1, int(pixelSize * box.width() / advance)));
    // Measured again because the font may just have shrunk; the centring below needs the final
    // size.
    const QFontMetricsF metrics(font);
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, text);
    const qreal left = box.left() + (box.width() - metrics.horizontalAdvance(text)) / 2;
    // The line's box, y up: its top edge less the ascent is the baseline.
    const qreal lineBottom = box.top() + (box.height() - metrics.height()) / 2 + lift;
    const qreal baseline = lineBottom + metrics.height() - metrics.ascent();
    // Glyph y runs down: flipped onto the baseline.
    QPainterPath path = QTransform(1, 0, 0, -1, left, baseline).map(glyphs);
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath SketchDrawing::textLine(const QString &text, const QRectF &box, const QFont &font, Qt::Alignment align)
{
    const QFontMetricsF metrics(font);
    // The huge height keeps the rectangle from limiting the measurement.
    const qreal height = metrics.boundingRect(QRectF(0, 0, box.width(), 1e6), Qt::TextSingleLine, text).height();
    // QRectF's top is the box's lowest y.
    const qreal top = box.top() + (box.height() - height) / 2 + 1 + height;
    const qreal advance = metrics.horizontalAdvance(text);
    // Any alignment without AlignHCenter starts at the left edge. A centred line wider than the
    // box overhangs both sides equally.
    const qreal left = align.testFlag(Qt::AlignHCenter) ? box.left() + (box.width() - advance) / 2 : box.left();
    QPainterPath glyphs;
    glyphs.addText(QPointF(left, metrics.ascent()), font, text);
    // Laid out downwards from the text's top edge, flipped onto the canvas.
    QPainterPath path = QTransform(1, 0, 0, -1, 0, top).map(glyphs);
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath SketchDrawing::bell(const QRectF &box)
{
    // Drawn on a 14.5-point square from its lower-left corner, y up.
    constexpr qreal design = 14.5;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // Dome.
    path.moveTo(2.3, 4.3);
    path.lineTo(3.5, 8.1);
    path.cubicTo(3.5, 10.9, 5.1, 12.4, 7.25, 12.4);
    path.cubicTo(9.4, 12.4, 11.0, 10.9, 11.0, 8.1);
    path.lineTo(12.2, 4.3);
    path.closeSubpath();
    // Rim.
    path.addRoundedRect(QRectF(0, 2.9, 14.5, 1.6), 0.8, 0.8);
    // Clapper.
    path.addEllipse(QPointF(7.25, 1.3), 1.3, 1.3);
    // Stem and knob.
    path.addRect(QRectF(6.75, 11.9, 1.0, 1.2));
    path.addEllipse(QPointF(7.25, 13.4), 1.1, 1.1);

    // QTransform applies the later call first: points are scaled about the origin, then moved. In
    // a 29-point box at (100, 50), the design corner (14.5, 14.5) lands on (129, 79).
    QTransform place;
    place.translate(box.left(), box.top());
    place.scale(box.width() / design, box.height() / design);
    QPainterPath placed = place.map(path);
    placed.setFillRule(Qt::WindingFill);
    return placed;
}

// Flattens curves to polygons and orients each by nesting depth. Only a contour's first point is
// tested, so contours must not cross each other.
QPainterPath SketchDrawing::withWindingHoles(const QPainterPath &region)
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
        // For an O with a dot inside, the depths are 0, 1 and 2: filled, hole, filled. Outlines
        // are made positive and holes negative, so the winding sums are 1, 0 and 1.
        const bool hole = depth % 2 == 1;
        QPolygonF poly = polys[i];
        if ((sketchDrawingSignedArea(poly) > 0) == hole)
            std::reverse(poly.begin(), poly.end());
        result.addPolygon(poly);
        result.closeSubpath();
    }
    return result;
}

// Contours stay separate and are only turned to positive area; two that overlap wind to 2 and stay
// filled. A hole is turned as well, so it fills in; use withWindingHoles where holes must survive.
QPainterPath SketchDrawing::unionOfContours(const QPainterPath &contours)
{
    QPainterPath result;
    result.setFillRule(Qt::WindingFill);
    for (QPolygonF poly : contours.toSubpathPolygons()) {
        if (sketchDrawingSignedArea(poly) < 0)
            std::reverse(poly.begin(), poly.end());
        result.addPolygon(poly);
        result.closeSubpath();
    }
    return result;
}
