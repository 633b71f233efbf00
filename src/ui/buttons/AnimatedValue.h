#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantAnimation>

class QWidget;

// One animatable look value of a button (a colour or an alpha). Changes run
// over the given duration and repaint the owning widget on each step; the
// target is known at once, so the end state can be read without waiting.
class AnimatedValue : public QObject
{
    Q_OBJECT
public:
    AnimatedValue(const QVariant &initial, QWidget *widget);

    QVariant value() const { return m_value; }
    QColor color() const { return m_value.value<QColor>(); }
    qreal real() const { return m_value.toReal(); }
    QVariant target() const { return m_target; }
    QColor targetColor() const { return m_target.value<QColor>(); }
    qreal targetReal() const { return m_target.toReal(); }

    // A duration of 0 (or animations switched off) sets the value at once.
    void animateTo(const QVariant &to, int msec);
    void set(const QVariant &to) { animateTo(to, 0); }

    // Off for still renderings: every change then lands at once.
    static void setAnimationsEnabled(bool enabled);
    static bool animationsEnabled();

private:
    void apply(const QVariant &v);

    QVariantAnimation m_animation;
    QVariant m_value;
    QVariant m_target;
    QPointer<QWidget> m_widget;
};
