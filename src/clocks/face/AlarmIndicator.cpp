#include "clocks/face/AlarmIndicator.h"

#include "core/ActiveAlarms.h"

#include <QWidget>

AlarmIndicator::AlarmIndicator(const QString &notification, QWidget *face, QObject *parent)
    : StaticPart(notification, parent), m_face(face)
{
    m_hover.setSingleShot(true);
    m_hover.setInterval(1100);
    connect(&m_hover, &QTimer::timeout, this, &AlarmIndicator::showAllAlarms);
}

bool AlarmIndicator::bellShown() const
{
    return showsAlarms() && hasActiveAlarms;
}

QPainterPath AlarmIndicator::bellGlyph(const QRectF &box)
{
    const double s = box.height();
    const QPointF c = box.center();
    QPainterPath bell;
    bell.moveTo(c + QPointF(-0.42 * s, 0.32 * s));
    bell.cubicTo(c + QPointF(-0.30 * s, 0.18 * s), c + QPointF(-0.32 * s, -0.02 * s), c + QPointF(-0.30 * s, -0.14 * s));
    bell.cubicTo(c + QPointF(-0.26 * s, -0.38 * s), c + QPointF(0.26 * s, -0.38 * s), c + QPointF(0.30 * s, -0.14 * s));
    bell.cubicTo(c + QPointF(0.32 * s, -0.02 * s), c + QPointF(0.30 * s, 0.18 * s), c + QPointF(0.42 * s, 0.32 * s));
    bell.closeSubpath();
    bell.addEllipse(c + QPointF(0, 0.40 * s), 0.09 * s, 0.09 * s);
    bell.addEllipse(c + QPointF(0, -0.40 * s), 0.05 * s, 0.05 * s);
    return bell;
}

QRectF AlarmIndicator::kitBellAreaUp(double w)
{
    return {w / 4.3956, w / 2.139, w / 14.2857, w / 18.1818};
}

QRectF AlarmIndicator::kitGlyphUp(double w)
{
    const double s = w / 400;
    return {96.1 * s, 191.3 * s, 14.5 * s, 14.5 * s};
}

QRectF AlarmIndicator::fromUp(const QRectF &up, double height)
{
    return {up.x(), height - up.bottom(), up.width(), up.height()};
}

void AlarmIndicator::pointerMoved(const QPointF &pos, const QSizeF &size)
{
    m_size = size;
    const bool inside = bellAreaFor(size).contains(pos);
    if (inside == m_inside)
        return;
    m_inside = inside;
    if (inside) {
        // A pending hover is cancelled before the new one replaces it.
        m_hover.stop();
        m_hover.start();
    } else {
        endHover(PopoverClosing::OncePointerLeaves);
    }
}

void AlarmIndicator::pointerLeft()
{
    if (m_inside) {
        m_inside = false;
        endHover(PopoverClosing::OncePointerLeaves);
    }
}

void AlarmIndicator::cancelHover()
{
    // The bell may be elsewhere now: the pointer must come onto it afresh.
    m_inside = false;
    endHover(PopoverClosing::Now);
}

void AlarmIndicator::endHover(PopoverClosing how)
{
    m_hover.stop();
    closeNextAlarmsPopover(how);
}

void AlarmIndicator::showAllAlarms()
{
    // Alarms or the setting may have changed while the pointer rested.
    if (hasActiveAlarms && showsAlarms()) {
        showNextAlarmsPopover(m_face, bellAreaFor(m_size));
        emit popoverRequested();
    }
}
