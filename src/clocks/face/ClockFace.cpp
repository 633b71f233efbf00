#include "clocks/face/ClockFace.h"

#include "clocks/face/AlarmIndicator.h"

#include <QMouseEvent>

void ClockFace::cancelHover()
{
    if (AlarmIndicator *bell = alarmIndicator())
        bell->cancelHover();
}

void ClockFace::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setActive(true);
}

void ClockFace::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    setActive(false);
}

void ClockFace::mouseMoveEvent(QMouseEvent *event)
{
    if (AlarmIndicator *bell = alarmIndicator())
        bell->pointerMoved(event->position(), QSizeF(size()));
    // The window beneath drags the clock.
    event->ignore();
}

void ClockFace::leaveEvent(QEvent *event)
{
    if (AlarmIndicator *bell = alarmIndicator())
        bell->pointerLeft();
    QWidget::leaveEvent(event);
}
