/*
 * Draws a plus or minus button and repeats its action while the left mouse button is held. The
 * press starts a repeating timer and sends the first signal at once; each timeout then goes
 * through sendActionContinous(). Release, hiding and switching off stop the timer directly.
 */
#include "ui/controls/steppers/TPStepperViewButton.h"

#include "ui/controls/ViewAlpha.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

TPStepperViewButton::TPStepperViewButton(QWidget *parent) : QWidget(parent), m_alpha(new ViewAlpha(this))
{
    m_timer.setInterval(repeatMsec);
    // Qt's default coarse timer may be off by about five percent; the precise type keeps the
    // repeat even.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TPStepperViewButton::sendActionContinous);
}

void TPStepperViewButton::setBgColor(const QColor &c)
{
    m_bgColor = c;
    update();
}

void TPStepperViewButton::setTextColor(const QColor &c)
{
    m_textColor = c;
    update();
}

void TPStepperViewButton::setIsUpControll(bool up)
{
    m_isUp = up;
    update();
}

void TPStepperViewButton::setIsOn(bool on)
{
    m_isOn = on;
    if (!on)
        m_timer.stop();
}

qreal TPStepperViewButton::alphaValue() const
{
    return m_alpha->target();
}

bool TPStepperViewButton::hasAction() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TPStepperViewButton::actionSent));
}

void TPStepperViewButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF r(rect());
    p.fillRect(r, m_bgColor);
    const QPointF c = r.center();
    const qreal a = r.height() / 5;
    QPen pen(m_textColor, 1);
    // Flat caps end the strokes exactly at the computed points, a fifth of the height either side
    // of the centre.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPointF(c.x() - a, c.y()), QPointF(c.x() + a, c.y()));
    if (m_isUp)
        p.drawLine(QPointF(c.x(), c.y() - a), QPointF(c.x(), c.y() + a));
}

void TPStepperViewButton::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_alpha->animateTo(0.9);
}

void TPStepperViewButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_alpha->animateTo(1.0);
}

void TPStepperViewButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_isOn || event->button() != Qt::LeftButton)
        return;
    m_alpha->set(0.8);
    if (!hasAction())
        return;
    // One timer per button: a new press restarts it rather than adding another.
    m_timer.start();
    // Sent after the timer has started, so a handler that hides the button can stop it. In the
    // other order the start would follow that stop and the hidden button would go on repeating.
    emit actionSent();
}

void TPStepperViewButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    m_timer.stop();
    // Returns to the hover level that enterEvent() uses, at once instead of animated.
    m_alpha->set(0.9);
}

void TPStepperViewButton::hideEvent(QHideEvent *event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}

// Disabling the button does not stop the timer by itself, so each timeout checks again and stops
// it once the button is disabled, off or without a receiver.
void TPStepperViewButton::sendActionContinous()
{
    if (hasAction() && m_isOn && isEnabled())
        emit actionSent();
    else
        m_timer.stop();
}
