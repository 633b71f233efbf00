#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

class QPainter;

// The warning-sign artwork: a rounded upright triangle with an exclamation
// mark, filled or outlined, designed y up in a 177 x 152 canvas and fitted
// into a frame by a resizing behaviour (0 fit, 1 fill, 2 stretch, 3 centre;
// a zero frame draws at design size at the origin). The painter's state is
// left as it was.
class WarningAndQuoteArtwork
{
public:
    WarningAndQuoteArtwork() = delete;

    static constexpr QSizeF warningCanvas{177, 152};

    // Triangle filled and stroked (1.5) in the background colour, mark in the
    // sign colour: covers whatever lies below the triangle.
    static void drawWarningFilled(QPainter &p, const QRectF &frame, int resizing, const QColor &backgroundColor,
                                  const QColor &signColor);
    // Triangle stroked only (8 wide), so its inside shows what lies below.
    static void drawWarning(QPainter &p, const QRectF &frame, int resizing, const QColor &backgroundColor,
                            const QColor &signColor);

    // The outlines in canvas coordinates (y up); the mark is bar plus dot.
    static QPainterPath triangle(bool filled);
    static QPainterPath exclamationMark(bool filled);
};
