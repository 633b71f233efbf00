/*
 * Keeps the glyph's look in an enabled flag, a hover flag and the opacity held by m_alpha. Pointer
 * and enabled-change events alter that state, and paintEvent() only reads the two colours and the
 * hover flag to draw it. The press, not the release, emits actionSent(), so the receiver runs
 * while the mouse button is still down.
 */
#include "breaktime/settings/ExceptionRemoveButton.h"

#include "ui/buttons/DrawKit.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/OneShotTimer.h"
#include "ui/controls/ViewAlpha.h"

#include <QCursor>
#include <QEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

ExceptionRemoveButton::ExceptionRemoveButton(QWidget *parent) : ActionButton(parent), m_alpha(new ViewAlpha(this))
{
    setCursor(Qt::PointingHandCursor);
}

void ExceptionRemoveButton::setColor(const QColor &color)
{
    m_color = color;
    update();
}

qreal ExceptionRemoveButton::opacity() const
{
    return m_alpha->target();
}

void ExceptionRemoveButton::updateTrackingAreas()
{
    // While hidden, the button's place on screen says nothing about the pointer, so the hover flag
    // stays as it was.
    if (!window() || !isVisible())
        return;
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        mouseEntered();
    else
        mouseExited();
}

void ExceptionRemoveButton::mouseEntered()
{
    // Only entering is barred while disabled; mouseExited() clears the flag in either state.
    if (!m_isOn)
        return;
    m_isHover = true;
    update();
}

void ExceptionRemoveButton::mouseExited()
{
    m_isHover = false;
    update();
}

void ExceptionRemoveButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(rect());
    DrawKit::drawRemoveWithFrame(p, QRectF(QPointF(0, 0), QSizeF(size())), DrawKit::ResizingBehavior::Stretch,
                                 m_alternateColor, m_color, m_isHover);
    // The ring lies on the glyph's own circle.
    FocusMark::drawIfFocused(p, this, height() / 2.0, {}, {QColor(), m_color});
}

void ExceptionRemoveButton::enterEvent(QEnterEvent *event)
{
    mouseEntered();
    ActionButton::enterEvent(event);
}

void ExceptionRemoveButton::leaveEvent(QEvent *event)
{
    mouseExited();
    ActionButton::leaveEvent(event);
}

void ExceptionRemoveButton::mousePressEvent(QMouseEvent *event)
{
    // An ignored press would travel up to the list behind and could change its selection.
    event->accept();
    if (!m_isOn)
        return;
    m_alpha->set(0.8);
    // With no receiver the hover look is left alone, but the dimming to 0.8 lasts until the
    // release.
    if (!isSignalConnected(QMetaMethod::fromSignal(&ExceptionRemoveButton::actionSent)))
        return;
    // The receiver may take this button's row away; the timer dies with the
    // button, and nothing of it is touched after the signal.
    OneShotTimer::schedule(this, hoverResetMsec, [this] { mouseExited(); });
    emit actionSent();
}

void ExceptionRemoveButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    m_alpha->set(1.0);
}

void ExceptionRemoveButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        // isEnabled() also turns false when a parent is disabled, so that fades the button to 0.3
        // too.
        m_isOn = QWidget::isEnabled();
        if (!m_isOn)
            m_isHover = false;
        m_alpha->animateTo(m_isOn ? 1.0 : 0.3);
        update();
    }
    ActionButton::changeEvent(event);
}
