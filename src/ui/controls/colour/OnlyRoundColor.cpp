/*
 * Paints the swatch and its white ring from the height alone: a well 20 high gets a swatch 16
 * across within a ring 18 across.
 */
#include "ui/controls/colour/OnlyRoundColor.h"

#include "ui/buttons/ButtonSupport.h"

#include <QPainter>

void OnlyRoundColor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = side();
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? color() : ButtonSupport::withAlpha(color(), 0.3));
    p.drawEllipse(QRectF(2, 2, h - 4, h - 4));
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1, 1, h - 2, h - 2));
    drawFocusMark(p, Qt::white);
}
