/*
 * Draws a frameless title whose colour fades between resting, hover, pressed and disabled looks.
 * The event handlers only give m_titleColor a new target; paintEvent takes its colour of the
 * moment and fits it to the ground through Ink before drawing. Colour notifications join the same
 * path: one calls resetProperties, the other brings a new hover colour through setHoverColor.
 */
#include "ui/buttons/StandardTextButton.h"

#include "platform/NotificationCenter.h"
#include "ui/buttons/AnimatedValue.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/FocusMark.h"
#include "core/ColorHelpers.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int standardTitleFadeMs = 250;
}

// textColor() may be called in the initialiser list because it reads InterfaceColors and no member
// of this object.
StandardTextButton::StandardTextButton(QWidget *parent)
    : QAbstractButton(parent), m_titleColor(new AnimatedValue(textColor(), this))
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    using namespace InterfaceColorNotification;
    ButtonSupport::observe(this, borderedButtonBorder, [this] { resetProperties(); });
    NotificationCenter::defaultCenter().addObserver(
        this, QString::fromUtf8(borderedButtonHoverText), [this](const Notification &n) {
            // Only a payload that is exactly a QColor is taken; anything else leaves the hover
            // colour as it was.
            if (n.object.metaType() != QMetaType::fromType<QColor>())
                return;
            setHoverColor(n.object.value<QColor>());
        });
}

QColor StandardTextButton::textColor() const
{
    return InterfaceColors::standardButtonsBorderColor();
}

void StandardTextButton::setHoverColor(const QColor &color)
{
    m_hoverColor = color;
    resetProperties();
}

void StandardTextButton::setTitle(const QString &title)
{
    setText(title);
    resetProperties();
}

void StandardTextButton::resetProperties()
{
    // The target is the resting colour even under the pointer, so a new title or hover colour ends
    // the hover look until the next enter.
    const QColor normal = isEnabled() ? textColor() : ButtonSupport::withAlpha(textColor(), 0.3);
    m_titleColor->animateTo(normal, standardTitleFadeMs);
    update();
}

void StandardTextButton::setFocusGround(const QColor &ground)
{
    m_focusGround = ground;
    update();
}

QColor StandardTextButton::titleColor() const
{
    return m_titleColor->targetColor();
}

void StandardTextButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The title reads on the ground beneath, switched off too: the faded
    // colour is taken back as far as it needs.
    const QColor ground = m_focusGround.isValid()
                              ? composedOver(m_focusGround, InterfaceColors::preferencesCenterBackground())
                              : Ink::groundUnder(this);
    // A valid m_focusGround may be translucent and is laid over the preferences background first;
    // an invalid one means the ground found under the widget. The ink is worked out anew at each
    // paint, so it follows the fade.
    p.setPen(Ink::on(ground, m_titleColor->color(), Ink::Kind::Text,
                     isEnabled() ? Ink::State::Normal : Ink::State::SwitchedOff));
    p.setFont(ButtonSupport::systemFont(13));
    p.drawText(QRectF(rect()).translated(0, 2.5), Qt::AlignHCenter | Qt::AlignTop, text());
    FocusMark::drawIfFocused(p, this, 4, {}, {m_focusGround, QColor()});
}

void StandardTextButton::changeEvent(QEvent *event)
{
    // The event comes after the state has changed, also when a parent is switched, so
    // resetProperties already sees the new isEnabled().
    if (event->type() == QEvent::EnabledChange)
        resetProperties();
    QAbstractButton::changeEvent(event);
}

void StandardTextButton::enterEvent(QEnterEvent *)
{
    // Enter and leave still reach a disabled widget; without this check here and in leaveEvent
    // they would replace the faded colour.
    if (isEnabled())
        m_titleColor->animateTo(m_hoverColor, standardTitleFadeMs);
}

void StandardTextButton::leaveEvent(QEvent *)
{
    if (isEnabled())
        m_titleColor->animateTo(textColor(), standardTitleFadeMs);
}

void StandardTextButton::mousePressEvent(QMouseEvent *event)
{
    if (isEnabled() && event->button() == Qt::LeftButton)
        m_titleColor->animateTo(ButtonSupport::withAlpha(m_hoverColor, 0.7), standardTitleFadeMs);
    // The base class keeps the down state and emits clicked on release, so it has to see the press
    // too.
    QAbstractButton::mousePressEvent(event);
}

void StandardTextButton::keyPressEvent(QKeyEvent *event)
{
    // Keys not taken as Return, Space among them, go on to the base class.
    if (!ButtonSupport::pressedByReturn(this, event))
        QAbstractButton::keyPressEvent(event);
}
