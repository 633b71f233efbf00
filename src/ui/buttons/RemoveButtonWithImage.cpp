/*
 * Paints a bin icon from stored colours, a hover flag and an opacity, which the setters and event
 * handlers change before asking for a repaint. The action goes out on the press, not the release,
 * and the button is dimmed between the two.
 */
#include "ui/buttons/RemoveButtonWithImage.h"

#include "ui/buttons/DrawKit.h"
#include "ui/theme/Ink.h"

#include <QMouseEvent>
#include <QPainter>

RemoveButtonWithImage::RemoveButtonWithImage(QWidget *parent) : ActionButton(parent) {}

void RemoveButtonWithImage::setIconColor(const QColor &color)
{
    m_colorHolder = color;
    // While disabled, the new colour waits in m_colorHolder, and changeEvent() takes it over when
    // the button is enabled again.
    if (isEnabled())
        m_iconColor = color;
    update();
}

void RemoveButtonWithImage::setSecondIconColor(const QColor &color)
{
    m_secondIconColor = color;
    update();
}

void RemoveButtonWithImage::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void RemoveButtonWithImage::setIsHover(bool hover)
{
    m_isHover = hover;
    update();
}

void RemoveButtonWithImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Applies to all that follows, so the focus mark dims with the icon during a press.
    p.setOpacity(m_alpha);
    p.setClipRect(rect());
    // The bin stands out from the ground the page names, switched off too.
    // Its strokes are thinner than a pixel at 1x and never reach their full
    // colour there, so it is inked as strongly as text.
    const QColor ground = Ink::groundUnder(this);
    const QColor icon =
        Ink::on(ground, m_iconColor, Ink::Kind::Text, isEnabled() ? Ink::State::Normal : Ink::State::SwitchedOff);
    // Only the resting icon colour goes through Ink::on; the two hover colours are used exactly as
    // set.
    DrawKit::drawRemoveIconWithFrame(p, rect(), DrawKit::ResizingBehavior::AspectFit,
                                     m_isHover ? m_backgroundColor : QColor(Qt::transparent),
                                     m_isHover ? m_secondIconColor : icon);
    drawFocusMark(p, height() / 2.0);
}

void RemoveButtonWithImage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled()) {
            m_iconColor = m_colorHolder;
        } else {
            // leaveEvent() ignores a disabled button, so without this the hover look would remain
            // after the pointer had gone. Enabling does not bring it back; that takes a new enter
            // event or setIsHover().
            m_isHover = false;
        }
        update();
    }
    ActionButton::changeEvent(event);
}

void RemoveButtonWithImage::enterEvent(QEnterEvent *)
{
    if (isEnabled())
        setIsHover(true);
}

void RemoveButtonWithImage::leaveEvent(QEvent *)
{
    if (isEnabled())
        setIsHover(false);
}

void RemoveButtonWithImage::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    // Directly connected slots run before the dimming below, so alphaValue() does not yet show
    // this press to them.
    emit actionSent();
    m_alpha = 0.7;
    update();
}

void RemoveButtonWithImage::mouseReleaseEvent(QMouseEvent *)
{
    m_alpha = 1.0;
    update();
}
