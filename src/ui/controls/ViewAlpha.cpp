/*
 * Sets or fades a widget's opacity through a graphics effect that is switched on only when needed.
 * set and animateTo both record m_target, and apply puts it in force.
 */
#include "ui/controls/ViewAlpha.h"

#include "ui/buttons/AnimatedValue.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

#include <algorithm>

ViewAlpha::ViewAlpha(QWidget *widget) : QObject(widget), m_widget(widget)
{
    m_effect = new QGraphicsOpacityEffect(widget);
    m_effect->setOpacity(1.0);
    m_effect->setEnabled(false);
    widget->setGraphicsEffect(m_effect);
    m_animation = new QPropertyAnimation(m_effect, "opacity", this);
    // Switches the effect off again when a fade ends at 1.0.
    connect(m_animation, &QPropertyAnimation::finished, this, [this] { apply(m_target); });
}

qreal ViewAlpha::current() const
{
    return m_effect->isEnabled() ? m_effect->opacity() : 1.0;
}

void ViewAlpha::set(qreal alpha)
{
    m_animation->stop();
    m_target = std::clamp(alpha, 0.0, 1.0);
    apply(m_target);
}

void ViewAlpha::animateTo(qreal alpha, int msec)
{
    // A hidden widget, or one with animations off, jumps straight to the value.
    if (msec <= 0 || !AnimatedValue::animationsEnabled() || !m_widget || !m_widget->isVisible()) {
        set(alpha);
        return;
    }
    m_animation->stop();
    m_target = std::clamp(alpha, 0.0, 1.0);
    // A fade cut short at 0.4 goes on from 0.4, without a jump.
    const qreal from = current();
    m_effect->setOpacity(from);
    m_effect->setEnabled(true);
    m_animation->setDuration(msec);
    m_animation->setStartValue(from);
    m_animation->setEndValue(m_target);
    m_animation->start();
}

void ViewAlpha::apply(qreal alpha)
{
    m_effect->setOpacity(alpha);
    m_effect->setEnabled(alpha < 1.0);
}
