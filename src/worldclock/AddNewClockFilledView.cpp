#include "worldclock/AddNewClockFilledView.h"

#include <QMouseEvent>

// Accepting stops the event here instead of letting it travel to the page.
void AddNewClockFilledView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void AddNewClockFilledView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void AddNewClockFilledView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void AddNewClockFilledView::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}
