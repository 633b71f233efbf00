/*
 * Fills the whole widget with one stored colour.
 */
#include "alarms/calendar/MLCalendarBackground.h"

#include <QPainter>

MLCalendarBackground::MLCalendarBackground(QWidget *parent)
    : QWidget(parent)
{
}

void MLCalendarBackground::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    // Only queues a repaint, so several quick changes can share one.
    update();
}

void MLCalendarBackground::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_backgroundColor);
}
