/*
 * Stretches the kit's line over the widget. The colour is looked up at every paint, not kept, so
 * the colour notification only has to ask for a repaint.
 */
#include "ui/controls/views/FadeLine.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/ElementsKit.h"
#include "ui/theme/InterfaceColors.h"

#include <QPainter>

FadeLine::FadeLine(QWidget *parent) : QWidget(parent)
{
    ButtonSupport::observe(this, InterfaceColorNotification::fadeLine, [this] { update(); });
}

QColor FadeLine::color() const
{
    return InterfaceColors::panelsFadeLineColor();
}

void FadeLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(rect());
    // The kit draws in its 115 x 5 canvas with y up.
    p.translate(0, height());
    // Kit point (0, 0) lands at the bottom left, (115, 5) at the top right.
    p.scale(width() / 115.0, -height() / 5.0);
    ElementsKit::drawFadeLine(p, color());
}
