#include "ui/controls/colour/OnlyRoundColor.h"

#include "ui/buttons/ButtonSupport.h"

#include <QPainter>

void OnlyRoundColor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF well = square();
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? color() : ButtonSupport::withAlpha(color(), 0.3));
    p.drawEllipse(well.adjusted(2, 2, -2, -2));
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(well.adjusted(1, 1, -1, -1));
    drawFocusMark(p, Qt::white);
}
