#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

// Vector artwork of the hybrid settings sketch on a 381 x 381 canvas (y up,
// centre (190.5, 190.5)): a round border, a tilted bell over a sample
// next-alarm line, a capsule with the time 09:23, seconds 05 and a row of
// week days over a marker, three circles with a month, a year and a day, and
// the face's disc behind them. Never instantiated; keeps nothing between
// calls; draws at fixed canvas places without fitting. Each drawing takes
// the part colour, the shade colour and whether the part is selected, which
// casts the glow; each restores the painter. The week-day marker is red in
// every colour.
class HybridSketchKit
{
public:
    HybridSketchKit() = delete;

    static constexpr qreal canvasSide = 381;
    static constexpr QPointF centre{190.5, 190.5};
    // The face's disc and the border drawn round it.
    static constexpr qreal faceRadius = 182;
    // The border's hit ring straddles the drawn outline.
    static constexpr qreal borderInner = 177.5;
    static constexpr qreal borderOuter = 186.5;
    // The date circles, as drawn: 46 units scaled by 1.2.
    static constexpr qreal dateRadius = 27.6;
    static constexpr QPointF monthCentre{101.2, 77.6};
    static constexpr QPointF yearCentre{279.4, 77.6};
    static constexpr QPointF dayCentre{190.4, 46.4};

    // Draws nothing unless hovered (`isActive`) or selected.
    static void drawBackground(QPainter &p, const QColor &color, const QColor &shadeColor, bool isActive,
                               bool isSelected);
    static void drawBorder(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawAlarm(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawTime(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);
    static void drawDate(QPainter &p, const QColor &color, const QColor &shadeColor, bool isSelected);

    // The filled shapes the drawings paint, for checks of the artwork.
    static QPainterPath faceShape();
    static QPainterPath bellShape();
    static QPainterPath alarmTextShape();
    // The capsule's outline, the time, the seconds and the week days.
    static QPainterPath timeShape();
    static QPainterPath markerShape();
    static QPainterPath dateShape();

    // Hit areas, non-zero winding; a new path each call. The date circles
    // and the background disc are those drawn, so what is seen is what is
    // clicked.
    static QPainterPath getBorderArea();
    // The bell's box and the text line's box.
    static QPainterPath getAlarmArea();
    // The capsule moved one unit right.
    static QPainterPath getTimeArea();
    static QPainterPath getDateArea();
    static QPainterPath getBackgroundArea();
};
