/*
 * Fills a path with a gradient running between two circles and hands the painter back in the state
 * it came in; the colour helpers supply panel blues whose opacity the caller picks.
 */
#include "alarms/ringing/AlarmGradients.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace AlarmGradients {

void fill(QPainter &p, const QPainterPath &clip, QPointF startCentre, qreal startRadius, QPointF endCentre,
          qreal endRadius, const QColor &start, const QColor &end)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(clip, Qt::IntersectClip);
    QRadialGradient gradient;
    if (startCentre == endCentre) {
        // Concentric circles in either order: stops along one radius.
        const qreal outer = std::max({startRadius, endRadius, qreal(1e-6)});
        gradient = QRadialGradient(endCentre, outer);
        // Radii 7.79 and 113.32 give a = 0.069 and b = 1. With the larger start circle a is 1 and
        // the end colour sits inside. When both radii are zero the end colour fills everything,
        // because a later stop at 0 replaces the earlier one.
        const qreal a = startRadius / outer;
        const qreal b = endRadius / outer;
        gradient.setColorAt(0, a <= b ? start : end);
        gradient.setColorAt(a, start);
        gradient.setColorAt(b, end);
        gradient.setColorAt(1, a <= b ? end : start);
    } else {
        // Stop 0 lies on the focal circle, hence the start circle in that place.
        gradient = QRadialGradient(endCentre, endRadius, startCentre, startRadius);
        gradient.setColorAt(0, start);
        gradient.setColorAt(1, end);
    }
    gradient.setSpread(QGradient::PadSpread);
    p.fillPath(clip, gradient);
    p.restore();
}

QColor panelStart(qreal alpha)
{
    return QColor::fromRgbF(0.216f, 0.416f, 0.537f, float(alpha));
}

QColor panelEnd(qreal alpha)
{
    return QColor::fromRgbF(0.024f, 0.169f, 0.247f, float(alpha));
}

} // namespace AlarmGradients
