#pragma once

#include <QColor>
#include <QPainterPath>

class QPainter;

// Vector artwork of the two fantasy faces' settings sketches, which share
// one layout: a disc with its border, the ring of day numbers with a red
// pin for today, a ticks ring open at the bottom, the large ring with its
// long hand, the value dial above the centre, the week-days dial on the
// right, the hours dial below left and a bell on the left. Never
// instantiated; keeps nothing between calls. Everything is in the sketch's
// 380-point coordinates (y up), drawn one to one. Each drawing takes the
// part colour, the shade colour and whether the part is selected, which
// casts the glow; each restores the painter.
class FantasySketchKit
{
public:
    FantasySketchKit() = delete;

    // Draws nothing unless hovered (`isActive`) or selected.
    static void drawBackground(QPainter &p, const QColor &color, const QColor &shadeColor, bool isActive,
                               bool isSelected);
    static void drawBorder(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    // The today pin stays red whatever the colour; it glows with the numbers.
    static void drawDate(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawTicks(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawWeekDays(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawHours(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    // The large ring and its long hand: the minutes of one face, the
    // seconds of the other.
    static void drawBigRing(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    // The small dial above the centre: seconds on one face, minutes on the
    // other.
    static void drawValueDial(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawAlarms(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);

    // The filled shapes the drawings paint, for checks of the artwork.
    static QPainterPath datePinShape();
    static QPainterPath hoursShape();

    // Hit areas, non-zero winding; a new path each call.
    static QPainterPath getAlarmArea();
    // The round faces' common border band.
    static QPainterPath getBorderArea();
    // The band of the day numbers and, as a second contour, the pin.
    static QPainterPath getDateArea();
    // The ticks band, open at the bottom (clock angles 176-185) where the
    // pin lies when `withGap`, else closed.
    static QPainterPath getTicksArea(bool withGap);
    // The band along the large ring and a tapered bar round its hand.
    static QPainterPath getBigRingArea();
    static QPainterPath getValueDialArea();
    static QPainterPath getWeekDaysArea();
    static QPainterPath getHoursArea();
    static QPainterPath getBackgroundArea();
};
