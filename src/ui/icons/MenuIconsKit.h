#pragma once

#include "ui/DrawingKitFit.h"

#include <QColor>
#include <QRectF>

class QPainter;

// The principal menu's break-time icon: an open clock ring with a hand and a
// dot in its gap, designed in a 120 x 120 y-up canvas and fitted into the
// frame (a zero frame or the canvas rectangle draws it at natural size at the
// origin). Its optional shadow scales with the fitted canvas.
class MenuIconsKit
{
public:
    using ResizingBehavior = DrawingKitFit::ResizingBehavior;

    MenuIconsKit() = delete;

    static constexpr qreal canvasSize = 120;

    static void drawBreakTime(QPainter &p, const QRectF &frame, ResizingBehavior resizing, const QColor &fillColor,
                              const QColor &shadowColor, bool hasShadow);
};
