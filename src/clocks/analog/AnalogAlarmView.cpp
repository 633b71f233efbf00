#include "clocks/analog/AnalogAlarmView.h"

#include "core/ActiveAlarms.h"
#include "settings/AnalogClockPreferences.h"
#include "core/ClockNotifications.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

using P = AnalogClockPreferences;

AnalogAlarmView::AnalogAlarmView(QWidget *face, QObject *parent)
    : StaticPart(QString(notificationRedrawAlarms938457), parent), m_face(face)
{
    m_hover.setSingleShot(true);
    m_hover.setInterval(1100);
    connect(&m_hover, &QTimer::timeout, this, &AnalogAlarmView::showAllAlarms);
}

QRectF AnalogAlarmView::bellArea(double w)
{
    const double h = w / 18.1818;
    return {w / 4.3956, w - (w / 2.139 + h), w / 14.2857, h};
}

void AnalogAlarmView::draw(QPainter &p, double side)
{
    if (!(P::alarmsShow() && hasActiveAlarms))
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

void AnalogAlarmView::pointerMoved(const QPointF &pos, double side)
{
    m_side = side;
    const bool inside = bellArea(side).contains(pos);
    if (inside == m_inside)
        return;
    m_inside = inside;
    if (inside) {
        // A pending hover is cancelled before the new one replaces it.
        m_hover.stop();
        m_hover.start();
    } else {
        cancelHover();
    }
}

void AnalogAlarmView::pointerLeft()
{
    if (m_inside) {
        m_inside = false;
        cancelHover();
    }
}

void AnalogAlarmView::cancelHover()
{
    m_hover.stop();
    closeNextAlarmsPopover();
}

void AnalogAlarmView::showAllAlarms()
{
    if (hasActiveAlarms && P::alarmsShow()) {
        showNextAlarmsPopover(m_face, bellArea(m_side));
        emit popoverRequested();
    }
}
