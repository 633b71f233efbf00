/*
 * Lets the user step a float value with a minus button on the left and a plus button on the right
 * of a number field. Both buttons' signals end in step(), which refuses a value past the limit, or
 * stores it, updates the field and emits actionSent(). Setting the value from code goes around
 * step(), so it is stored unchecked and without a signal. Switching off stops the buttons and
 * fades the view.
 */
#include "ui/controls/steppers/TPStepperView.h"

#include "ui/controls/steppers/TPStepperViewButton.h"
#include "ui/controls/steppers/TPStepperViewValueView.h"
#include "ui/controls/ViewAlpha.h"

#include <QEvent>
#include <QMetaMethod>
#include <QPainter>

#include <cmath>

TPStepperView::TPStepperView(QWidget *parent) : QWidget(parent)
{
    setInitials();
}

TPStepperView::TPStepperView(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    // Must come before setInitials(), whose closing layOut() divides up the width set here.
    setGeometry(frame);
    setInitials();
}

void TPStepperView::setInitials()
{
    m_alpha = new ViewAlpha(this);
    m_btnUp = new TPStepperViewButton(this);
    m_btnDown = new TPStepperViewButton(this);
    m_valueArea = new TPStepperViewValueView(this);
    m_btnDown->setIsUpControll(false);
    m_btnUp->setIsUpControll(true);
    m_btnDown->setBgColor(m_controlsColor);
    m_btnUp->setBgColor(m_controlsColor);
    connect(m_btnDown, &TPStepperViewButton::actionSent, this, &TPStepperView::actionDown);
    connect(m_btnUp, &TPStepperViewButton::actionSent, this, &TPStepperView::actionUp);
    m_valueArea->setIntVvalue(int(std::trunc(m_currentValue)));
    layOut();
}

void TPStepperView::layOut()
{
    // The field gets two quarters and each button one. The division drops up to three pixels,
    // which stay free between field and plus because plus is measured from the right edge.
    const int q = width() / 4;
    m_btnDown->setGeometry(0, 0, q, height());
    m_btnUp->setGeometry(width() - q, 0, q, height());
    m_valueArea->setGeometry(q, 0, 2 * q, height());
}

void TPStepperView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void TPStepperView::setBorderWidth(qreal w)
{
    m_borderWidth = w;
    update();
}

void TPStepperView::setBorderColor(const QColor &c)
{
    m_borderColor = c;
    update();
}

void TPStepperView::setValueLabelColor(const QColor &c)
{
    m_valueLabelColor = c;
    m_valueArea->setTextColor(c);
}

void TPStepperView::setControlsColor(const QColor &c)
{
    m_controlsColor = c;
    m_btnUp->setBgColor(c);
    m_btnDown->setBgColor(c);
}

void TPStepperView::setBackgroundColor(const QColor &c)
{
    m_backgroundColor = c;
    m_valueArea->setBackgroundColor(c);
}

void TPStepperView::setCornerRadius(qreal r)
{
    m_cornerRadius = r;
    update();
}

void TPStepperView::setDisplayTimeValues(bool on)
{
    m_displayTimeValues = on;
    m_valueArea->setDisplayTimeValue(on);
}

int TPStepperView::integerValue() const
{
    // Cuts towards zero, so 2.9 gives 2 and -2.9 gives -2; the field is handed the same integer.
    return int(std::trunc(m_currentValue));
}

void TPStepperView::setIntegerValue(int v)
{
    m_currentValue = float(v);
    m_valueArea->setIntVvalue(v);
    update();
}

void TPStepperView::setFloatValue(float v)
{
    m_currentValue = v;
    m_valueArea->setIntVvalue(int(std::trunc(v)));
    update();
}

void TPStepperView::setOn(bool on)
{
    m_isOn = on;
    // Each button keeps its own flag and tests it on a press, so both must be told.
    m_btnUp->setIsOn(on);
    m_btnDown->setIsOn(on);
    m_alpha->animateTo(on ? 1.0 : 0.3);
}

qreal TPStepperView::alphaValue() const
{
    return m_alpha->target();
}

void TPStepperView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Enabling or disabling the widget, directly or through an ancestor, carries over to the on
    // state. The reverse does not hold: setOn() leaves the enabled state alone.
    if (event->type() == QEvent::EnabledChange && isEnabled() != m_isOn)
        setOn(isEnabled());
}

void TPStepperView::actionUp()
{
    step(m_currentValue + m_stepValue, true);
}

void TPStepperView::actionDown()
{
    step(m_currentValue - m_stepValue, false);
}

// Tests the new value against one limit only, the one ahead. With limits -12 and 12, a value of 15
// set from code may go down to 14, though that is still outside. A step that would overshoot
// leaves the value untouched and sends nothing.
void TPStepperView::step(float x, bool up)
{
    // Written so that a NaN fails the test as well.
    const bool inside = up ? x <= m_maxValue : x >= m_minValue;
    if (!inside)
        return;
    // Value and field are up to date before the signal, so a handler may read them or set another
    // value.
    m_currentValue = x;
    m_valueArea->setIntVvalue(int(std::trunc(x)));
    if (isSignalConnected(QMetaMethod::fromSignal(&TPStepperView::actionSent)))
        emit actionSent();
}

void TPStepperView::paintEvent(QPaintEvent *)
{
    if (m_borderWidth <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Widths between 0 and 0.5 are drawn as 0.5; zero and below have already returned without an
    // outline.
    QPen pen(m_borderColor, std::max<qreal>(m_borderWidth, 0.5));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Half the stroke falls outside its path, so the path moves inwards by that much and the
    // widget's edge does not clip it.
    const qreal half = pen.widthF() / 2;
    p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), m_cornerRadius, m_cornerRadius);
}
