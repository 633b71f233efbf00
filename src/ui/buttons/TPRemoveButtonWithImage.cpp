/*
 * Draws a remove icon that takes a background and a second colour under the pointer and goes
 * fainter while pressed. The mouse and enabled-change handlers write m_isHover, m_iconColor and
 * m_alpha, and paintEvent reads them at the repaint each handler asks for. The action is sent on
 * mouse-down, not on release.
 */
#include "ui/buttons/TPRemoveButtonWithImage.h"

#include "ui/buttons/DrawKit.h"

#include <QMouseEvent>
#include <QPainter>

TPRemoveButtonWithImage::TPRemoveButtonWithImage(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_Hover);
}

void TPRemoveButtonWithImage::setIconColor(const QColor &color)
{
    m_iconColor = color;
    update();
}

void TPRemoveButtonWithImage::setSecondIconColor(const QColor &color)
{
    m_secondIconColor = color;
    update();
}

void TPRemoveButtonWithImage::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void TPRemoveButtonWithImage::setIsHover(bool hover)
{
    m_isHover = hover;
    update();
}

void TPRemoveButtonWithImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setOpacity(m_alpha);
    p.setClipRect(rect());
    // Away from the pointer the background is transparent, so only the icon shows.
    DrawKit::drawRemoveIconWithFrame(p, rect(), DrawKit::ResizingBehavior::AspectFit,
                                     m_isHover ? m_backgroundColor : QColor(Qt::transparent),
                                     m_isHover ? m_secondIconColor : m_iconColor);
}

void TPRemoveButtonWithImage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled()) {
            m_iconColor = m_colorHolder;
        } else {
            // leaveEvent does nothing on a disabled widget, so the flag is cleared here; otherwise
            // it would outlast the pointer's leaving.
            m_isHover = false;
            m_iconColor = QColor(Qt::gray);
        }
        update();
    }
    QWidget::changeEvent(event);
}

void TPRemoveButtonWithImage::enterEvent(QEnterEvent *)
{
    if (isEnabled())
        setIsHover(true);
}

void TPRemoveButtonWithImage::leaveEvent(QEvent *)
{
    if (isEnabled())
        setIsHover(false);
}

void TPRemoveButtonWithImage::mousePressEvent(QMouseEvent *event)
{
    // Other mouse buttons neither send the action nor dim the icon.
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    emit actionSent();
    m_alpha = 0.7;
    update();
}

void TPRemoveButtonWithImage::mouseReleaseEvent(QMouseEvent *)
{
    // The release of whichever mouse button ends the dimming.
    m_alpha = 1.0;
    update();
}
