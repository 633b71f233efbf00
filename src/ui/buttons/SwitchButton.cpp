#include "ui/buttons/SwitchButton.h"

#include "core/ColorHelpers.h"
#include "ui/buttons/FocusMark.h"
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
    const QColor on = QColor::fromRgbF(0.0f, 0.698f, 1.0f, 1.0f);
    const QColor off = QColor(255, 255, 255, 60);
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? on : off);
    if (!isEnabled())
        p.setOpacity(0.4);
    p.drawRoundedRect(track, radius, radius);
    const qreal knob = track.height() - 4;
    const qreal x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    // On, the track is as blue as the ring: a band inside it shows the mark.
    // Off, the see-through track is what it shows over the ground.
    const QColor page = InterfaceColors::preferencesCenterBackground();
    const QColor under = m_focusGround.isValid() ? composedOver(m_focusGround, page) : page;
    FocusMark::drawIfFocused(p, this, height() / 2.0, {}, {m_focusGround, isChecked() ? on : composedOver(off, under)});
}

void SwitchButton::setFocusGround(const QColor &ground)
{
    m_focusGround = ground;
    update();
}
