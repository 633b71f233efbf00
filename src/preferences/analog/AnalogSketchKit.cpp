/*
 * Draws the parts of the analog clock sketch and supplies the matching click areas. The draw
 * functions build a path and fill it in the part's colour, passing on the shadow and the selected
 * flag; the area functions return coarser outlines around the same shapes. Drawings use the
 * 300-unit canvas except the bell, while areas use the 380-unit sketch, so a drawn part that moves
 * by 3 units needs its area moved by 3.8. Both use y upwards, and the background area is cut from
 * the areas of other parts.
 */
#include "preferences/analog/AnalogSketchKit.h"

#include "preferences/sketch/SketchDrawing.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

namespace {

// About 1.267. The sketch's paint function scales the painter by the same ratio before it calls
// the part drawings.
constexpr qreal analogArtworkToSketch = AnalogSketchKit::sketchCanvas / AnalogSketchKit::artworkCanvas;

// A shape of the 300-unit artwork, whose glow stays in sketch points.
void fillAnalogArtwork(QPainter &p, const QPainterPath &shape, const QColor &color, const SketchDrawing::Glow &glow,
                       bool isSelected)
{
    SketchDrawing::fillWithGlow(p, shape, color, glow, isSelected, analogArtworkToSketch);
}

// Sample text of the artwork filling the box between its edges.
QPainterPath analogText(const char *text, qreal left, qreal right, qreal bottom, qreal top)
{
    // The edges come in the order left, right, bottom, top, with top the larger number because y
    // points up.
    QPainterPath glyphs =
        SketchDrawing::textInBox(QString::fromLatin1(text), SketchDrawing::boxFromEdges(left, right, bottom, top));
    // The face's hairlines are thinner than a pixel at the sketch's size: an
    // outline of their own colour lets their cores reach it.
    glyphs.addPath(SketchDrawing::stroked(glyphs, 0.7));
    return glyphs;
}

// The hour hand's artwork: a bar with a rounded tip toward seven o'clock,
// a thin neck to the centre dot.
QPainterPath hourHandShape()
{
    // This is also the centre of the dial circle: 7.5 + 284.7 / 2 = 149.85 and 7.8 + 284.7 / 2 =
    // 150.15.
    const QPointF centre(149.85, 150.15);
    const QPointF tip(106.8, 75.95);
    const QPointF along = tip - centre;
    const qreal length = std::hypot(along.x(), along.y());
    // The offset (-43.05, -74.2) gives about -120 degrees, which with y up is the seven o'clock
    // direction.
    const qreal angle = std::atan2(along.y(), along.x()) * 180 / M_PI;
    QPainterPath local;
    // The neck runs to 17 and the bar starts at 15.8, so they overlap; the winding rule keeps the
    // overlap filled, where odd-even would punch it out.
    local.setFillRule(Qt::WindingFill);
    local.addRect(QRectF(2, -0.65, 15, 1.3));
    // The bar ends 2.65, its corner radius, beyond the length, so the centre of the rounded end
    // lands on the tip point.
    local.addRoundedRect(QRectF(15.8, -2.65, length - 15.8 + 2.65, 5.3), 2.65, 2.65);
    QTransform place;
    // QTransform applies the last call first: the hand, laid out along the x axis from the origin,
    // is rotated there and then moved to the centre.
    place.translate(centre.x(), centre.y());
    place.rotate(angle);
    QPainterPath path = place.map(local);
    path.setFillRule(Qt::WindingFill);
    return path;
}

} // namespace

void AnalogSketchKit::drawBackground(QPainter &p, const QColor &color, const QColor &shadeColor, bool isActive,
                                     bool isSelected)
{
    // The dial is filled only while hovered or selected; otherwise nothing is painted and just the
    // border shows the circle.
    if (!isActive && !isSelected)
        return;
    fillAnalogArtwork(p, SketchDrawing::ellipse(7.5, 7.8, 284.7, 284.7), color, SketchDrawing::wideGlow(shadeColor),
                      isSelected);
}

void AnalogSketchKit::drawBorder(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    // The same ellipse as the background, so the rim runs along the edge of the dial fill.
    const QPainterPath rim = SketchDrawing::stroked(SketchDrawing::ellipse(7.5, 7.8, 284.7, 284.7), 1);
    fillAnalogArtwork(p, rim, color, SketchDrawing::partGlow(shadeColor), isSelected);
}

void AnalogSketchKit::drawTicks(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    // The short dashes across the wide stroke are the tick marks.
    const QPainterPath marks = SketchDrawing::stroked(SketchDrawing::ellipse(18.37, 19.2, 263, 264), 10, {1, 4});
    fillAnalogArtwork(p, marks, color, SketchDrawing::wideGlow(shadeColor), isSelected);
}

void AnalogSketchKit::drawDate(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    const SketchDrawing::Glow shadow = SketchDrawing::partGlow(shadeColor);
    fillAnalogArtwork(p, analogText("Mon 15", 205, 248.2, 145.2, 155.3), color, shadow, isSelected);
    fillAnalogArtwork(p, analogText("2016", 144.2, 164.5, 117.8, 124.8), color, shadow, isSelected);
    fillAnalogArtwork(p, analogText("Sep", 142, 164.6, 97.3, 109.8), color, shadow, isSelected);
}

void AnalogSketchKit::drawNumbers(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    // Only 1, 2, 4, 5 and 6: the date holds three o'clock, the bell the left half.
    QPainterPath numerals;
    // The numerals are collected into one path, so they are filled, and cast their shadow, in a
    // single call.
    numerals.setFillRule(Qt::WindingFill);
    numerals.addPath(analogText("1", 202.4, 206.1, 241.5, 251.1));
    numerals.addPath(analogText("2", 243.1, 249.4, 201, 210.9));
    numerals.addPath(analogText("4", 242.2, 249.4, 92.3, 101.9));
    numerals.addPath(analogText("5", 202.5, 209.1, 50, 59.9));
    numerals.addPath(analogText("6", 146.1, 153.1, 34.3, 44.4));
    fillAnalogArtwork(p, numerals, color, SketchDrawing::partGlow(shadeColor), isSelected);
}

void AnalogSketchKit::drawHours(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    const SketchDrawing::Glow shadow = SketchDrawing::partGlow(shadeColor);
    // The dot shares the hand's centre and has a radius of 2.75; the neck starts 2 from the
    // centre, so no gap shows between them.
    fillAnalogArtwork(p, SketchDrawing::ellipse(147.1, 147.4, 5.5, 5.5), color, shadow, isSelected);
    fillAnalogArtwork(p, hourHandShape(), color, shadow, isSelected);
}

void AnalogSketchKit::drawMinutes(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    const SketchDrawing::Glow shadow = SketchDrawing::partGlow(shadeColor);
    QPainterPath hand;
    // The hand points to twelve, from 160.62 up to 269.37. The neck below reaches 160.9 and starts
    // at 152.5, inside the dot's top at 152.75, so the three separate fills join up.
    hand.addRoundedRect(QRectF(147.44, 160.62, 5.1, 108.75), 2.55, 2.55);
    QPainterPath neck;
    neck.addRect(QRectF(149.3, 152.5, 1.45, 8.4));
    fillAnalogArtwork(p, hand, color, shadow, isSelected);
    fillAnalogArtwork(p, neck, color, shadow, isSelected);
    fillAnalogArtwork(p, SketchDrawing::ellipse(147.2, 147.25, 5.5, 5.5), color, shadow, isSelected);
}

void AnalogSketchKit::drawSeconds(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    const SketchDrawing::Glow shadow = SketchDrawing::partGlow(shadeColor);
    QPainterPath lines;
    // The small circle is only stroked and so stays an open ring, with the two lines meeting it on
    // either side.
    lines.addEllipse(QRectF(148, 147.8, 4.2, 4.2));
    // The long line rises 34.86 over 130.4, about 15 degrees above nine o'clock; the short one
    // continues the direction past the centre to the round counterweight.
    lines.moveTo(18, 185.29);
    lines.lineTo(148.4, 150.43);
    lines.moveTo(151.95, 149.42);
    lines.lineTo(162.29, 146.66);
    fillAnalogArtwork(p, SketchDrawing::stroked(lines, 1.5), color, shadow, isSelected);
    fillAnalogArtwork(p, SketchDrawing::ellipse(160.09, 143.7, 5.5, 5.5), color, shadow, isSelected);
}

void AnalogSketchKit::drawAlarms(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    // Unlike the other parts, the bell leaves its colour as the painter's
    // brush when it casts no shadow.
    const QPainterPath bell = SketchDrawing::bell(QRectF(75.1, 180.3, 14.5, 14.5));
    if (!isSelected) {
        p.setBrush(color);
        p.fillPath(bell, p.brush());
        return;
    }
    // The scale argument is left out here because the bell is already laid out in sketch units.
    SketchDrawing::fillWithGlow(p, bell, color, SketchDrawing::partGlow(shadeColor), true);
}

QPainterPath AnalogSketchKit::getBorderArea()
{
    return SketchDrawing::roundBorderArea();
}

QPainterPath AnalogSketchKit::getTicksArea()
{
    // The tick stroke covers radii of about 126.5 to 136.5 on the artwork, or 160 to 173 in the
    // sketch; the ring adds a little on both sides.
    return SketchDrawing::ring(QPointF(190, 191), 159.5, 173.5);
}

QPainterPath AnalogSketchKit::getDataArea()
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // The first box holds the year and the month below the centre, the second the weekday and day
    // at three o'clock.
    path.addRect(SketchDrawing::boxFromEdges(168, 220, 117, 163));
    path.addRect(SketchDrawing::boxFromEdges(249, 321, 170, 200));
    return path;
}

QPainterPath AnalogSketchKit::getNumbersArea()
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // One circle for each drawn numeral, in the order 1, 2, 4, 5, 6. The "1" is centred near (204,
    // 246) on the artwork, which is about (259, 312) here.
    for (const QPointF centre : {QPointF(260, 312), QPointF(313, 261), QPointF(313, 122), QPointF(260, 69),
                                 QPointF(190, 49)})
        path.addPath(SketchDrawing::circle(centre, 14));
    return path;
}

QPainterPath AnalogSketchKit::getHoursArea()
{
    return SketchDrawing::polygon({{190.5, 190.5}, {177, 183}, {121, 90}, {135, 82}, {190, 174}});
}

QPainterPath AnalogSketchKit::getMinutesArea()
{
    return SketchDrawing::polygon(
        {{190.5, 346.5}, {183.5, 341.5}, {183.5, 203.5}, {190.5, 190.5}, {196.5, 203.5}, {196.5, 341.5}});
}

QPainterPath AnalogSketchKit::getSecondsArea()
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // The strip is about 7.5 units wide around a line drawn about 1.9 wide, which makes the thin
    // hand easier to hit.
    path.addPath(SketchDrawing::polygon({{23.65, 237.09}, {187.95, 193.17}, {186.02, 185.92}, {21.71, 229.84}}));
    path.addPath(SketchDrawing::polygon({{192.43, 191.89}, {205.45, 188.41}, {203.52, 181.17}, {190.49, 184.65}}));
    path.addPath(SketchDrawing::circle(QPointF(205.18, 184.53), 7.2));
    path.addPath(SketchDrawing::circle(QPointF(205.18, 184.53), 0.28));
    // The centre cap.
    path.addPath(SketchDrawing::polygon({{183, 182}, {196, 182}, {196, 189}, {183, 189}}));
    path.addPath(SketchDrawing::polygon({{183, 189}, {196, 189}, {196, 196}, {183, 196}}));
    // The strips, circles and cap overlap, so they are merged into one outline before being
    // returned.
    return SketchDrawing::unionOfContours(path);
}

QPainterPath AnalogSketchKit::getAlarmArea()
{
    return SketchDrawing::ellipse(70, 174, 26, 26);
}

QPainterPath AnalogSketchKit::getBackgroundArea()
{
    // The dial inside the ticks, less the other parts with a little room
    // around them; the alarm bell stays on it and wins by hit order.
    QPainterPath removed;
    removed.addPath(SketchDrawing::polygon({{176, 183.57}, {128, 100}, {129, 90}, {140, 90}, {177, 154}, {174, 118},
                                            {221, 118}, {221, 162}, {182, 162}, {191, 180}, {208, 175}, {213, 190},
                                            {196, 195}, {196, 337}, {189, 345}, {182, 337}, {182, 200}}));
    removed.addPath(getHoursArea());
    removed.addPath(getMinutesArea());
    removed.addPath(getSecondsArea());
    removed.addPath(getDataArea());
    // These circles are wider than the numerals' click circles, 15.5 against 14, but their centres
    // differ by up to 3 units. Narrow slivers can belong to both areas; the numbers then win
    // because they are tested before the background.
    for (const QPointF centre : {QPointF(258.5, 311.5), QPointF(310.5, 259.5), QPointF(311.5, 121.5),
                                 QPointF(259.5, 67.5), QPointF(189.5, 49.5)})
        removed.addPath(SketchDrawing::circle(centre, 15.5));
    removed.addRect(SketchDrawing::boxFromEdges(251, 318, 186, 218));
    // The centre lies 2.24 units from that of the tick ring, so the dial reaches at most 158.24
    // from the ring's centre and stays inside its inner radius of 159.5.
    const QPainterPath dial = SketchDrawing::circle(QPointF(189, 189), 156);
    return SketchDrawing::withWindingHoles(dial.subtracted(SketchDrawing::unionOfContours(removed)));
}
