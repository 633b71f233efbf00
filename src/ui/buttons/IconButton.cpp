#include "ui/buttons/IconButton.h"

#include <QMouseEvent>

IconButton::IconButton(QWidget *parent) : CustomAppMenuIcon(parent)
{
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

void IconButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setState(!m_state);
    emit buttonHasBeenPressedWithSender(this);
}
