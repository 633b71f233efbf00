/*
 * An icon that flips between two states on a left mouse-down, m_state choosing both its colour and
 * its type.
 */
#include "ui/buttons/TPIconButton.h"

#include <QMouseEvent>

TPIconButton::TPIconButton(QWidget *parent) : CustomAppMenuIcon(parent)
{
    showState();
}

void TPIconButton::setColor(const QColor &color)
{
    m_color = color;
    // A new off colour does not show while the icon is on.
    setIconColor(m_state ? m_onColor : m_color);
}

void TPIconButton::setState(bool on)
{
    m_state = on;
    showState();
}

void TPIconButton::showState()
{
    setIconColor(m_state ? m_onColor : m_color);
    setType(m_state ? 6 : 7);
}

void TPIconButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Flipped before the signal, so listeners find the new state.
    setState(!m_state);
    emit buttonHasBeenPressedWithSender(this);
}
