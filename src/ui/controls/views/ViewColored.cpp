/*
 * Fills only the rectangle due for repaint, with the selection colour read at that moment.
 */
#include "ui/controls/views/ViewColored.h"

#include "ui/theme/InterfaceColors.h"

#include <QPaintEvent>
#include <QPainter>

void ViewColored::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), InterfaceColors::leftMenuIconSelectionColor());
}
