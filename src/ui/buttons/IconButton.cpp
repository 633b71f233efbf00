/*
 * Draws a two-state icon that a left press or a plain Space, Return or Enter flips. Both inputs
 * end in flip(), which stores the state, refreshes colour and icon type through showState() and
 * then emits the signal; setState() changes the look without emitting.
 */
#include "ui/buttons/IconButton.h"

#include "ui/buttons/FocusMark.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

IconButton::IconButton(QWidget *parent) : CustomAppMenuIcon(parent)
{
    setFocusPolicy(Qt::TabFocus);
    showState();
}

void IconButton::setColor(const QColor &color)
{
    m_color = color;
    setIconColor(m_state ? m_onColor : m_color);
}

void IconButton::setState(bool on)
{
    m_state = on;
    showState();
}

void IconButton::showState()
{
    setIconColor(m_state ? m_onColor : m_color);
    setType(m_state ? 6 : 7);
}

void IconButton::flip()
{
    setState(!m_state);
    emit buttonHasBeenPressedWithSender(this);
}

void IconButton::paintEvent(QPaintEvent *event)
{
    // The base paints first so that the focus ring lies on top of the icon.
    CustomAppMenuIcon::paintEvent(event);
    QPainter p(this);
    FocusMark::drawIfFocused(p, this, 4);
}

void IconButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    flip();
}

void IconButton::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter as Space, as on every button.
    const int key = event->key();
    const bool presses = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, so that bit is masked out; without the auto-repeat test
    // a held key would keep flipping.
    if (presses && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        event->accept();
        flip();
        return;
    }
    CustomAppMenuIcon::keyPressEvent(event);
}
