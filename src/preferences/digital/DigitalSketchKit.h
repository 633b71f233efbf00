#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// Vector artwork of the digital settings sketch: a rounded face with a bell,
// the date (month, day and a row of week days in bar letters) and the time
// 09:23 with seconds 05 in seven-segment figures. Never instantiated; keeps
// nothing between calls. Unlike the round faces' kits it does no fitting:
// every shape and hit area is in the sketch's own coordinates (y up), the
// face at x 15-365, y 124-257.5, the border area reaching x 11.5-368.5,
// y 120.5-261. Each drawing takes the part colour, the shade colour and
// whether the part is selected, which casts the glow; each restores the
// painter.
class DigitalSketchKit
{
public:
    DigitalSketchKit() = delete;

    // Everything the sketch draws or hits, with no margin.
    static QRectF artworkBounds();

    // Draws nothing unless hovered (`isActive`) or selected.
    static void drawBackground(QPainter &p, const QColor &color, const QColor &shadeColor, bool isActive,
                               bool isSelected);
    static void drawBorder(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawDate(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawTime(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawAlarms(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);

    // The filled shapes the drawings paint, for checks of the artwork.
    static QPainterPath faceShape();
    static QPainterPath dateShape();
    static QPainterPath timeShape();
    static QPainterPath bellShape();

    // Hit areas, non-zero winding; a new path each call.
    static QPainterPath getBorderArea();
    static QPainterPath getTimeArea();
    static QPainterPath getAlarmsArea();
    static QPainterPath getDateArea();
    // The face less the time, the month and day block and the week-day row;
    // the bell's square stays on it and wins only by hit order.
    static QPainterPath getBackgroundArea();
};
