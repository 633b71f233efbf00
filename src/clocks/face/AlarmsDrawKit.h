#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

class QPainter;

// The small alarm bell the desktop faces show while an alarm is pending. Its
// canvas stands for the whole face (400 x 400, y up) and the bell sits at a
// fixed spot of it, a quarter of the width from the left and half-way up, so
// a face that draws the kit into its full indicator view gets the bell at
// the same place at every size.
class AlarmsDrawKit
{
public:
    AlarmsDrawKit() = delete;

    static constexpr QSizeF canvasSize{400, 400};
    // Where the bell lies in the canvas (y up).
    static constexpr QRectF bellBox{96.08, 191.32, 110.60 - 96.08, 205.81 - 191.32};

    // `resizing` is the drawing-kit raw value 0 fit, 1 fill, 2 stretch,
    // 3 centre; the zero frame and the canvas rectangle draw at canvas size.
    static void drawAlarmWithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &fillColor);

    // The bell in canvas coordinates (y up), filled with the winding rule.
    static QPainterPath bellPath();
};
