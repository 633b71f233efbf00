#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

// Two pieces of fixed artwork, each designed y up in a canvas of its own and
// fitted into a frame by a resizing behaviour (0 fit, 1 fill, 2 stretch,
// 3 centre; a zero frame draws at design size at the origin): the warning
// sign, a rounded upright triangle with an exclamation mark, filled or
// outlined, in 177 x 152; and a block of quote text in 532 x 237. The
// painter's state is left as it was.
class WarningAndQuoteArtwork
{
public:
    WarningAndQuoteArtwork() = delete;

    static constexpr QSizeF warningCanvas{177, 152};
    static constexpr QSizeF quoteCanvas{532, 237};

    // White text in the interface font at 17, each line centred, wrapped at
    // the canvas width (inside a word that is wider), the block centred one
    // unit above the middle of the canvas and cut at its edges. Font size and
    // wrap width scale with the frame; stretch distorts the letters.
    static void drawAQuote(QPainter &p, const QRectF &frame, int resizing, const QString &stringValue);
    // Where the block's lines lie in the canvas (y up): the full width, as
    // tall as the wrapped text, so it runs past both edges of a canvas it
    // overflows. Empty for an empty string.
    static QRectF quoteTextRect(const QString &stringValue);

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
