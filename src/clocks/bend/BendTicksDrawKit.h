#pragma once

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QRectF>

#include <array>
#include <vector>

class QPainter;

// Draws the bend face's dial: 48 minute marks as short radial lines or as
// dots, with the five-minute places left free for the minute numbers "05"
// to "60". The artwork lives in a 370 x 370 design canvas (y up, centre
// (185, 185)) fitted into the target frame; widths, dot and font sizes
// scale with it.
class BendTicksDrawKit
{
public:
    BendTicksDrawKit() = delete;

    enum class ResizingBehavior { AspectFit = 0, AspectFill = 1, Stretch = 2, Center = 3 };

    static constexpr QRectF canvas{0, 0, 370, 370};

    // The canvas fitted into `target` by the behaviour (raw value), centred.
    static QRectF fit(int behavior, const QRectF &rect, const QRectF &target);

    static void drawTicksDrawWithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &color);
    static void drawDotsWithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &color);
    static void drawNumbersWithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &color);

    // Geometry in canvas units, y up.
    // Multiples of 6 degrees but not of 30, counter-clockwise from three o'clock.
    static std::vector<int> markAngles();
    static QLineF tickLine(double angle);
    static QPointF dotCentre(double angle);
    static constexpr double tickOuter = 173, tickInner = 159, dotRadius = 166, dotDiameter = 6;
    static constexpr double numberWidth = 23, numberHeight = 14, numberFontSize = 13;

    struct Number
    {
        const char *text;
        QPointF origin; // of its box, bottom-left
    };
    // Clockwise from the top.
    static const std::array<Number, 12> &numbers();
};
