#pragma once

#include "ui/DrawingKitFit.h"

#include <QColor>
#include <QRectF>

class QPainter;

// Menu icons, each in a 100 by 100 design canvas (y up) fitted into the frame.
class MenuIconsDrawKit
{
public:
    using ResizingBehavior = DrawingKitFit::ResizingBehavior;

    MenuIconsDrawKit() = delete;

    static void drawPreferences(QPainter &p, const QRectF &frame, ResizingBehavior resizing, const QColor &fill);
    static void drawClosedPadlock(QPainter &p, const QRectF &frame, ResizingBehavior resizing, const QColor &fill);
    static void drawOpenPadlock(QPainter &p, const QRectF &frame, ResizingBehavior resizing, const QColor &fill);
};
