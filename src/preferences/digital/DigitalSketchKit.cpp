#include "preferences/digital/DigitalSketchKit.h"

#include "preferences/sketch/SketchDrawing.h"

#include <QPainter>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// The date is written in letters of straight bars, each letter a cell of
// 8.4 x 14 with bars 1.5 thick.
constexpr qreal digitalLetterWidth = 8.4;
constexpr qreal digitalLetterHeight = 14;
constexpr qreal digitalLetterBar = 1.5;
constexpr qreal digitalLetterGap = 2.45;
constexpr qreal digitalLetterAdvance = digitalLetterWidth + digitalLetterGap;
// The seven three-letter week days spread over x 49-331.3.
constexpr qreal digitalWeekDayWidth = 3 * digitalLetterWidth + 2 * digitalLetterGap;
constexpr qreal digitalWeekDayAdvance = digitalWeekDayWidth + (331.3 - 49 - 7 * digitalWeekDayWidth) / 6;

// One bar of a letter in its cell (y up). Across: from x a to x b, standing
// on y c. Upright: its left edge at x a, from y b to y c. Slanted: along the
// line from (a, b) to (c, d), cut vertically at both ends so that it butts
// against the upright bars.
struct DigitalLetterBar
{
    enum Kind { across, upright, slanted } kind;
    qreal a, b, c, d = 0;
};

std::vector<DigitalLetterBar> digitalLetterBars(char letter)
{
    constexpr qreal w = digitalLetterWidth;
    constexpr qreal h = digitalLetterHeight;
    constexpr qreal t = digitalLetterBar;
    constexpr qreal right = w - t;
    constexpr qreal top = h - t;
    constexpr qreal middle = (h - t) / 2;
    using B = DigitalLetterBar;
    const B left{B::upright, 0, 0, h};
    const B rightSide{B::upright, right, 0, h};
    const B roof{B::across, 0, w, top};
    const B floor{B::across, 0, w, 0};
    switch (letter) {
    case 'A':
        return {left, rightSide, roof, {B::across, 0, w, middle}};
    case 'B':
        // The upper bowl a little narrower than the lower one.
        return {left, {B::across, 0, w - 0.8, top}, {B::upright, right - 0.8, middle, h}, {B::across, 0, w, middle},
                {B::upright, right, 0, middle + t}, floor};
    case 'D':
        return {left,
                {B::across, 0, w - 2, top},
                {B::across, 0, w - 2, 0},
                {B::upright, right, 2.5, h - 2.5},
                {B::slanted, w - 2.4, h - 1.1, w - 0.75, h - 2.75},
                {B::slanted, w - 2.4, 1.1, w - 0.75, 2.75}};
    case 'E':
        return {left, roof, {B::across, 0, w - 1.5, middle}, floor};
    case 'F':
        return {left, roof, {B::across, 0, w - 1.5, middle}};
    case 'H':
        return {left, rightSide, {B::across, 0, w, middle}};
    case 'I':
        return {{B::upright, (w - t) / 2, 0, h}, {B::across, w / 2 - 2.5, w / 2 + 2.5, top},
                {B::across, w / 2 - 2.5, w / 2 + 2.5, 0}};
    case 'M':
        return {left, rightSide, {B::slanted, t, h - 2.5, w / 2, 6}, {B::slanted, w / 2, 6, right, h - 2.5}};
    case 'N':
        return {left, rightSide, {B::slanted, t, h - 2.5, right, 2.5}};
    case 'O':
        return {left, rightSide, roof, floor};
    case 'R':
        return {left, roof, {B::upright, right, middle, h}, {B::across, 0, w, middle},
                {B::slanted, w / 2 - 0.5, middle, w - 0.75, 1.4}};
    case 'S':
        return {roof, {B::upright, 0, middle, h}, {B::across, 0, w, middle}, {B::upright, right, 0, middle + t}, floor};
    case 'T':
        return {roof, {B::upright, (w - t) / 2, 0, h}};
    case 'U':
        return {left, rightSide, floor};
    case 'W':
        return {left, rightSide, {B::slanted, t, 2.5, w / 2, 8}, {B::slanted, w / 2, 8, right, 2.5}};
    case '2':
        return {roof, {B::upright, right, middle, h}, {B::across, 0, w, middle}, {B::upright, 0, 0, middle + t}, floor};
    default:
        return {};
    }
}

void addDigitalLetterBar(QPainterPath &path, const DigitalLetterBar &bar, QPointF origin)
{
    const qreal x = origin.x();
    const qreal y = origin.y();
    switch (bar.kind) {
    case DigitalLetterBar::across:
        path.addRect(QRectF(x + bar.a, y + bar.c, bar.b - bar.a, digitalLetterBar));
        break;
    case DigitalLetterBar::upright:
        path.addRect(QRectF(x + bar.a, y + bar.b, digitalLetterBar, bar.c - bar.b));
        break;
    case DigitalLetterBar::slanted: {
        // Cut vertically, the bar is taller than thick by the slope.
        const qreal dx = bar.c - bar.a;
        const qreal half = digitalLetterBar * std::hypot(dx, bar.d - bar.b) / std::abs(dx) / 2;
        path.addPath(SketchDrawing::polygon({{x + bar.a, y + bar.b - half},
                                             {x + bar.c, y + bar.d - half},
                                             {x + bar.c, y + bar.d + half},
                                             {x + bar.a, y + bar.b + half}}));
        break;
    }
    }
}

// Letters from the lower-left corner at `origin`; a blank starts the next
// week day.
void addDigitalLetters(QPainterPath &path, const char *text, QPointF origin)
{
    QPointF at = origin;
    QPointF word = origin;
    for (const char *c = text; *c; ++c) {
        if (*c == ' ') {
            word.rx() += digitalWeekDayAdvance;
            at = word;
            continue;
        }
        for (const DigitalLetterBar &bar : digitalLetterBars(*c))
            addDigitalLetterBar(path, bar, at);
        at.rx() += digitalLetterAdvance;
    }
}

// A seven-segment figure filling `box` (y up); segments a-g as usual
// (a on top, then clockwise, g in the middle), each a hexagon `thick` wide
// whose pointed ends stop `gap` short of the corners.
void addDigitalFigure(QPainterPath &path, const QRectF &box, const char *segments, qreal thick, qreal gap)
{
    const qreal half = thick / 2;
    const qreal left = box.left() + half;
    const qreal right = box.right() - half;
    const qreal bottom = box.top() + half; // QRectF's top is the lowest y
    const qreal top = box.bottom() - half;
    const qreal middle = box.center().y();
    auto across = [&](qreal y) {
        const qreal x0 = left + gap;
        const qreal x1 = right - gap;
        path.addPath(SketchDrawing::polygon({{x0, y},
                                             {x0 + half, y - half},
                                             {x1 - half, y - half},
                                             {x1, y},
                                             {x1 - half, y + half},
                                             {x0 + half, y + half}}));
    };
    auto upright = [&](qreal x, qreal y0, qreal y1) {
        y0 += gap;
        y1 -= gap;
        path.addPath(SketchDrawing::polygon({{x, y0},
                                             {x + half, y0 + half},
                                             {x + half, y1 - half},
                                             {x, y1},
                                             {x - half, y1 - half},
                                             {x - half, y0 + half}}));
    };
    // Each segment lies across at a height, or stands upright at an x
    // between two heights.
    struct Segment
    {
        char name;
        bool lying;
        qreal at, from = 0, to = 0;
    };
    const Segment table[] = {
        {'a', true, top},
        {'b', false, right, middle, top},
        {'c', false, right, bottom, middle},
        {'d', true, bottom},
        {'e', false, left, bottom, middle},
        {'f', false, left, middle, top},
        {'g', true, middle},
    };
    for (const char *s = segments; *s; ++s) {
        for (const Segment &segment : table) {
            if (segment.name != *s)
                continue;
            if (segment.lying)
                across(segment.at);
            else
                upright(segment.at, segment.from, segment.to);
        }
    }
}

QPainterPath digitalSketchRoundedBox(qreal left, qreal right, qreal bottom, qreal top, qreal radius)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(SketchDrawing::boxFromEdges(left, right, bottom, top), radius, radius);
    return path;
}
} // namespace

QRectF DigitalSketchKit::artworkBounds()
{
    return SketchDrawing::boxFromEdges(11.5, 368.5, 120.5, 261);
}

QPainterPath DigitalSketchKit::faceShape()
{
    return digitalSketchRoundedBox(15, 365, 124, 257.5, 20);
}

QPainterPath DigitalSketchKit::dateShape()
{
    QPainterPath letters;
    addDigitalLetters(letters, "FEB", {63, 214.4});
    addDigitalLetters(letters, "2", {72.9, 191.7});
    addDigitalLetters(letters, "MON TUE WED THU FRI SAT SUN", {49, 152});
    // Crossing bars add up instead of cancelling.
    return SketchDrawing::unionOfContours(letters);
}

QPainterPath DigitalSketchKit::timeShape()
{
    QPainterPath figures;
    // 09:23 with the colon between two wider gaps, then the seconds 05.
    struct Figure
    {
        qreal left;
        const char *segments;
    };
    for (const Figure &f : {Figure{109, "abcdef"}, Figure{144, "abcdfg"}, Figure{199, "abdeg"}, Figure{234, "abcdg"}})
        addDigitalFigure(figures, QRectF(f.left, 190, 28, 47.5), f.segments, 5, 0.6);
    for (const Figure &f : {Figure{276.7, "abcdef"}, Figure{294.9, "acdfg"}})
        addDigitalFigure(figures, QRectF(f.left, 190, 14, 23.5), f.segments, 2.5, 0.3);
    figures.addRect(QRectF(183, 190.4, 5, 5));
    figures.addRect(QRectF(183, 224.5, 5, 5));
    return SketchDrawing::unionOfContours(figures);
}

QPainterPath DigitalSketchKit::bellShape()
{
    return SketchDrawing::bell(SketchDrawing::boxFromEdges(26.2, 39.5, 184.4, 197.7));
}

void DigitalSketchKit::drawBackground(QPainter &p, const QColor &color, const QColor &shadeColor, bool isActive,
                                      bool isSelected)
{
    SketchDrawing::fillBackground(p, faceShape(), color, shadeColor, isActive, isSelected);
}

void DigitalSketchKit::drawBorder(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    SketchDrawing::fillPart(p, SketchDrawing::stroked(faceShape(), 1), color, shadeColor, isSelected);
}

void DigitalSketchKit::drawDate(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    SketchDrawing::fillPart(p, dateShape(), color, shadeColor, isSelected);
}

void DigitalSketchKit::drawTime(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    SketchDrawing::fillPart(p, timeShape(), color, shadeColor, isSelected);
}

void DigitalSketchKit::drawAlarms(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected)
{
    SketchDrawing::fillPart(p, bellShape(), color, shadeColor, isSelected);
}

QPainterPath DigitalSketchKit::getBorderArea()
{
    // A ring 7 wide straddling the face's outline: the inner box runs the
    // other way, so that non-zero winding leaves it out.
    QPainterPath ring = digitalSketchRoundedBox(11.5, 368.5, 120.5, 261, 23.5);
    ring.addPath(digitalSketchRoundedBox(18.5, 361.5, 127.5, 254, 16.5).toReversed());
    return ring;
}

QPainterPath DigitalSketchKit::getTimeArea()
{
    // The large figures' box and, lower, the seconds' box beside it.
    return SketchDrawing::polygon({{106, 240}, {106, 188}, {311, 188}, {311, 215}, {266, 215}, {266, 240}});
}

QPainterPath DigitalSketchKit::getAlarmsArea()
{
    return SketchDrawing::boxes({QRectF(22, 180, 24, 24)});
}

QPainterPath DigitalSketchKit::getDateArea()
{
    return SketchDrawing::boxes({SketchDrawing::boxFromEdges(60, 95.5, 209.5, 230.5),
                                 SketchDrawing::boxFromEdges(68, 85.5, 187.5, 209.5),
                                 SketchDrawing::boxFromEdges(46, 334.5, 148.5, 169.5)});
}

QPainterPath DigitalSketchKit::getBackgroundArea()
{
    QPainterPath holes;
    holes.addPath(getTimeArea());
    // The month and the day under it, as one outline.
    holes.addPath(SketchDrawing::polygon({{60, 209.5},
                                          {68, 209.5},
                                          {68, 187.5},
                                          {85.5, 187.5},
                                          {85.5, 209.5},
                                          {95.5, 209.5},
                                          {95.5, 230.5},
                                          {60, 230.5}}));
    holes.addRect(SketchDrawing::boxFromEdges(46, 334.5, 148.5, 169.5));
    return SketchDrawing::withWindingHoles(faceShape().subtracted(SketchDrawing::unionOfContours(holes)));
}
