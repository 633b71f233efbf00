#include "ui/buttons/SwitchButton.h"

#include "core/ColorHelpers.h"
#include "ui/buttons/FocusMark.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

#include <QPainter>

SwitchButton::SwitchButton(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

QSize SwitchButton::sizeHint() const
{
    return {38, 22};
}

void SwitchButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    const QColor page = InterfaceColors::preferencesCenterBackground();
    const QColor under = m_focusGround.isValid() ? composedOver(m_focusGround, page) : Ink::groundUnder(this);
    const Ink::State state = isEnabled() ? Ink::State::Normal : Ink::State::SwitchedOff;
    // On: a blue track deep enough for the white knob to stand out on it,
    // and standing out from the ground itself. Off: a faint track with an
    // outline and a knob in the style's label colour, which read on the
    // ground as marks; switched off, quieter but still there.
    const QColor on = Ink::on(under, Ink::on(Qt::white, QColor::fromRgbF(0.0f, 0.698f, 1.0f, 1.0f), Ink::Kind::Mark),
                              Ink::Kind::Mark, state);
    const QColor offInk = Ink::on(under, InterfaceColors::allLabelsColors(), Ink::Kind::Mark, state);
    QColor off = offInk;
    off.setAlphaF(0.12f);
    if (isChecked()) {
        p.setPen(Qt::NoPen);
        p.setBrush(on);
    } else {
        p.setPen(QPen(offInk, 1));
        p.setBrush(off);
    }
    p.drawRoundedRect(isChecked() ? track : Ink::alignedRect(track, 1, devicePixelRatioF()), radius, radius);
    const qreal knob = track.height() - 4;
    const qreal x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? Ink::on(on, Qt::white, Ink::Kind::Mark, state) : offInk);
    p.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    // On, the track is as blue as the ring: a band inside it shows the mark.
    // Off, the see-through track is what it shows over the ground.
    FocusMark::drawIfFocused(p, this, height() / 2.0, {}, {m_focusGround, isChecked() ? on : composedOver(off, under)});
}

void SwitchButton::setFocusGround(const QColor &ground)
{
    m_focusGround = ground;
    update();
}
