#include "ui/controls/colour/RoundColorWell.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/theme/InterfaceColors.h"

#include <QPainter>

RoundColorWell::RoundColorWell(QWidget *parent) : RoundColorWellBase(parent)
{
    ButtonSupport::observe(this, InterfaceColorNotification::colorWellBorder, [this] { update(); });
}

QColor RoundColorWell::borderColor() const
{
    return InterfaceColors::colorWellButtonBorderColor();
}

void RoundColorWell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = side();
    const bool enabled = isEnabled();
    p.setPen(QPen(enabled ? borderColor() : ButtonSupport::withAlpha(borderColor(), 0.56), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1, 1, h - 2, h - 2));
    p.setPen(Qt::NoPen);
    p.setBrush(enabled ? color() : ButtonSupport::withAlpha(color(), 0.3));
    p.drawEllipse(QRectF(3.5, 3.5, h - 7, h - 7));
    drawFocusMark(p, borderColor());
}
