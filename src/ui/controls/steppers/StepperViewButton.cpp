/*
 * Draws a plus or minus and turns a held left press into a series of actionSent() signals. The
 * press sends the first one itself; after that each one-shot timer leads to sendActionContinous(),
 * which sends again and schedules the next. Release, hiding and switching off end the chain
 * through stopRepeat(), which does not cancel the pending shot but makes it do nothing when it
 * fires.
 */
#include "ui/controls/steppers/StepperViewButton.h"

#include "core/ColorHelpers.h"
#include "ui/buttons/OneShotTimer.h"
#include "ui/theme/Ink.h"
#include "ui/controls/ViewAlpha.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

StepperViewButton::StepperViewButton(QWidget *parent) : QWidget(parent), m_alpha(new ViewAlpha(this))
{
}

void StepperViewButton::setBgColor(const QColor &c)
{
    m_bgColor = c;
    update();
}

void StepperViewButton::setTextColor(const QColor &c)
{
    m_textColor = c;
    update();
}

void StepperViewButton::setIsUpControll(bool up)
{
    m_isUp = up;
    update();
}

void StepperViewButton::setIsOn(bool on)
{
    // Switching on again does not resume a press that is still held; the repeat needs a new press.
    m_isOn = on;
    if (!on)
        stopRepeat();
}

qreal StepperViewButton::alphaValue() const
{
    return m_alpha->target();
}

bool StepperViewButton::hasAction() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&StepperViewButton::actionSent));
}

void StepperViewButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF r(rect());
    p.fillRect(r, m_bgColor);
    const QPointF c = r.center();
    const qreal a = r.height() / 5;
    // The − and + read as marks on the button's fill, on or off, and their
    // thin strokes light whole pixels.
    const bool on = m_isOn && isEnabled();
    QPen pen(Ink::on(composedOver(m_bgColor, Ink::groundUnder(this)), m_textColor, Ink::Kind::Mark,
                     on ? Ink::State::Normal : Ink::State::SwitchedOff),
             1);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    const qreal ratio = devicePixelRatioF();
    p.drawLine(Ink::alignedLine(QLineF(c.x() - a, c.y(), c.x() + a, c.y()), 1, ratio));
    if (m_isUp)
        p.drawLine(Ink::alignedLine(QLineF(c.x(), c.y() - a, c.x(), c.y() + a), 1, ratio));
}

void StepperViewButton::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_alpha->animateTo(0.9);
}

void StepperViewButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_alpha->animateTo(1.0);
}

void StepperViewButton::mousePressEvent(QMouseEvent *event)
{
    // Accepted before the checks, so a press on a switched-off button does not travel on to the
    // parent.
    event->accept();
    if (!m_isOn || event->button() != Qt::LeftButton)
        return;
    m_alpha->set(0.8);
    if (!hasAction())
        return;
    // One repeat per button: a new press restarts it rather than adding another.
    stopRepeat();
    m_repeating = true;
    scheduleRepeat();
    emit actionSent();
}

void StepperViewButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    stopRepeat();
    m_alpha->set(0.9);
}

void StepperViewButton::hideEvent(QHideEvent *event)
{
    stopRepeat();
    QWidget::hideEvent(event);
}

// The shot remembers the generation it was made in. Example: the first press schedules with 1,
// release makes it 2, a quick second press makes it 3 and sets m_repeating again. The old shot
// then finds 1 instead of 3 and drops out; by the flag alone it would start a second chain beside
// the new one.
void StepperViewButton::scheduleRepeat()
{
    OneShotTimer::schedule(this, repeatMsec, [this, generation = m_generation] {
        if (m_repeating && generation == m_generation)
            sendActionContinous();
    });
}

void StepperViewButton::stopRepeat()
{
    m_repeating = false;
    ++m_generation;
}

void StepperViewButton::sendActionContinous()
{
    // Tested at every shot because receivers can disconnect during the hold, and disabling the
    // button does not itself call stopRepeat().
    if (!hasAction() || !m_isOn || !isEnabled()) {
        stopRepeat();
        return;
    }
    emit actionSent();
    // The action may have ended the repeat (hidden or switched off the button).
    if (m_repeating)
        scheduleRepeat();
}
