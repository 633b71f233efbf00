#pragma once

#include <QPainterPath>
#include <QRectF>

// Library of hand outlines. Each builder draws its shape inside the given
// rectangle from fixed fractions of it; y grows upwards (fy 1 is the tip end),
// so callers draw the result in a y-up coordinate system. Paths fill with the
// non-zero rule so windows and pivot holes stay empty.
class AnalogHandsKit
{
public:
    AnalogHandsKit() = delete;

    static QPainterPath hoursHandPath3(const QRectF &r);
    static QPainterPath hoursHandPath4(const QRectF &r);
    static QPainterPath hoursHandPath6(const QRectF &r);
    static QPainterPath hoursHandPath7(const QRectF &r);
    static QPainterPath hoursHandPath8(const QRectF &r);
    static QPainterPath hoursHandPath11(const QRectF &r);
    static QPainterPath hoursHandPath13(const QRectF &r);
    static QPainterPath hoursHandPath16(const QRectF &r);
    static QPainterPath hoursHandPath17(const QRectF &r);

    static QPainterPath minutesHandPath3(const QRectF &r);
    static QPainterPath minutesHandPath4(const QRectF &r);
    static QPainterPath minutesHandPath6(const QRectF &r);
    static QPainterPath minutesHandPath7(const QRectF &r);
    static QPainterPath minutesHandPath8(const QRectF &r);
    static QPainterPath minutesHandPath11(const QRectF &r);
    static QPainterPath minutesHandPath13(const QRectF &r);
    static QPainterPath minutesHandPath17(const QRectF &r);

    static QPainterPath secondsHandPath0(const QRectF &r);
    static QPainterPath secondsHandPath1(const QRectF &r);
    static QPainterPath secondsHandPath2(const QRectF &r);
    static QPainterPath secondsHandPath3(const QRectF &r);
    static QPainterPath secondsHandPath5(const QRectF &r);
    static QPainterPath secondsHandPath7(const QRectF &r);
    static QPainterPath secondsHandPath8(const QRectF &r);
    static QPainterPath secondsHandPath9(const QRectF &r);
    static QPainterPath secondsHandPath11(const QRectF &r);
    static QPainterPath secondsHandPath13(const QRectF &r);
    static QPainterPath secondsHandPath14(const QRectF &r);
    static QPainterPath secondsHandPath17(const QRectF &r);
    static QPainterPath secondsHandPath18(const QRectF &r);
    static QPainterPath secondsHandPath19(const QRectF &r);
};
