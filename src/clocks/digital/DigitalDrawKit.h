#pragma once

#include "ui/DrawingKitFit.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// The digital face's alarm bell: a small bell, tilted as if ringing, in the
// left part of a 654 x 218 y-up canvas that has the face's own 3 : 1 shape,
// so with aspect fill the bell keeps its place on a face of any size.
class DigitalDrawKit
{
public:
    using ResizingBehavior = DrawingKitFit::ResizingBehavior;

    DigitalDrawKit() = delete;

    static constexpr qreal canvasWidth = 654;
    static constexpr qreal canvasHeight = 218;
    // Where the glyph lies in the canvas (y up).
    static constexpr QRectF glyphBox{46.08, 106.92, 60.65 - 46.08, 121.66 - 106.92};

    // `resizing` is the raw value 0 fit, 1 fill, 2 stretch, 3 centre; a zero
    // frame or the canvas rectangle draws the canvas as designed.
    static void drawDigitalAlarmWithFrame(QPainter &p, const QRectF &frame, qint64 resizing, const QColor &fillColor);

    // The bell in canvas coordinates (y up): the outline and four pieces
    // inside it, wound the other way so that they show as cut-outs.
    static QPainterPath bellPath();
    // Where the canvas lies in the frame's coordinates.
    static QRectF resizingRect(qint64 resizing, const QRectF &frame);
};
