#pragma once

#include "ui/DrawingKitFit.h"

#include <QColor>
#include <QRectF>

class QPainter;

// The status menu's nine glyphs, each one filled path in a 50 x 50 y-up
// design canvas fitted into the frame (a zero frame or the canvas rectangle
// draws it at natural size at the origin). Holes are contours running against
// their outline, so the non-zero fill leaves them unpainted. No shadow, no
// stroke; the painter is left as it was given. Drawn so small that a stroke
// would be thinner than two device pixels (the 16 px menu at 1x), a glyph is
// widened round its outline until its strokes reach their colour.
class MenuIconsDrawKit
{
public:
    using ResizingBehavior = DrawingKitFit::ResizingBehavior;

    MenuIconsDrawKit() = delete;

    static constexpr qreal canvasSize = 50;

    static void drawPreferencesIcon(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                    const QColor &fillColor);
    static void drawCenterClockIcon(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                    const QColor &fillColor);
    static void drawCarouselIcon(QPainter &p, const QRectF &frame, ResizingBehavior resizing, const QColor &fillColor);
    static void drawArrangeLayersIcon(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                      const QColor &fillColor);
    static void drawExitIcon(QPainter &p, const QRectF &frame, ResizingBehavior resizing, const QColor &fillColor);
    static void drawPowerIcon(QPainter &p, const QRectF &frame, ResizingBehavior resizing, const QColor &fillColor);
    static void drawLockedIcon(QPainter &p, const QRectF &frame, ResizingBehavior resizing, const QColor &fillColor);
    static void drawUnlockedIcon(QPainter &p, const QRectF &frame, ResizingBehavior resizing, const QColor &fillColor);
    static void drawStarIcon(QPainter &p, const QRectF &frame, ResizingBehavior resizing, const QColor &fillColor);
};
