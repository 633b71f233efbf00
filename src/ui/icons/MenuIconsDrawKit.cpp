#include "ui/icons/MenuIconsDrawKit.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

void begin(QPainter &p, const QRectF &frame, DrawingKitFit::ResizingBehavior resizing)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(DrawingKitFit::canvasTransform(QSizeF(100, 100), frame, resizing), true);
}

QPainterPath padlockBody()
{
    QPainterPath body;
    body.addRoundedRect(QRectF(22, 8, 56, 46), 6, 6);
    QPainterPath keyhole;
    keyhole.addEllipse(QPointF(50, 34), 5, 5);
    keyhole.addRect(QRectF(47.5, 18, 5, 14));
    return body.subtracted(keyhole);
}

// The shackle: an arch of the given height standing on the body; an open
// padlock lifts it and swings its right leg free.
QPainterPath shackle(bool open)
{
    QPainterPath arch;
    const qreal lift = open ? 10 : 0;
    arch.moveTo(32, 54 + lift);
    arch.lineTo(32, 70 + lift);
    arch.arcTo(QRectF(32, 52 + lift, 36, 36), 180, -180);
    arch.lineTo(68, open ? 70 + lift : 54);
    QPainterPathStroker s;
    s.setWidth(7);
    s.setCapStyle(Qt::FlatCap);
    return s.createStroke(arch);
}

} // namespace

void MenuIconsDrawKit::drawPreferences(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                       const QColor &fill)
{
    begin(p, frame, resizing);
    QPainterPath gear;
    gear.setFillRule(Qt::WindingFill);
    gear.addEllipse(QPointF(50, 50), 30, 30);
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        tooth.addRect(QRectF(-7, 26, 14, 16));
        gear.addPath(QTransform().translate(50, 50).rotate(i * 45).map(tooth));
    }
    QPainterPath hole;
    hole.addEllipse(QPointF(50, 50), 12, 12);
    p.fillPath(gear.simplified().subtracted(hole), fill);
    p.restore();
}

void MenuIconsDrawKit::drawClosedPadlock(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                         const QColor &fill)
{
    begin(p, frame, resizing);
    p.fillPath(padlockBody(), fill);
    p.fillPath(shackle(false), fill);
    p.restore();
}

void MenuIconsDrawKit::drawOpenPadlock(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                       const QColor &fill)
{
    begin(p, frame, resizing);
    p.fillPath(padlockBody(), fill);
    p.fillPath(shackle(true), fill);
    p.restore();
}
