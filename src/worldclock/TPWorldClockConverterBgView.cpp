/*
 * Paints a translucent ground in the theme's panel colour and keeps mouse presses and releases
 * from passing through it.
 */
#include "worldclock/TPWorldClockConverterBgView.h"

#include "ui/theme/InterfaceColors.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

void TPWorldClockConverterBgView::paintEvent(QPaintEvent *event)
{
    QColor fill = InterfaceColors::preferencesRightPanelsBackground();
    fill.setAlphaF(float(backgroundAlpha));
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.fillRect(event->rect(), fill);
}

void TPWorldClockConverterBgView::mousePressEvent(QMouseEvent *event)
{
    // QWidget ignores a press by default, which would send it on to the parent.
    event->accept();
}

void TPWorldClockConverterBgView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}
