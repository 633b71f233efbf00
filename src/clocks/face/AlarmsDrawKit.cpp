#include "clocks/face/AlarmsDrawKit.h"

#include "ui/DrawingKitFit.h"
#include "ui/icons/CanvasPaths.h"

#include <QPainter>
#include <QTransform>

namespace {

// Drawn upright in a unit box of about 100, tilted, then laid exactly onto
// bellBox so the outline can change without moving the bell.
QPainterPath makeBell()
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // Body, counterclockwise (y up).
    QPainterPath body;
    body.moveTo(8, 22);
    body.lineTo(92, 22);
    body.cubicTo(82, 30, 78, 45, 76, 62);
    body.cubicTo(74, 80, 62, 88, 50, 88);
    body.cubicTo(38, 88, 26, 80, 24, 62);
    body.cubicTo(22, 45, 18, 30, 8, 22);
    body.closeSubpath();
    path.addPath(body);
    path.addPath(CanvasPaths::circle(QPointF(50, 93), 6));
    path.addPath(CanvasPaths::circle(QPointF(50, 12), 8));
    // Cut-outs run clockwise so the winding rule leaves them open.
    path.addPath(CanvasPaths::roundedRect(QRectF(18, 27, 64, 4), 2, true));
    path.addPath(CanvasPaths::roundedRect(QRectF(33, 45, 6, 28), 3, true));

    QTransform tilt;
    tilt.rotate(-14);
    path = tilt.map(path);
    const QRectF from = path.boundingRect();
    const QRectF to = AlarmsDrawKit::bellBox;
    QTransform place;
    place.translate(to.left(), to.top());
    place.scale(to.width() / from.width(), to.height() / from.height());
    place.translate(-from.left(), -from.top());
    QPainterPath placed = place.map(path);
    placed.setFillRule(Qt::WindingFill);
    return placed;
}

} // namespace

QPainterPath AlarmsDrawKit::bellPath()
{
    static const QPainterPath bell = makeBell();
    return bell;
}

void AlarmsDrawKit::drawAlarmWithFrame(QPainter &p, const QRectF &frame, int resizing, const QColor &fillColor)
{
    p.save();
    p.setTransform(DrawingKitFit::resizingTransform(canvasSize, frame, DrawingKitFit::behaviorFromRaw(resizing)),
                   true);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(bellPath(), fillColor);
    p.restore();
}
