/*
 * Paints a two-cornered panel with a radial gradient. A paint event hands the widget's rectangle
 * to drawGradient, which takes the outline from shape, sizes the circles from that outline's
 * bounds with gradientCircles, and fills through AlarmGradients. The drawing functions are static
 * and keep no state, so the panel can be painted without a widget.
 */
#include "alarms/ringing/TopAlarmGradientView.h"

#include "alarms/ringing/AlarmGradients.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

TopAlarmGradientView::TopAlarmGradientView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

QPainterPath TopAlarmGradientView::shape(const QRectF &rect)
{
    // Fractions of the rectangle, y up from its bottom edge.
    const auto at = [&rect](qreal u, qreal v) {
        return QPointF(rect.left() + u * rect.width(), rect.bottom() - v * rect.height());
    };
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(at(0.0147, 1));
    path.lineTo(at(0.98523, 1));
    path.lineTo(at(0.9853, 1));
    // The curve's control points stay on the rectangle's edges, so the outline never reaches
    // outside it and its bounds match the rectangle.
    path.cubicTo(at(0.99342, 1), at(1, 0.98404), at(1, 0.96435));
    path.lineTo(at(1, 0));
    path.lineTo(at(0, 0));
    path.lineTo(at(0, 0.96435));
    path.cubicTo(at(0, 0.98404), at(0.00658, 1), at(0.0147, 1));
    path.closeSubpath();
    return path;
}

TopAlarmGradientView::Circles TopAlarmGradientView::gradientCircles(const QSizeF &size)
{
    // The smaller ratio wins: 404 by 92 gives min(2, 1) = 1, so the end radius stays 121.74
    // however wide the panel gets.
    const qreal s = std::min(size.width() / 202, size.height() / 92);
    const QPointF mid(size.width() / 2, size.height() / 2);
    return {mid + QPointF(-4.4 * s, -4.58 * s), 0.8 * s, mid + QPointF(-4.39 * s, -4.6 * s), 121.74 * s};
}

void TopAlarmGradientView::drawGradient(QPainter &p, const QRectF &rect)
{
    const QPainterPath outline = shape(rect);
    const QRectF bounds = outline.boundingRect();
    const Circles c = gradientCircles(bounds.size());
    // y up within the bounds.
    const auto flip = [&bounds](QPointF pt) { return QPointF(bounds.left() + pt.x(), bounds.bottom() - pt.y()); };
    AlarmGradients::fill(p, outline, flip(c.startCentre), c.startRadius, flip(c.endCentre), c.endRadius,
                         AlarmGradients::panelStart(0.98), AlarmGradients::panelEnd(0.98));
}

void TopAlarmGradientView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawGradient(p, rect());
}
