#include "ui/controls/navigation/ScrollViewWithInactive.h"

#include <QWheelEvent>

void ScrollViewWithInactive::wheelEvent(QWheelEvent *event)
{
    if (m_enabled) {
        QScrollArea::wheelEvent(event);
        return;
    }
    // Consumed, so no enclosing view scrolls instead.
    event->accept();
}
