#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

// The radial fill the alarm decoration views share: colour runs from a start
// circle to an end circle, the start colour also fills inside the start
// circle and the end colour continues beyond the end one.
namespace AlarmGradients {

void fill(QPainter &p, const QPainterPath &clip, QPointF startCentre, qreal startRadius, QPointF endCentre,
          qreal endRadius, const QColor &start, const QColor &end);

// The dark blue of the panels, at a given opacity.
QColor panelStart(qreal alpha);
QColor panelEnd(qreal alpha);

} // namespace AlarmGradients
