#pragma once

#include "ui/DrawingKitFit.h"

#include <QColor>
#include <QRectF>

class QPainter;

// Remove and close icons, each drawn in its design canvas (y up) and fitted
// into the frame with a resizing behaviour.
class DrawKit
{
public:
    using ResizingBehavior = DrawingKitFit::ResizingBehavior;

    DrawKit() = delete;

    // Circled cross, 512 canvas: outlined at rest, a filled disc with the
    // cross in the alternate colour when hovered.
    static void drawRemoveWithFrame(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                    const QColor &alternateColor, const QColor &color, bool isHover);
    // Waste bin on a disc, 120 canvas.
    static void drawRemoveIconWithFrame(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                        const QColor &hoverColor, const QColor &iconColor);
    // Circle with a cross, 120 canvas.
    static void drawCloseIconWithFrame(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                       const QColor &iconColor);
    // The bin stretched into part of a 200 canvas.
    static void drawCanvas1WithFrame(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                     const QColor &hoverColor, const QColor &iconColor);
};
