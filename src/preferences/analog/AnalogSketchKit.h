#pragma once

#include <QColor>
#include <QPainterPath>

class QPainter;

// Vector artwork of the analog settings sketch. Never instantiated; keeps
// nothing between calls. The part drawings (all but the alarm bell) are laid
// out on a 300 x 300 design canvas and the caller maps that canvas (y up) onto
// the painter; the alarm bell and every hit area are in the 380 x 380 sketch
// coordinates (y up), which the artwork canvas fills at a scale of 380 / 300.
// Each call takes the part colour, the shadow colour and whether the part is
// selected, which casts the shadow. All calls restore the painter, except that
// drawAlarms without a shadow leaves its colour as the painter's brush.
class AnalogSketchKit
{
public:
    AnalogSketchKit() = delete;

    static constexpr qreal artworkCanvas = 300;
    static constexpr qreal sketchCanvas = 380;

    static void drawBackground(QPainter &p, const QColor &color, const QColor &shadeColor, bool isActive,
                               bool isSelected);
    static void drawBorder(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawTicks(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawDate(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawNumbers(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawHours(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawMinutes(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawSeconds(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawAlarms(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);

    // Hit areas in sketch coordinates, non-zero winding; a new path each call.
    static QPainterPath getBorderArea();
    static QPainterPath getTicksArea();
    static QPainterPath getDataArea();
    static QPainterPath getNumbersArea();
    static QPainterPath getHoursArea();
    static QPainterPath getMinutesArea();
    static QPainterPath getSecondsArea();
    static QPainterPath getAlarmArea();
    static QPainterPath getBackgroundArea();
};
