#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// Glyph of the radio button: a thin ring and, when on, a filled dot. Sized by
// the frame's height, drawn at the frame's origin; colours are read live.
class RadioButtonCell
{
public:
    RadioButtonCell() = delete;

    static QColor color();
    static QColor checkColor();

    // state: 1 on; any other value draws only the ring.
    // The ring and the mark stand out at 3 : 1 from the ground, switched off too.
    static void drawImage(QPainter &p, const QRectF &frame, int state, bool enabled, const QColor &ground);
    static void drawBorderWith(QPainter &p, const QRectF &frame, const QColor &fillColor);
    static void drawCheckWith(QPainter &p, const QRectF &frame, const QColor &fillColor);
};
