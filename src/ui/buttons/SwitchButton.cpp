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
    // The focus ring goes round the track on the ground, not over it: on
    // the track's rim it could not read on both the track and the knob.
    const QRectF track = QRectF(rect()).adjusted(3, 3, -3, -3);
    const qreal radius = track.height() / 2;
    // The track is a mark on the ground and the knob a mark on the track:
    // each reads at 3 : 1 in either position, switched off or not. The knob
    // takes the ground's colour, so it reads as a hole cut through the track.
    const QColor page = Ink::groundUnder(this);
    const QColor ground = m_focusGround.isValid() ? composedOver(m_focusGround, page) : page;
    const Ink::State state = isEnabled() ? Ink::State::Normal : Ink::State::SwitchedOff;
    const QColor trackInk = Ink::on(ground,
                                    isChecked() ? InterfaceColors::sketchSelectionColor()
                                                : InterfaceColors::checkRadioButtonBorderColor(),
                                    Ink::Kind::Mark, state);
    const QColor knobInk = Ink::on(trackInk, ground, Ink::Kind::Mark);
    p.setPen(Qt::NoPen);
    p.setBrush(trackInk);
    p.drawRoundedRect(track, radius, radius);
    const qreal knob = track.height() - 4;
    const qreal x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    p.setBrush(knobInk);
    p.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    FocusMark::drawIfFocused(p, this, height() / 2.0, {}, {m_focusGround, {}});
}

void SwitchButton::setFocusGround(const QColor &ground)
{
    m_focusGround = ground;
    update();
}
