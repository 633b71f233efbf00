#include "ui/buttons/GlyphButton.h"

#include "ui/buttons/AnimatedValue.h"
#include "ui/theme/Ink.h"

#include <QMouseEvent>
#include <QPainter>

GlyphButton::GlyphButton(QWidget *parent) : ActionButton(parent), m_alpha(new AnimatedValue(1.0, this)) {}

void GlyphButton::setColor(const QColor &color)
{
    m_color = color;
    update();
}

qreal GlyphButton::alphaValue() const
{
    return m_alpha->targetReal();
}

void GlyphButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    // The glyph reads as a mark on the ground beneath the button. Under the
    // pointer or pressed it dims its colour, not the whole button, only as
    // far as it still reads.
    QColor ink = Ink::of(this, m_color, Ink::Kind::Mark, isEnabled() ? Ink::State::Normal : Ink::State::SwitchedOff);
    if (const qreal alpha = m_alpha->real(); isEnabled() && alpha < 1) {
        ink.setAlphaF(ink.alphaF() * alpha);
        ink = Ink::of(this, ink, Ink::Kind::Mark, Ink::State::Lit);
    }
    drawGlyph(p, QRectF(r.x(), r.y(), r.width() + 0.5, r.height() + 0.5), ink);
    drawFocusMark(p);
}

void GlyphButton::enterEvent(QEnterEvent *)
{
    if (isEnabled())
        m_alpha->animateTo(0.7, 250);
}

void GlyphButton::leaveEvent(QEvent *)
{
    m_alpha->animateTo(1.0, 250);
}

void GlyphButton::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    emit actionSent();
    m_alpha->set(0.55);
}

void GlyphButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    // Stays dimmed until the mouse leaves.
    m_alpha->set(0.7);
}
