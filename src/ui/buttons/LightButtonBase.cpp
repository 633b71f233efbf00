#include "ui/buttons/LightButtonBase.h"

#include "core/ColorHelpers.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/OneShotTimer.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/Ink.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using ButtonSupport::withAlpha;

LightButtonBase::LightButtonBase(const QFont &defaultFont, QWidget *parent)
    : QWidget(parent), m_mFont(defaultFont), m_layoutFont(defaultFont)
{
    setAttribute(Qt::WA_Hover);
    // The keyboard reaches it by Tab; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void LightButtonBase::setTitle(const QString &title)
{
    m_title = title;
    // The title setter fits into the whole bounds (less the variant's inset)
    // and leaves the fill alone; a later re-layout fits into the inset area.
    const QColor keepFill = m_fill;
    layOutTitle(-titleSetterInset(), 0);
    m_titleColor = colorText();
    m_fill = keepFill;
    update();
}

void LightButtonBase::setFontSize(qreal size)
{
    m_fontSize = size;
    resetLayersProperties();
}

void LightButtonBase::setFitTitleInControl(bool fit)
{
    m_fitTitleInControl = fit;
    resetLayersProperties();
}

void LightButtonBase::setCorenrRadius(qreal radius)
{
    m_corenrRadius = radius;
    resetLayersProperties();
}

void LightButtonBase::setBorderWidth(qreal width)
{
    m_borderWidth = width;
    resetLayersProperties();
}

void LightButtonBase::setTitleFont(int code)
{
    m_titleFont = code;
    m_mFont = fontForCode(code);
    resetLayersProperties();
}

void LightButtonBase::resetLayersProperties()
{
    m_border = color();
    layOutTitle(0.1 * height(), titleYDecaleValue());
    applyNormalLook();
}

void LightButtonBase::layOutTitle(qreal inset, qreal yDecale)
{
    const QRectF bounds = rect();
    const QRectF area = bounds.adjusted(inset, inset, -inset, -inset);
    const QFont fitted = ButtonSupport::fontSizedForAreaSize(area.size(), m_title, m_mFont);
    m_layoutFont = m_fitTitleInControl ? fitted : ButtonSupport::resized(m_mFont, m_fontSize);
    const QFontMetricsF fm(m_layoutFont);
    const QRectF measured =
        fm.boundingRect(QRectF(QPointF(0, 0), bounds.size()), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, m_title);
    m_titleRect = QRectF(QPointF(0, 0), measured.size());
    // Design offsets point up; widget y points down.
    m_titleRect.moveCenter(bounds.center() - QPointF(0, yDecale));
}

void LightButtonBase::applyNormalLook()
{
    m_fill = withAlpha(color(), m_bgOpacity);
    m_titleColor = colorText();
    update();
}

void LightButtonBase::applyHoverLook()
{
    m_fill = withAlpha(color(), m_bgOpacityOnHover);
    if (m_changeTextColorOnHover)
        m_titleColor = hoverTextColor();
    update();
}

void LightButtonBase::applyPressedLook()
{
    m_fill = withAlpha(color(), m_bgOpacityOnMouseDown);
    update();
}

void LightButtonBase::releaseSelectionOrHover()
{
    applyNormalLook();
}

void LightButtonBase::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(m_alpha);
    const qreal bw = m_borderWidth;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), m_corenrRadius, m_corenrRadius);
    const QColor ground = m_focusGround.isValid()
                              ? composedOver(m_focusGround, InterfaceColors::preferencesCenterBackground())
                              : ButtonSupport::groundUnder(this);
    // Switched off it keeps no fill and no border, only its title, faded
    // towards the ground as far as it still reads there; on, the style's
    // title colour where it reads on the fill, else its hue made darker or
    // lighter until it does.
    const bool on = isEnabled();
    const QColor fill = on ? m_fill : QColor(Qt::transparent);
    const QColor under = composedOver(fill, ground);
    const QColor title = on ? Ink::on(under, m_titleColor) : ButtonSupport::switchedOff(m_titleColor, under);
    p.save();
    p.setClipPath(shape);
    p.fillPath(shape, fill);
    // The title at full strength: its colour alone says it is switched off.
    p.setOpacity(1.0);
    p.setPen(title);
    p.setFont(m_layoutFont);
    p.drawText(m_titleRect, Qt::AlignCenter | Qt::TextWordWrap, m_title);
    p.setOpacity(m_alpha);
    if (bw > 0 && on) {
        // A layer border lies inside the bounds.
        QPainterPath inner;
        const qreal r = std::max(0.0, m_corenrRadius - bw);
        inner.addRoundedRect(QRectF(rect()).adjusted(bw, bw, -bw, -bw), r, r);
        p.fillPath(shape.subtracted(inner), m_border);
    }
    p.restore();
    if (hasFocus()) {
        // The ring covers the border, or the fill where there is none, and
        // its band lies on the fill: each is what the mark must read on.
        FocusMark::drawIfFocused(p, this, m_corenrRadius, {},
                                 {bw > 0 ? composedOver(m_border, under) : under, under});
    }
}

void LightButtonBase::setFocusGround(const QColor &ground)
{
    m_focusGround = ground;
    update();
}

void LightButtonBase::resizeEvent(QResizeEvent *)
{
    // Layouts size widgets after creation; the look follows the final size.
    resetLayersProperties();
}

void LightButtonBase::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        m_alpha = isEnabled() ? 1.0 : 0.7;
        update();
    }
    QWidget::changeEvent(event);
}

void LightButtonBase::enterEvent(QEnterEvent *)
{
    if (isEnabled())
        applyHoverLook();
}

void LightButtonBase::leaveEvent(QEvent *)
{
    applyNormalLook();
}

void LightButtonBase::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    applyPressedLook();
    OneShotTimer::schedule(this, 700, [this] { releaseSelectionOrHover(); });
}

void LightButtonBase::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_fill = withAlpha(color(), m_bgOpacityOnHover);
    if (isEnabled() && rect().contains(event->position().toPoint())) {
        applyHoverLook();
        emit actionSent();
    } else {
        applyNormalLook();
    }
}

void LightButtonBase::click()
{
    if (isEnabled())
        emit actionSent();
}

void LightButtonBase::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            event->accept();
            click();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

QFont LightButtonBase::titleFont(int code, const QString &fontName)
{
    const QFont system = ButtonSupport::systemFont(12);
    if (code == 5)
        return ButtonSupport::systemFont(12, QFont::Thin);
    return fontName.isEmpty() ? system : ButtonSupport::namedFontOr(fontName, 12, system);
}
