#include "ui/controls/sliders/CustomKnob.h"

#include "ui/buttons/FocusMark.h"
#include "ui/theme/Ink.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>

CustomKnob::CustomKnob(QWidget *parent) : QWidget(parent)
{
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 128));
    shadow->setOffset(0.1, -0.1);
    shadow->setBlurRadius(6);
    setGraphicsEffect(shadow);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CustomKnob::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    const qreal radius = height() / 2.0;
    // The disc is a mark on the ground beneath the slider: a white knob on
    // a light page is taken along its hue until it reads there.
    const QColor disc = Ink::of(this, m_color, Ink::Kind::Mark);
    p.setPen(QPen(m_borderColor, 0.5));
    p.setBrush(disc);
    p.drawRoundedRect(r, radius, radius);
    // The ring lies within the disc's rim, so it reads on the disc and
    // leaves the outline, and with it the shadow, as they were; doubled, as
    // a single ring on so small a circle is mostly its soft edges.
    for (const qreal inset : {1.0, 2.5})
        FocusMark::drawIfFocused(p, this, radius - inset, r.adjusted(inset, inset, -inset, -inset),
                                 {disc, QColor()});
}

void CustomKnob::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void CustomKnob::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}
