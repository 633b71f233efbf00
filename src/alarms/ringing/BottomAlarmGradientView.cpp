/*
 * Paints a panel whose outline and gradient both follow from the rectangle given: paintEvent
 * passes the widget's rect to drawGradient, which hands the results of shape and gradientRadii to
 * AlarmGradients::fill.
 */
#include "alarms/ringing/BottomAlarmGradientView.h"

#include "alarms/ringing/AlarmGradients.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

BottomAlarmGradientView::BottomAlarmGradientView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

QPainterPath BottomAlarmGradientView::shape(const QRectF &rect)
{
    constexpr qreal radius = 5;
    const QRectF inset = rect.adjusted(radius, radius, -radius, -radius);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // Widget y runs down: the lower corners are at the inset's bottom.
    path.moveTo(rect.left(), inset.bottom());
    // Angles run counter-clockwise from three o'clock, so this arc goes from the left edge to the
    // bottom one: (0, 11) to (5, 16) in a 202 by 16 rect. The next arcTo adds the straight bottom
    // edge up to its own start.
    path.arcTo(QRectF(inset.left() - radius, inset.bottom() - radius, 2 * radius, 2 * radius), 180, 90);
    path.arcTo(QRectF(inset.right() - radius, inset.bottom() - radius, 2 * radius, 2 * radius), 270, 90);
    path.lineTo(rect.topRight());
    path.lineTo(rect.topLeft());
    path.closeSubpath();
    return path;
}

QPair<qreal, qreal> BottomAlarmGradientView::gradientRadii(const QSizeF &size)
{
    // The tighter side decides: 404 by 16 gives min(2, 1) = 1, so the radii stay 7.79 and 113.32.
    const qreal s = std::min(size.width() / 202, size.height() / 16);
    return {7.79 * s, 113.32 * s};
}

void BottomAlarmGradientView::drawGradient(QPainter &p, const QRectF &rect)
{
    const auto [startRadius, endRadius] = gradientRadii(rect.size());
    AlarmGradients::fill(p, shape(rect), rect.center(), startRadius, rect.center(), endRadius,
                         AlarmGradients::panelStart(0.85), AlarmGradients::panelEnd(0.85));
}

void BottomAlarmGradientView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawGradient(p, rect());
}
