#pragma once

#include <QObject>
#include <QPointer>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QWidget;

// The alpha of a whole control, children included, as the controls show
// hover, press and the disabled state. The opacity effect is switched off at
// full alpha so an opaque control is painted directly.
class ViewAlpha : public QObject
{
    Q_OBJECT
public:
    explicit ViewAlpha(QWidget *widget);

    // The alpha the control ends at; what is on screen may still be on its way.
    qreal target() const { return m_target; }
    qreal current() const;

    void set(qreal alpha);
    // The platform animator's default duration.
    void animateTo(qreal alpha, int msec = 250);

private:
    void apply(qreal alpha);

    QPointer<QWidget> m_widget;
    QGraphicsOpacityEffect *m_effect = nullptr;
    QPropertyAnimation *m_animation = nullptr;
    qreal m_target = 1.0;
};
