/*
 * Paints a remove button and reports a click at the press, not at the release. Enter and leave
 * events, a look at the cursor's position and a timer after the click all feed one hover flag,
 * which the painting reads together with the two colours. Disabling the button dims it, clears the
 * flag and silences presses.
 */
#include "breaktime/settings/BTRemoveButton.h"

#include "ui/buttons/DrawKit.h"
#include "ui/buttons/OneShotTimer.h"
#include "ui/controls/ViewAlpha.h"

#include <QCursor>
#include <QEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

BTRemoveButton::BTRemoveButton(QWidget *parent) : QWidget(parent), m_alpha(new ViewAlpha(this))
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void BTRemoveButton::setColor(const QColor &color)
{
    m_color = color;
    update();
}

qreal BTRemoveButton::opacity() const
{
    return m_alpha->target();
}

void BTRemoveButton::updateTrackingAreas()
{
    // With no visible window the cursor's position says nothing about the button, so the flag
    // stays as it is.
    if (!window() || !isVisible())
        return;
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        mouseEntered();
    else
        mouseExited();
}

void BTRemoveButton::mouseEntered()
{
    // Only entering is guarded: a disabled button takes no hover look, but mouseExited() may clear
    // the flag at any time.
    if (!m_isOn)
        return;
    m_isHover = true;
    update();
}

void BTRemoveButton::mouseExited()
{
    m_isHover = false;
    update();
}

void BTRemoveButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(rect());
    DrawKit::drawRemoveWithFrame(p, QRectF(QPointF(0, 0), QSizeF(size())), DrawKit::ResizingBehavior::Stretch,
                                 m_alternateColor, m_color, m_isHover);
}

void BTRemoveButton::enterEvent(QEnterEvent *event)
{
    mouseEntered();
    QWidget::enterEvent(event);
}

void BTRemoveButton::leaveEvent(QEvent *event)
{
    mouseExited();
    QWidget::leaveEvent(event);
}

void BTRemoveButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_isOn)
        return;
    m_alpha->set(0.8);
    // With no receiver connected, the press dims the button but schedules no hover reset.
    if (!isSignalConnected(QMetaMethod::fromSignal(&BTRemoveButton::clicked)))
        return;
    // The receiver may take this button's row away; the timer dies with the
    // button, and nothing of it is touched after the signal.
    OneShotTimer::schedule(this, hoverResetMsec, [this] { mouseExited(); });
    emit clicked();
}

void BTRemoveButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    m_alpha->set(1.0);
}

void BTRemoveButton::changeEvent(QEvent *event)
{
    // The event comes after the change, also when a parent was switched, so isEnabled() already
    // gives the new state.
    if (event->type() == QEvent::EnabledChange) {
        m_isOn = QWidget::isEnabled();
        if (!m_isOn)
            m_isHover = false;
        m_alpha->animateTo(m_isOn ? 1.0 : 0.3);
        update();
    }
    QWidget::changeEvent(event);
}
