#pragma once

#include "ui/DrawingKitFit.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>

#include <vector>

class QPainter;

// The eight yoga figures shown beside a health exercise on the break screen.
// Each is a line drawing of a woman in one pose, in a single colour: an
// outline band about 2 units wide round the whole body (the inside left
// open) and solid hair, top and shorts or leggings. Every figure lies in its
// own extents of a 120 x 120 y-up canvas (poseExtents()), as large as they
// allow and centred in them. The canvas is fitted into the frame by the
// usual drawing-kit behaviours, a zero frame or the canvas rectangle drawing
// it as designed.
// The painter comes back as it was given.
class YogaDrawKit
{
public:
    using ResizingBehavior = DrawingKitFit::ResizingBehavior;

    YogaDrawKit() = delete;

    static constexpr qreal canvasSize = 120;
    static constexpr int poseCount = 8;

    // `resizing` is the raw value 0 fit, 1 fill, 2 stretch, 3 centre.
    static void drawYoga1WithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &fillColor5);
    static void drawYoga2WithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &fillColor5);
    static void drawYoga3WithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &fillColor5);
    static void drawYoga4WithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &fillColor5);
    static void drawYoga5WithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &fillColor5);
    static void drawYoga6WithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &fillColor5);
    static void drawYoga7WithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &fillColor5);
    static void drawYoga8WithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &fillColor5);

    // Pose 0..7 (the methods above in order); any other value draws pose 0.
    static void drawPose(QPainter &p, int pose, const QRectF &frame, int resizing, const QColor &fillColor5);

    // Where pose 0..7 lies in the canvas (y up): outline band included.
    static QRectF poseExtents(int pose);

    // The figure's paths in canvas coordinates (y up), in drawing order: the
    // outline first, then the solid details.
    static std::vector<QPainterPath> posePaths(int pose);

    // The rectangle the canvas (at the origin) is drawn into, in the frame's
    // coordinates: centred on the target, not clipped to it.
    static QRectF resizingRect(ResizingBehavior resizing, const QRectF &canvas, const QRectF &target);
};
