/*
 * Holds a shown value and its target apart: animateTo moves the target at once, while apply
 * carries the shown value there step by step and repaints the widget. One flag, shared by the
 * whole program, turns the steps off.
 */
#include "ui/buttons/AnimatedValue.h"

#include <QWidget>

namespace {
bool &enabledFlag()
{
    static bool enabled = true;
    return enabled;
}
} // namespace

AnimatedValue::AnimatedValue(const QVariant &initial, QWidget *widget)
    : QObject(widget), m_value(initial), m_target(initial), m_widget(widget)
{
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { apply(v); });
}

void AnimatedValue::animateTo(const QVariant &to, int msec)
{
    m_target = to;
    m_animation.stop();
    if (msec <= 0 || !enabledFlag() || !m_value.isValid() || m_value.metaType() != to.metaType()) {
        apply(to);
        return;
    }
    // Starts from the value now shown, so a fade interrupted halfway turns back without a jump.
    m_animation.setStartValue(m_value);
    m_animation.setEndValue(to);
    m_animation.setDuration(msec);
    m_animation.start();
}

void AnimatedValue::apply(const QVariant &v)
{
    m_value = v;
    if (m_widget)
        m_widget->update();
}

void AnimatedValue::setAnimationsEnabled(bool enabled)
{
    enabledFlag() = enabled;
}

bool AnimatedValue::animationsEnabled()
{
    return enabledFlag();
}
