#include "ui/controls/colour/RoundColorWell.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/FocusMark.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/Ink.h"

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
    const QRectF well = square();
    const bool enabled = isEnabled();
    // The ring is what shows a swatch of the ground's own colour (white on a
    // light page): it stands out from the ground, switched off too.
    const QColor ground = ButtonSupport::groundUnder(this);
    p.setPen(QPen(Ink::on(ground, borderColor(), Ink::Kind::Mark,
                          enabled ? Ink::State::Normal : Ink::State::SwitchedOff),
                  1.5));
    p.setBrush(Qt::NoBrush);
    // Inset so that at its sides the ring covers a whole pixel column.
    p.drawEllipse(well.adjusted(1.25, 1.25, -1.25, -1.25));
    p.setPen(Qt::NoPen);
    p.setBrush(enabled ? color() : ButtonSupport::withAlpha(color(), 0.3));
    p.drawEllipse(well.adjusted(3.5, 3.5, -3.5, -3.5));
    // The mark lies within the border, over the page showing between it and
    // the swatch, and reads there and on the swatch: over the border it would
    // fade into a mid-grey border on a dark page. The page is the ground the
    // well stands on, a panel's as well as the main area's.
    const QRectF within = well.adjusted(2.0, 2.0, -2.0, -2.0);
    FocusMark::drawIfFocused(p, this, within.width() / 2, within, {ground, color()});
}
