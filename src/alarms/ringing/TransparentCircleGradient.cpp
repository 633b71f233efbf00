/*
 * Paints a white radial glow clipped to an ellipse, redrawn in full on each paint event from the
 * widget's current size.
 */
#include "alarms/ringing/TransparentCircleGradient.h"

#include "alarms/ringing/AlarmGradients.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

TransparentCircleGradient::TransparentCircleGradient(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void TransparentCircleGradient::drawGlow(QPainter &p, const QRectF &rect)
{
    QPainterPath disc;
    disc.addEllipse(rect);
    // The centre comes from the size alone, whatever the rectangle's origin.
    const QPointF centre(0.5 * rect.width(), 0.5 * rect.height());
    QColor start(Qt::white);
    start.setAlphaF(0.7f);
    // White at both ends, so only the opacity changes along the fade, not the hue.
    QColor end(Qt::white);
    end.setAlphaF(0);
    AlarmGradients::fill(p, disc, centre, 140, centre, 0.7 * rect.height(), start, end);
}

void TransparentCircleGradient::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The widget's rectangle starts at 0, 0, so the centre taken from its size is the middle of
    // the ellipse.
    drawGlow(p, rect());
}
