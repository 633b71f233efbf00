#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// Glyph of the round check box: a ring, which opens at its upper right to let
// the check mark out when the box is on. Sized by the frame's height and
// drawn at the frame's origin; colours are read live.
class RoundCheckBoxCell
{
public:
    RoundCheckBoxCell() = delete;

    static QColor color();
    static QColor checkColor();

    // state: 0 off, 1 on, anything else mixed (no glyph).
    // The ring and the mark stand out at 3 : 1 from the ground, switched off too.
    static void drawImage(QPainter &p, const QRectF &frame, int state, bool enabled, const QColor &ground);
    static void drawBorderWith(QPainter &p, const QRectF &frame, const QColor &fillColor);
    // The check in `fillColor` inside the opened ring in `ringColor`.
    static void drawCheckWith(QPainter &p, const QRectF &frame, const QColor &fillColor, const QColor &ringColor);
};
