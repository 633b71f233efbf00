#include "ui/buttons/PlayButton.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/FocusMark.h"
#include "ui/theme/Ink.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PlayButton::PlayButton(QWidget *parent) : QAbstractButton(parent)
{
    setType(MediaButtonType::play);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void PlayButton::setTintColor(const QColor &color)
{
    m_tintColor = color;
    update();
}

void PlayButton::setLineWidth(qreal width)
{
    m_lineWidth = width;
    update();
}

void PlayButton::setType(MediaButtonType type)
{
    m_type = type;
    // The title says what a click does, beside the glyph of the state; it
    // shows only on buttons wider than their glyph.
    setText(type == MediaButtonType::stop ? QStringLiteral("Stop") : QStringLiteral("Play"));
}

// The design's points are y-up; every shape below is symmetric about the
// middle except the stop square, which is flipped by hand.
QRectF PlayButton::circleRect(qreal h)
{
    return {h / 4.8, h / 4.8, h / 1.7142857, h / 1.7142857};
}

QPainterPath PlayButton::playPath(qreal h)
{
    QPainterPath path;
    path.moveTo(h / 2.4, h - h / 1.5);
    path.lineTo(h / 2.4, h - h / 3);
    path.lineTo(h / 1.6, h * 0.5);
    path.closeSubpath();
    return path;
}

QRectF PlayButton::stopRect(qreal h)
{
    const qreal y = h / 2.6666667;
    const qreal height = 6;
    return {h / 2.6666667, h - y - height, h * 0.25, height};
}

void PlayButton::drawCircle(QPainter &p, qreal h, const QColor &color) const
{
    QPen pen(color, h / t24(m_lineWidth));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(circleRect(h));
}

void PlayButton::drawPlayInfo(QPainter &p, qreal h, const QColor &color) const
{
    drawCircle(p, h, color);
    QPen pen(color, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(color);
    p.drawPath(playPath(h));
}

void PlayButton::drawPauseInfo(QPainter &p, qreal h, const QColor &color) const
{
    drawCircle(p, h, color);
    p.setPen(Qt::NoPen);
    p.fillRect(stopRect(h), color);
}

void PlayButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(m_alpha);
    const qreal h = height();
    // The glyph and its title in the tint, as far as each reads on the
    // ground beneath the button.
    QColor color = Ink::of(this, m_tintColor, Ink::Kind::Mark);
    if (!isEnabled())
        color.setAlphaF(0.6f);
    if (m_type == MediaButtonType::stop)
        drawPauseInfo(p, h, color);
    else
        drawPlayInfo(p, h, color);
    if (width() > height() + 4) {
        p.setPen(Ink::of(this, m_tintColor));
        p.drawText(QRectF(h, 0, width() - h, h), Qt::AlignRight | Qt::AlignVCenter, text());
    }
    FocusMark::drawIfFocused(p, this, 4);
}

void PlayButton::mousePressEvent(QMouseEvent *event)
{
    m_alpha = 0.7;
    update();
    QAbstractButton::mousePressEvent(event);
}

void PlayButton::mouseReleaseEvent(QMouseEvent *event)
{
    QAbstractButton::mouseReleaseEvent(event);
    m_alpha = 1.0;
    update();
}

void PlayButton::keyPressEvent(QKeyEvent *event)
{
    if (!ButtonSupport::pressedByReturn(this, event))
        QAbstractButton::keyPressEvent(event);
}
