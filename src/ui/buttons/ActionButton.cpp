/*
 * Splits the work of a click between two routes that both end in actionSent. Keys go to
 * QAbstractButton, whose clicked signal is forwarded; mouse events skip its handlers and go to
 * QWidget's, leaving subclasses to act on the press. The ground set here steers both the readable
 * colours and the focus mark.
 */
#include "ui/buttons/ActionButton.h"

#include "core/ColorHelpers.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/FocusMark.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

#include <QKeyEvent>
#include <QMouseEvent>

ActionButton::ActionButton(QWidget *parent) : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover);
    // Laid out as the plain widget it was, not as a push button.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The keyboard reaches it by Tab; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, &ActionButton::actionSent);
}

void ActionButton::setFocusGround(const QColor &ground)
{
    m_focusGround = ground;
    update();
}

QColor ActionButton::readableOnGround(const QColor &color) const
{
    // A ground with some transparency is first laid over the preferences background, so that the
    // ink is judged against the colour actually seen.
    const QColor ground = m_focusGround.isValid()
                              ? composedOver(m_focusGround, InterfaceColors::preferencesCenterBackground())
                              : ButtonSupport::groundUnder(this);
    return Ink::on(ground, color, Ink::Kind::Text, isEnabled() ? Ink::State::Normal : Ink::State::SwitchedOff);
}

void ActionButton::drawFocusMark(QPainter &p, qreal radius) const
{
    FocusMark::drawIfFocused(p, this, radius, {}, {m_focusGround, QColor()});
}

bool ActionButton::event(QEvent *event)
{
    // QAbstractButton swallows pointer events while disabled; QWidget lets them travel on to the
    // parent.
    if (!isEnabled() && ButtonSupport::isPointerEvent(event))
        return QWidget::event(event);
    return QAbstractButton::event(event);
}

void ActionButton::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
}

void ActionButton::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
}

void ActionButton::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
}

void ActionButton::keyPressEvent(QKeyEvent *event)
{
    // A Return already taken as a press must not reach the base as well.
    if (!ButtonSupport::pressedByReturn(this, event))
        QAbstractButton::keyPressEvent(event);
}
