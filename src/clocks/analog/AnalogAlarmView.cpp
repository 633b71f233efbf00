#include "clocks/analog/AnalogAlarmView.h"

#include "settings/AnalogClockPreferences.h"
#include "core/ClockNotifications.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

using P = AnalogClockPreferences;

AnalogAlarmView::AnalogAlarmView(QWidget *face, QObject *parent)
    : AlarmIndicator(QString(notificationRedrawAlarms938457), face, parent)
{
}

bool AnalogAlarmView::showsAlarms() const
{
    return P::alarmsShow();
}

QRectF AnalogAlarmView::bellArea(double w)
{
    const double h = w / 18.1818;
    return {w / 4.3956, w - (w / 2.139 + h), w / 14.2857, h};
}

void AnalogAlarmView::draw(QPainter &p, const QSizeF &size)
{
    const double side = size.width();
    if (!bellShown())
        return;
    // A bell centred in its area, as tall as the area.
    const QRectF area = bellArea(side);
    const double s = area.height();
    const QPointF c = area.center();
    QPainterPath bell;
    bell.moveTo(c + QPointF(-0.42 * s, 0.32 * s));
    bell.cubicTo(c + QPointF(-0.30 * s, 0.18 * s), c + QPointF(-0.32 * s, -0.02 * s), c + QPointF(-0.30 * s, -0.14 * s));
    bell.cubicTo(c + QPointF(-0.26 * s, -0.38 * s), c + QPointF(0.26 * s, -0.38 * s), c + QPointF(0.30 * s, -0.14 * s));
    bell.cubicTo(c + QPointF(0.32 * s, -0.02 * s), c + QPointF(0.30 * s, 0.18 * s), c + QPointF(0.42 * s, 0.32 * s));
    bell.closeSubpath();
    bell.addEllipse(c + QPointF(0, 0.40 * s), 0.09 * s, 0.09 * s);
    bell.addEllipse(c + QPointF(0, -0.40 * s), 0.05 * s, 0.05 * s);
    p.fillPath(bell, P::alarmsColor());
}
