/*
 * Keeps the look in three animated colours: fill, frame and title. Hovering fades the fill and
 * title, a press sets the three at once, and a release shows a brief solid state before exitLook
 * fades back. Changes of title, enabled state or interface colours go through resetProperties, and
 * paintEvent draws whatever the fades have reached.
 */
#include "ui/buttons/BorderedButton.h"

#include "core/ColorHelpers.h"
#include "platform/FontResolver.h"
#include "ui/buttons/AnimatedValue.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/OneShotTimer.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/Ink.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// In milliseconds; shared by the fades of the fill and frame as well as the title's.
constexpr int borderedTitleFadeMs = 250;
}

BorderedButton::BorderedButton(QWidget *parent)
    : QAbstractButton(parent),
      m_fill(new AnimatedValue(QColor(Qt::transparent), this)),
      m_frame(new AnimatedValue(borderColor(), this)),
      m_titleColor(new AnimatedValue(borderColor(), this))
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    using namespace InterfaceColorNotification;
    ButtonSupport::observe(this, borderedButtonBorder, [this] { resetProperties(); });
    ButtonSupport::observe(this, borderedButtonHoverText, [this] { resetProperties(); });
}

QColor BorderedButton::borderColor() const
{
    return InterfaceColors::standardButtonsBorderColor();
}

QColor BorderedButton::hoverTextColor() const
{
    return InterfaceColors::standardButtonsHoverColor();
}

QColor BorderedButton::normalColor() const
{
    return isEnabled() ? borderColor() : ButtonSupport::withAlpha(borderColor(), 0.3);
}

void BorderedButton::setTitle(const QString &title)
{
    setText(title);
    resetProperties();
}

void BorderedButton::resetProperties()
{
    // The fill is left alone: it belongs to the hover and the press, not to the enabled state.
    m_titleColor->animateTo(normalColor(), borderedTitleFadeMs);
    m_frame->animateTo(normalColor(), borderedTitleFadeMs);
    update();
}

QColor BorderedButton::fillColor() const
{
    // This and the two getters below give the colour a fade is heading for, not the one on screen,
    // so they already hold the end state while it runs.
    return m_fill->targetColor();
}

QColor BorderedButton::frameColor() const
{
    return m_frame->targetColor();
}

QColor BorderedButton::titleColor() const
{
    return m_titleColor->targetColor();
}

void BorderedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, so the 1-wide line stays inside the widget: at a width of 100
    // it is centred on 0.5 and 99.5 and covers 0 to 100.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(m_frame->color(), 1.0));
    p.setBrush(m_fill->color());
    p.drawRoundedRect(r, 6, 6);
    // The title reads on the fill over the page, switched off too.
    const QColor under = composedOver(m_fill->color(), ButtonSupport::groundUnder(this));
    // Switched off, the title is worked out from the full border colour, not from m_titleColor,
    // which already heads for alpha 0.3 and would be faded twice.
    p.setPen(isEnabled() ? Ink::on(under, m_titleColor->color())
                         : ButtonSupport::switchedOff(borderColor(), under));
    p.setFont(FontResolver::fontOrDefault(QStringLiteral("HelveticaNeue"), 13));
    // The title sits 2.5 below the top edge, centred across.
    p.drawText(QRectF(rect()).translated(0, 2.5), Qt::AlignHCenter | Qt::AlignTop, text());
    // Inside the frame, on the button's own fill: over the frame it would
    // merge with it wherever the frame has the mark's colour.
    FocusMark::drawIfFocused(p, this, 5, QRectF(rect()).adjusted(1, 1, -1, -1), {fillColor(), QColor()});
}

void BorderedButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        resetProperties();
    QAbstractButton::changeEvent(event);
}

void BorderedButton::enterEvent(QEnterEvent *)
{
    if (!isEnabled())
        return;
    // The frame needs no change, as the fill takes on its colour and the two merge into one solid
    // shape.
    m_fill->animateTo(borderColor(), borderedTitleFadeMs);
    m_titleColor->animateTo(hoverTextColor(), borderedTitleFadeMs);
}

void BorderedButton::exitLook()
{
    // Also reached from the timer after a release, by which time the button may have been
    // disabled; the fades begun by resetProperties then stand.
    if (!isEnabled())
        return;
    m_fill->animateTo(QColor(Qt::transparent), borderedTitleFadeMs);
    m_titleColor->animateTo(borderColor(), borderedTitleFadeMs);
}

void BorderedButton::leaveEvent(QEvent *)
{
    exitLook();
}

void BorderedButton::mousePressEvent(QMouseEvent *event)
{
    if (isEnabled() && event->button() == Qt::LeftButton) {
        // set() stops a hover fade still running, so the press shows at once instead of being
        // overwritten by its next step.
        m_fill->set(m_mouseDownBorderColor);
        m_frame->set(m_mouseDownBorderColor);
        m_titleColor->set(hoverTextColor());
    }
    QAbstractButton::mousePressEvent(event);
}

void BorderedButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The base goes first because it sends the click. If a slot disables the button, the check
    // below leaves the disabled look in place.
    QAbstractButton::mouseReleaseEvent(event);
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    m_fill->set(normalColor());
    m_frame->set(normalColor());
    m_titleColor->set(hoverTextColor());
    // The solid look holds for 20 ms and then fades out over 250 ms, even with the pointer still
    // on the button; the hover look returns only when it enters again.
    OneShotTimer::schedule(this, 20, [this] { exitLook(); });
}

void BorderedButton::keyPressEvent(QKeyEvent *event)
{
    // The base sees only the keys not taken as a Return press, Space among them.
    if (!ButtonSupport::pressedByReturn(this, event))
        QAbstractButton::keyPressEvent(event);
}
