/*
 * Declares builders that turn a bounding rectangle into the outline of a clock hand, in one family
 * each for hours, minutes and seconds. A caller picks a family and a style number, passes the
 * rectangle the hand should occupy and gets a path back by value. The class has no data members,
 * so there is nothing to set up first. The style number is part of each function's name, so
 * choosing one at run time takes a switch or table on the caller's side, and that has to allow for
 * the gaps in the numbering.
 */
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
    // All builders are static, so an instance would have no use; deleting the constructor turns an
    // attempt to create one into a compile error.
    AnalogHandsKit() = delete;

    // Hour styles run from 0 to 19 without a 12. A table indexed by style needs an empty slot
    // there; in a packed one, style 13 would sit at position 12.
    static QPainterPath hoursHandPath0(const QRectF &r);
    static QPainterPath hoursHandPath1(const QRectF &r);
    static QPainterPath hoursHandPath2(const QRectF &r);
    static QPainterPath hoursHandPath3(const QRectF &r);
    static QPainterPath hoursHandPath4(const QRectF &r);
    static QPainterPath hoursHandPath5(const QRectF &r);
    static QPainterPath hoursHandPath6(const QRectF &r);
    static QPainterPath hoursHandPath7(const QRectF &r);
    static QPainterPath hoursHandPath8(const QRectF &r);
    static QPainterPath hoursHandPath9(const QRectF &r);
    static QPainterPath hoursHandPath10(const QRectF &r);
    static QPainterPath hoursHandPath11(const QRectF &r);
    static QPainterPath hoursHandPath13(const QRectF &r);
    static QPainterPath hoursHandPath14(const QRectF &r);
    static QPainterPath hoursHandPath15(const QRectF &r);
    static QPainterPath hoursHandPath16(const QRectF &r);
    static QPainterPath hoursHandPath17(const QRectF &r);
    static QPainterPath hoursHandPath18(const QRectF &r);
    static QPainterPath hoursHandPath19(const QRectF &r);

    // Minute styles carry the same numbers as the hour styles, so a number valid for one family is
    // valid for the other.
    static QPainterPath minutesHandPath0(const QRectF &r);
    static QPainterPath minutesHandPath1(const QRectF &r);
    static QPainterPath minutesHandPath2(const QRectF &r);
    static QPainterPath minutesHandPath3(const QRectF &r);
    static QPainterPath minutesHandPath4(const QRectF &r);
    static QPainterPath minutesHandPath5(const QRectF &r);
    static QPainterPath minutesHandPath6(const QRectF &r);
    static QPainterPath minutesHandPath7(const QRectF &r);
    static QPainterPath minutesHandPath8(const QRectF &r);
    static QPainterPath minutesHandPath9(const QRectF &r);
    static QPainterPath minutesHandPath10(const QRectF &r);
    static QPainterPath minutesHandPath11(const QRectF &r);
    static QPainterPath minutesHandPath13(const QRectF &r);
    static QPainterPath minutesHandPath14(const QRectF &r);
    static QPainterPath minutesHandPath15(const QRectF &r);
    static QPainterPath minutesHandPath16(const QRectF &r);
    static QPainterPath minutesHandPath17(const QRectF &r);
    static QPainterPath minutesHandPath18(const QRectF &r);
    static QPainterPath minutesHandPath19(const QRectF &r);

    // Second styles leave out 4, 6, 10 and 12. Styles 4, 6 and 10 thus have hour and minute
    // outlines but no seconds outline, which a lookup by number must expect.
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
    static QPainterPath secondsHandPath15(const QRectF &r);
    static QPainterPath secondsHandPath16(const QRectF &r);
    static QPainterPath secondsHandPath17(const QRectF &r);
    static QPainterPath secondsHandPath18(const QRectF &r);
    static QPainterPath secondsHandPath19(const QRectF &r);
};
