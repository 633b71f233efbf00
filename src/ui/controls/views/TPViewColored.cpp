/*
 * Fills only the rectangle due for repaint, with the theme's selection colour read at that moment.
 */
#include "ui/controls/views/TPViewColored.h"

#include "ui/theme/TPInterfaceColors.h"

#include <QPaintEvent>
#include <QPainter>

void TPViewColored::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), TPInterfaceColors::leftMenuIconSelectionColor());
}
