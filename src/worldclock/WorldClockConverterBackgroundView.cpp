/*
 * Paints an opaque mix of two interface colours, worked out again at each paint so a changed style
 * needs only a repaint, and keeps mouse presses and releases to itself.
 */
#include "worldclock/WorldClockConverterBackgroundView.h"

#include "core/ColorHelpers.h"
#include "ui/theme/InterfaceColors.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

QColor WorldClockConverterBackgroundView::fill()
{
    QColor fill = InterfaceColors::preferencesRightPanelsBackground();
    fill.setAlphaF(float(backgroundAlpha));
    return composedOver(fill, InterfaceColors::preferencesCenterBackground());
}

void WorldClockConverterBackgroundView::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.fillRect(event->rect(), fill());
}

void WorldClockConverterBackgroundView::mousePressEvent(QMouseEvent *event)
{
    // Accepting the event keeps Qt from passing it on to the parent widget.
    event->accept();
}

void WorldClockConverterBackgroundView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}
