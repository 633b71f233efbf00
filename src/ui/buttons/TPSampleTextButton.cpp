/*
 * Paints a text-only button on a plain QWidget and acts on mouse-down. Title, size and colours are
 * stored by the setters and read at the next paint, with m_isHover choosing the colour and m_alpha
 * the opacity. A left press dims the title and emits pressed; with a listener on actionSent it
 * emits that too and schedules the reset of the hover look.
 */
#include "ui/buttons/TPSampleTextButton.h"

#include "ui/buttons/AnimatedValue.h"
#include "ui/buttons/OneShotTimer.h"
#include "ui/buttons/TPSampleTextButtonKit.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

TPSampleTextButton::TPSampleTextButton(QWidget *parent)
    : QWidget(parent), m_alpha(new AnimatedValue(1.0, this))
{
    setAttribute(Qt::WA_Hover);
}

void TPSampleTextButton::setTitle(const QString &title)
{
    m_title = title;
    update();
}

void TPSampleTextButton::setFontSize(qreal size)
{
    m_fontSize = size;
    update();
}

void TPSampleTextButton::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void TPSampleTextButton::setHoverTextColor(const QColor &color)
{
    m_hoverTextColor = color;
    update();
}

bool TPSampleTextButton::hasAction() const
{
    // Counts connections to actionSent alone, so listening to pressed does not make an action.
    return isSignalConnected(QMetaMethod::fromSignal(&TPSampleTextButton::actionSent));
}

void TPSampleTextButton::reset()
{
    m_isHover = false;
    update();
}

qreal TPSampleTextButton::alphaValue() const
{
    // Takes the target, whereas paintEvent draws with real().
    return m_alpha->targetReal();
}

void TPSampleTextButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Applies in the disabled state too, unlike in SampleTextButton, so the title itself fades to
    // half.
    p.setOpacity(m_alpha->real());
    TPSampleTextButtonKit::drawTextButton(p, rect(), m_isHover ? m_hoverTextColor : m_textColor, m_title,
                                          m_fontSize);
}

void TPSampleTextButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        m_alpha->animateTo(isEnabled() ? 1.0 : 0.5, 250);
    QWidget::changeEvent(event);
}

void TPSampleTextButton::enterEvent(QEnterEvent *)
{
    if (!isEnabled())
        return;
    m_isHover = true;
    update();
}

void TPSampleTextButton::leaveEvent(QEvent *)
{
    // Not tied to the enabled state, so a button disabled while hovered loses the look once the
    // pointer leaves.
    m_isHover = false;
    update();
}

void TPSampleTextButton::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    m_alpha->set(0.7);
    emit pressed(this);
    if (!hasAction())
        return;
    emit actionSent();
    // Reached only with an action: otherwise the hover look stays until the pointer leaves.
    OneShotTimer::schedule(this, 1200, [this] { reset(); });
}

void TPSampleTextButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (isEnabled() && event->button() == Qt::LeftButton)
        m_alpha->set(1.0);
}
