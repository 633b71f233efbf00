#include "ui/controls/navigation/TPScrollViewWithInactive.h"

#include <QWheelEvent>

void TPScrollViewWithInactive::wheelEvent(QWheelEvent *event)
{
    if (m_enabled) {
        QScrollArea::wheelEvent(event);
        return;
    }
    // Consumed, so no enclosing view scrolls instead.
    event->accept();
}
