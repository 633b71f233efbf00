#include "alarms/pictures/AlarmIconKit.h"

#include <QPainter>
#include <QtMath>

namespace {

constexpr QPointF pivot(53, 53);

QPointF onEllipse(qreal rx, qreal ry, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    return pivot + QPointF(rx * std::cos(a), ry * std::sin(a));
}

// The lower band: the ring from upper left round the bottom to upper right,
// an ellipse slightly wider than tall, with splayed feet at the bottom.
QPainterPath lowerBand()
{
    constexpr qreal outerX = 47, outerY = 46, innerX = 41, innerY = 40;
    constexpr qreal from = 142.5, to = 397.5;
    QPainterPath band;
    const QRectF outer(pivot.x() - outerX, pivot.y() - outerY, 2 * outerX, 2 * outerY);
    const QRectF inner(pivot.x() - innerX, pivot.y() - innerY, 2 * innerX, 2 * innerY);
    // QPainterPath angles count counterclockwise in its own y-down sense, so
    // they are negated to run counterclockwise in the y-up canvas.
    band.moveTo(onEllipse(outerX, outerY, from));
    band.arcTo(outer, -from, -(235 - from));
    // Left foot.
    band.lineTo(3, 7);
    band.lineTo(12, 7);
    band.lineTo(onEllipse(outerX, outerY, 245));
    band.arcTo(outer, -245, -(295 - 245));
    // Right foot.
    band.lineTo(94, 7);
    band.lineTo(103, 7);
    band.lineTo(onEllipse(outerX, outerY, 305));
    band.arcTo(outer, -305, -(to - 305));
    band.lineTo(onEllipse(innerX, innerY, to));
    band.arcTo(inner, -to, to - from);
    band.closeSubpath();
    return band;
}

// The upper band: a hood over the ring that carries the two bells.
QPainterPath upperBand()
{
    QPainterPath band;
    band.moveTo(12, 52);
    band.cubicTo(11, 86, 30, 103, 53, 103);
    band.cubicTo(76, 103, 95, 86, 94, 52);
    band.lineTo(92, 49);
    band.cubicTo(92, 80, 74, 97, 53, 97);
    band.cubicTo(32, 97, 14, 80, 14, 49);
    band.closeSubpath();
    return band;
}

void fillHand(QPainter &p, qreal degrees, const QRectF &rect, qreal radius, const QColor &color)
{
    p.save();
    p.translate(pivot);
    p.rotate(degrees);
    QPainterPath hand;
    hand.addRoundedRect(rect, radius, radius);
    p.fillPath(hand, color);
    p.restore();
}

} // namespace

QPainterPath AlarmIconKit::outlinePath()
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPath(lowerBand());
    path.addPath(upperBand());
    return path;
}

void AlarmIconKit::drawAlarmIcon(QPainter &p, const QColor &bodyColor, const QColor &handsColor, double minute,
                                  double hour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(0, canvasSide);
    p.scale(1, -1);
    p.fillPath(outlinePath(), bodyColor);
    // A negative turn in the y-up canvas is clockwise on screen.
    fillHand(p, -30 * hour, QRectF(-2.5, -3, 5, 31), 2.5, handsColor);
    fillHand(p, -6 * minute, QRectF(-1.5, -3, 3, 41), 1.5, handsColor);
    QPainterPath dot;
    dot.addEllipse(QRectF(48, 48, 10, 10));
    p.fillPath(dot, handsColor);
    p.restore();
}

QImage AlarmIconKit::alarmIconImage(const QColor &bodyColor, const QColor &handsColor, int hour, int minute,
                                     qreal scale)
{
    const int side = qCeil(canvasSide * scale);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    QPainter p(&image);
    drawAlarmIcon(p, bodyColor, handsColor, minute, hour);
    return image;
}
