/*
 * Shows text in the common label colour, adapted by Ink to the ground beneath. txtColor() works
 * the colour out at each call, so the colour observer needs only update(). Alignment arrives
 * through setAlignType() or the broadcast; both write m_align, so the later one wins.
 */
#include "ui/controls/text/UnifiedTextField.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/controls/ViewAlpha.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

#include "platform/NotificationCenter.h"

#include <QEvent>

#include <cmath>

namespace {

bool isInteger(const QVariant &v, int *out)
{
    // Goes by the stored type, so a string or a bool, which toInt() would convert, is refused. A
    // floating-point value passes only when whole: 1.0 gives 1, 1.5 is refused.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        *out = v.toInt();
        return true;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (d != std::trunc(d))
            return false;
        *out = int(d);
        return true;
    }
    default:
        return false;
    }
}

} // namespace

UnifiedTextField::UnifiedTextField(QWidget *parent) : UnifiedTextField(QString(), parent, true) {}

UnifiedTextField::UnifiedTextField(const QString &text, QWidget *parent) : UnifiedTextField(text, parent, true) {}

UnifiedTextField::UnifiedTextField(const QString &text, QWidget *parent, bool observe)
    : ThemedLabelBase(1, parent), m_alpha(new ViewAlpha(this))
{
    setText(text);
    // During construction this reaches UnifiedTextField's own txtColor(), even when a subclass is
    // being built, so a subclass with another colour must reset again. It also uses m_alpha, which
    // the initialiser list has already made.
    resetProperties();
    if (!observe)
        return;
    ButtonSupport::observe(this, InterfaceColorNotification::textLabelsText, [this] { update(); });
    NotificationCenter::defaultCenter().addObserver(this, QString::fromLatin1(InterfaceColorNotification::titleLabelTextAlign),
                                                    [this](const Notification &n) { updateAlignment(n.object); });
}

QColor UnifiedTextField::txtColor() const
{
    return shownOnGround(InterfaceColors::allLabelsColors());
}

QColor UnifiedTextField::shownOnGround(const QColor &color) const
{
    // A background given to setReadableOn() takes precedence over the ground found through the
    // widget.
    const QColor ground = m_readableOn.isValid() ? m_readableOn : ButtonSupport::groundUnder(this);
    return Ink::on(ground, color, Ink::Kind::Text, isEnabled() ? Ink::State::Normal : Ink::State::SwitchedOff);
}

void UnifiedTextField::setReadableOn(const QColor &background)
{
    m_readableOn = background;
    resetProperties();
}

int UnifiedTextField::alignFromAlignType(int type)
{
    // Turns an align type into the base's code: type 3 becomes code 1, right, so the default
    // m_alignType of 3 agrees with the 1 the constructor passes to the base.
    switch (type) {
    case 2:
        return 2;
    case 3:
        return 1;
    case 4:
        return 3;
    default:
        return 0;
    }
}

void UnifiedTextField::setAlignType(int type)
{
    m_alignType = type;
    m_align = alignFromAlignType(type);
    resetProperties();
}

void UnifiedTextField::resetProperties()
{
    ThemedLabelBase::resetProperties();
    // Switched off it dims its colour, not itself: it still reads.
    m_alpha->animateTo(1.0);
}

qreal UnifiedTextField::alphaValue() const
{
    return m_alpha->target();
}

void UnifiedTextField::updateAlignment(const QVariant &object)
{
    int n = 0;
    if (!isInteger(object, &n))
        return;
    // Goes through setAlign(), so m_alignType, and with it alignType(), keeps the last type set by
    // hand.
    setAlign(n == 1 ? 1 : 0);
}

void UnifiedTextField::changeEvent(QEvent *event)
{
    ThemedLabelBase::changeEvent(event);
    // The ink depends on isEnabled(), so the palette must be worked out again when that changes.
    if (event->type() == QEvent::EnabledChange)
        resetProperties();
}
