#include "ui/icons/MenuIconsKit.h"

#include "ui/icons/CanvasPaths.h"
#include "ui/icons/ShadowLayer.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Three quarters of the clock ring, open at the upper left between 74 and
// 159 degrees, on the ellipse inscribed in (23.5, 20.5, 73, 74).
QPainterPath ring()
{
    QPainterPath arc;
    arc.moveTo(CanvasPaths::polar(QPointF(0, 0), 36.5, 74));
    CanvasPaths::arc(arc, QPointF(0, 0), 36.5, 74, -275);
    return (QTransform::fromScale(1, 74.0 / 73.0) * QTransform::fromTranslate(60, 57.5)).map(arc);
}

// The hand: a rounded base round the ring's centre, narrowing along straight
// tangents to a blunt tip out in the gap.
QPainterPath hand()
{
    const QPointF base(60.5, 55.5), tip(26.5, 91);
    constexpr qreal baseRadius = 5.5, tipRadius = 1.2;
    const QPointF d = tip - base;
    const qreal length = std::hypot(d.x(), d.y());
    const qreal heading = std::atan2(d.y(), d.x()) * 180 / std::numbers::pi;
    const qreal spread = 90 + std::asin((baseRadius - tipRadius) / length) * 180 / std::numbers::pi;

    QPainterPath path;
    path.moveTo(CanvasPaths::polar(base, baseRadius, heading + spread));
    CanvasPaths::arc(path, base, baseRadius, heading + spread, 360 - 2 * spread);
    path.lineTo(CanvasPaths::polar(tip, tipRadius, heading - spread));
    CanvasPaths::arc(path, tip, tipRadius, heading - spread, 2 * spread);
    path.closeSubpath();
    return path;
}

} // namespace

void MenuIconsKit::drawBreakTime(QPainter &p, const QRectF &frame, ResizingBehavior resizing,
                                   const QColor &fillColor, const QColor &shadowColor, bool hasShadow)
{
    const QSizeF canvas(canvasSize, canvasSize);
    const QRectF fitted = DrawingKitFit::resizingRect(canvas, frame, resizing);
    // The shadow follows the smaller of the two scales, in device pixels.
    const qreal s = std::min(fitted.width() / canvasSize, fitted.height() / canvasSize);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(DrawingKitFit::resizingTransform(canvas, frame, resizing), true);
    {
        ShadowLayer layer(p, QRectF(QPointF(0, 0), canvas), shadowColor, QPointF(0.1 * s, -0.1 * s), 8 * s,
                          hasShadow);
        QPainter &q = layer.painter();
        q.strokePath(ring(), QPen(fillColor, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        QPen outline(fillColor, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        outline.setMiterLimit(4);
        q.strokePath(hand(), outline);
        q.fillPath(CanvasPaths::circle(QPointF(53.5, 93.5), 5.5), fillColor);
    }
    p.restore();
}
