/*
 * Fills the whole widget with one stored colour; setting another colour schedules a repaint, so
 * the two stay in step.
 */
#include "alarms/calendar/CalendarBackground.h"

#include <QPainter>

CalendarBackground::CalendarBackground(QWidget *parent)
    : QWidget(parent)
{
}

void CalendarBackground::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void CalendarBackground::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_backgroundColor);
}
