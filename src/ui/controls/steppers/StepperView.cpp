/*
 * Joins two buttons and a number field into one stepper that holds a float value. Button signals
 * and arrow keys meet in actionUp() and actionDown(), and step() then tests the limit, stores the
 * value, hands the field its truncated integer and emits actionSent(). setIntegerValue() and
 * setFloatValue() bypass step(), so they neither check the limits nor send the signal. The on
 * state lives here: setOn() pushes it to the buttons, while the field reads it from its parent
 * when it paints. setInitials() has to run before any setter that passes its value on to a child.
 */
#include "ui/controls/steppers/StepperView.h"

#include "ui/controls/steppers/StepperViewButton.h"
#include "ui/controls/steppers/StepperViewValueView.h"
#include "ui/controls/ViewAlpha.h"
#include "ui/theme/Ink.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>

#include <cmath>

StepperView::StepperView(QWidget *parent) : QWidget(parent)
{
    setInitials();
}

StepperView::StepperView(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    // The frame is set first so that the layOut() at the end of setInitials() already works with
    // the final size.
    setGeometry(frame);
    setInitials();
}

void StepperView::setInitials()
{
    // The keyboard reaches it by Tab; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    m_alpha = new ViewAlpha(this);
    m_btnUp = new StepperViewButton(this);
    m_btnDown = new StepperViewButton(this);
    m_valueArea = new StepperViewValueView(this);
    m_btnDown->setIsUpControll(false);
    m_btnUp->setIsUpControll(true);
    m_btnDown->setBgColor(m_controlsColor);
    m_btnUp->setBgColor(m_controlsColor);
    connect(m_btnDown, &StepperViewButton::actionSent, this, &StepperView::actionDown);
    connect(m_btnUp, &StepperViewButton::actionSent, this, &StepperView::actionUp);
    // Replaces the placeholder text the field starts with by the real start value.
    m_valueArea->setIntVvalue(int(std::trunc(m_currentValue)));
    layOut();
}

void StepperView::layOut()
{
    // Whole-pixel quarters: at width 103, q is 25, the field covers 25 to 74 and plus starts at
    // 78. Plus is placed from the right edge, so the remainder of the division falls between field
    // and plus.
    const int q = width() / 4;
    m_btnDown->setGeometry(0, 0, q, height());
    m_btnUp->setGeometry(width() - q, 0, q, height());
    m_valueArea->setGeometry(q, 0, 2 * q, height());
}

void StepperView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void StepperView::setBorderWidth(qreal w)
{
    m_borderWidth = w;
    update();
}

void StepperView::setBorderColor(const QColor &c)
{
    m_borderColor = c;
    update();
}

void StepperView::setValueLabelColor(const QColor &c)
{
    m_valueLabelColor = c;
    m_valueArea->setTextColor(c);
}

void StepperView::setControlsColor(const QColor &c)
{
    m_controlsColor = c;
    m_btnUp->setBgColor(c);
    m_btnDown->setBgColor(c);
}

void StepperView::setBackgroundColor(const QColor &c)
{
    m_backgroundColor = c;
    m_valueArea->setBackgroundColor(c);
}

void StepperView::setCornerRadius(qreal r)
{
    m_cornerRadius = r;
    update();
}

void StepperView::setDisplayTimeValues(bool on)
{
    m_displayTimeValues = on;
    m_valueArea->setDisplayTimeValue(on);
}

int StepperView::integerValue() const
{
    return int(std::trunc(m_currentValue));
}

void StepperView::setIntegerValue(int v)
{
    m_currentValue = float(v);
    m_valueArea->setIntVvalue(v);
    update();
}

void StepperView::setFloatValue(float v)
{
    m_currentValue = v;
    m_valueArea->setIntVvalue(int(std::trunc(v)));
    update();
}

void StepperView::setOn(bool on)
{
    m_isOn = on;
    m_btnUp->setIsOn(on);
    m_btnDown->setIsOn(on);
    // Off, it draws its inks switched off rather than fading itself away:
    // its value must still read.
    m_alpha->animateTo(1.0);
    update();
    m_valueArea->update();
}

qreal StepperView::alphaValue() const
{
    return m_alpha->target();
}

void StepperView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The on state follows the enabled state, also when an ancestor is disabled. The comparison
    // skips the call when both already agree.
    if (event->type() == QEvent::EnabledChange && isEnabled() != m_isOn)
        setOn(isEnabled());
}

void StepperView::actionUp()
{
    step(m_currentValue + m_stepValue, true);
}

void StepperView::actionDown()
{
    step(m_currentValue - m_stepValue, false);
}

void StepperView::keyPressEvent(QKeyEvent *event)
{
    // Arrow keys on the numeric pad carry the keypad modifier, so it is masked out before testing
    // that no modifier is held.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!m_isOn || modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        actionUp();
        break;
    case Qt::Key_Down:
    case Qt::Key_Left:
        actionDown();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// The value, drawn over this view, shows the mark.
void StepperView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    m_valueArea->update();
}

void StepperView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    m_valueArea->update();
}

// Only the limit in the direction of travel is tested, so a value set from code beyond the range
// can still step back: with a maximum of 12, 20 steps down to 19 but not up to 21. A step past the
// limit is refused, not clamped: 11.5 plus 1 stays 11.5.
void StepperView::step(float x, bool up)
{
    // Written so that a NaN fails the test as well.
    const bool inside = up ? x <= m_maxValue : x >= m_minValue;
    if (!inside)
        return;
    // Stored before the signal goes out, so a handler that asks for the value gets the new one.
    m_currentValue = x;
    m_valueArea->setIntVvalue(int(std::trunc(x)));
    if (isSignalConnected(QMetaMethod::fromSignal(&StepperView::actionSent)))
        emit actionSent();
}

void StepperView::paintEvent(QPaintEvent *)
{
    if (m_borderWidth <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The field's outline, the only edge it has, reads as a mark.
    QPen pen(Ink::of(this, m_borderColor, Ink::Kind::Mark, m_isOn && isEnabled() ? Ink::State::Normal
                                                                                  : Ink::State::SwitchedOff),
             std::max<qreal>(m_borderWidth, 0.5));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // A stroke is centred on its path, so the rectangle shrinks by half the pen width to keep the
    // outline inside the widget. The default width of 0.1 is raised to 0.5, which gives an inset
    // of 0.25.
    const qreal half = pen.widthF() / 2;
    p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), m_cornerRadius, m_cornerRadius);
}
