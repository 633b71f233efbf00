#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

// Vector artwork of the bend settings sketch: the round border, a dial of
// 48 minute marks with the twelve minute numbers "60" to "55", a sample
// date, the bent hours-and-minutes curve, the seconds curve with its ring,
// the bell and the background disc. Never instantiated; keeps nothing
// between calls. It draws at the fixed coordinates of its 370 x 370 canvas
// (y up, centre (185, 185)) without fitting. Each drawing takes the part
// colour, the shade colour and whether the part is selected, which casts
// the glow: in the shade colour round the bell and the background, in the
// part's own colour round the others. Each restores the painter.
class BendSketchKit
{
public:
    BendSketchKit() = delete;

    static constexpr qreal canvas = 370;

    // Draws nothing unless hovered (`isActive`) or selected.
    static void drawBackground(QPainter &p, const QColor &color, const QColor &shadeColor, bool isActive,
                               bool isSelected);
    static void drawBorder(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    // The marks glow; the numbers, in the same colour, do not.
    static void drawTicks(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawDate(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawHoursAndMinutes(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawSeconds(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawAlarms(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);

    // The two curves, their ends and control points as drawn.
    static QPainterPath hoursAndMinutesCurve();
    static QPainterPath secondsCurve();
    // The filled shapes the drawings paint, for checks of the artwork.
    static QPainterPath tickMarksShape();
    static QPainterPath numbersShape();
    static QPainterPath bellShape();

    // Hit areas, non-zero winding; a new path each call.
    static QPainterPath getBorderArea();
    static QPainterPath getTicksArea();
    static QPainterPath getDateArea();
    static QPainterPath getHoursAndMinutesArea();
    static QPainterPath getSecondsArea();
    // Plain circles the sketch hits before and after every other part.
    static QPainterPath getAlarmsArea();
    static QPainterPath getBackgroundArea();
};
