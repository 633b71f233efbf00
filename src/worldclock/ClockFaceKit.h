#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

// The vector artwork of the small world-clock faces: a dark and a white dial
// with numerals and the city name, a plain dial, the hands mechanism, the
// AM/PM text and the sun and moon indicator glyphs. The kit keeps no state.
//
// Every piece has its own design canvas with y pointing up. The operations
// that take a frame fit their canvas into it (drawing-kit resizing raw values
// 0 fit, 1 fill, 2 stretch, 3 centre; the zero frame or the canvas rectangle
// draws unscaled) and leave the painter as they found it. The others draw in
// the painter's current coordinates, which the caller sets up to map their
// canvas with y up.
class ClockFaceKit
{
public:
    ClockFaceKit() = delete;

    static constexpr QSizeF mechanismCanvas{300, 300};
    static constexpr QSizeF dialCanvas{240, 240};
    static constexpr QSizeF plainFaceCanvas{300, 300};
    static constexpr QSizeF amPmCanvas{240, 240};
    static constexpr QSizeF iconCanvas{200, 200};

    // Hands about (150, 150): angle 0 points to 12 o'clock and positive angles
    // (degrees) turn counter-clockwise, so a running clock passes negative ones.
    static void drawWCMechanismWithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &color,
                                         qreal minuteAngle, qreal hourAngle);
    static void drawDarkInterfaceWithFrame(QPainter &p, const QRectF &frame, const QString &stringVal, int resizing);
    static void drawWhiteInterfaceWithFrame(QPainter &p, const QRectF &frame, const QString &stringVal,
                                            int resizing);

    static void drawWCPlainFace(QPainter &p, const QColor &fillColor, const QColor &ringColor,
                                const QColor &textColor, const QString &text);
    static void drawWCAmPmText(QPainter &p, const QString &text, const QColor &color);

    static void drawWCSun(QPainter &p, const QColor &color);
    static void drawWCSunrise(QPainter &p, const QColor &color);
    // `sunOffset` raises the sun over the horizon; what is below stays hidden.
    static void drawWCSunAtHorizon(QPainter &p, const QColor &color, qreal sunOffset);

    static void drawWCMoonNew(QPainter &p);
    static void drawWCMoonWaxingCrescent(QPainter &p, const QColor &litColor);
    static void drawWCMoonFirstQuarter(QPainter &p, const QColor &litColor);
    static void drawWCMoonWaxingGibbous(QPainter &p, const QColor &litColor);
    static void drawWCMoonFull(QPainter &p, const QColor &litColor);
    static void drawWCMoonWaningGibbous(QPainter &p, const QColor &litColor);
    static void drawWCMoonLastQuarter(QPainter &p, const QColor &litColor);
    static void drawWCMoonWaningCrescent(QPainter &p, const QColor &litColor);

    // The hands as filled outlines in the mechanism canvas (y up).
    static QPainterPath hourHandPath(qreal hourAngle);
    static QPainterPath minuteHandPath(qreal minuteAngle);
};
