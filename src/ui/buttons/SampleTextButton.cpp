/*
 * Paints a text-only button that acts on mouse-down. The setters store part of the look and ask
 * for a repaint; paintEvent then picks the colour by the hover flag and the opacity from m_alpha,
 * which the press, release and enabled-change handlers drive. A left press emits pressed, then
 * actionSent if something listens to it, and only in that case schedules the reset of the hover
 * look.
 */
#include "ui/buttons/SampleTextButton.h"

#include "ui/buttons/AnimatedValue.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/OneShotTimer.h"
#include "ui/buttons/SampleTextButtonKit.h"

#include <QFontMetricsF>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

SampleTextButton::SampleTextButton(QWidget *parent)
    : ActionButton(parent), m_alpha(new AnimatedValue(1.0, this))
{
    // The title is held in m_title for measuring and painting and passed to setText as well, so
    // both are set together, here and in setTitle.
    setText(m_title);
}

void SampleTextButton::setTitle(const QString &title)
{
    m_title = title;
    setText(title);
    updateGeometry();
    update();
}

void SampleTextButton::setFontSize(qreal size)
{
    m_fontSize = size;
    updateGeometry();
    update();
}

QSize SampleTextButton::sizeHint() const
{
    const QFontMetricsF metrics(ButtonSupport::systemFont(m_fontSize));
    // The focus ring runs round the button's edge: its 2 px and 3 px of air
    // on each side keep it clear of the first and last letters.
    constexpr int besideTitle = 5;
    // A title 100.2 wide gives 101 + 10 = 111; one 60 wide gives only 70 and stays at 90.
    return {std::max(90, int(std::ceil(metrics.horizontalAdvance(m_title))) + 2 * besideTitle), 26};
}

void SampleTextButton::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void SampleTextButton::setHoverTextColor(const QColor &color)
{
    m_hoverTextColor = color;
    update();
}

bool SampleTextButton::hasAction() const
{
    // Looks at actionSent only: a listener on pressed does not count as an action.
    return isSignalConnected(QMetaMethod::fromSignal(&SampleTextButton::actionSent));
}

void SampleTextButton::reset()
{
    m_isHover = false;
    update();
}

qreal SampleTextButton::alphaValue() const
{
    return m_alpha->targetReal();
}

void SampleTextButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Switched off, it fades its colour rather than itself: it still reads.
    p.setOpacity(isEnabled() ? m_alpha->real() : 1.0);
    SampleTextButtonKit::drawTextButton(p, rect(), readableOnGround(m_isHover ? m_hoverTextColor : m_textColor),
                                          m_title, m_fontSize);
    drawFocusMark(p);
}

void SampleTextButton::changeEvent(QEvent *event)
{
    // While the button is disabled paintEvent draws at full opacity, so the 0.5 does not show on
    // the title then.
    if (event->type() == QEvent::EnabledChange)
        m_alpha->animateTo(isEnabled() ? 1.0 : 0.5, 250);
    ActionButton::changeEvent(event);
}

void SampleTextButton::enterEvent(QEnterEvent *)
{
    // Entering a disabled button gives no hover look, while leaveEvent clears it unchecked, so a
    // button disabled under the pointer still loses it.
    if (!isEnabled())
        return;
    m_isHover = true;
    update();
}

void SampleTextButton::leaveEvent(QEvent *)
{
    m_isHover = false;
    update();
}

void SampleTextButton::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    m_alpha->set(0.7);
    emit pressed(this);
    if (!hasAction())
        return;
    emit actionSent();
    // The hover look goes even if the pointer still rests on the button; the next enter brings it
    // back.
    OneShotTimer::schedule(this, 1200, [this] { reset(); });
}

void SampleTextButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (isEnabled() && event->button() == Qt::LeftButton)
        m_alpha->set(1.0);
}
