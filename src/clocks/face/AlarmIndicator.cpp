/*
 * Turns a face's pointer reports into one delayed opening of the upcoming-alarms popover. Crossing
 * into the bell's area starts a single-shot timer, whose timeout opens the popover if alarms are
 * still to be shown. Leaving and cancelling share one ending, which stops the timer and closes the
 * popover.
 */
#include "clocks/face/AlarmIndicator.h"

#include "clocks/face/AlarmsDrawKit.h"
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

void AlarmIndicator::drawBell(QPainter &p, const QSizeF &size, const QColor &colour)
{
    AlarmsDrawKit::drawAlarmWithFrame(p, QRectF(QPointF(0, 0), size), 1, colour);
}

QRectF AlarmIndicator::kitBellAreaUp(double w)
{
    return {w / 4.3956, w / 2.139, w / 14.2857, w / 18.1818};
}

QRectF AlarmIndicator::fromUp(const QRectF &up, double height)
{
    // In y-up terms bottom() is the upper edge, so it gives the new top: on a 400-unit face the
    // kit's area, y 187 and height 22, lands at 400 - 209 = 191.
    return {up.x(), height - up.bottom(), up.width(), up.height()};
}

void AlarmIndicator::pointerMoved(const QPointF &pos, const QSizeF &size)
{
    m_size = size;
    const bool inside = bellAreaFor(size).contains(pos);
    // Only crossings act, so moving about inside does not restart the wait.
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
