/*
 * Paints a segment as a filled rectangle with a centred title and flips its selection on a left
 * press. The selected flag chooses which of two colours the animated background runs to, and
 * painting takes whatever colour that animation holds at the moment. A press changes the flag
 * before it emits the title, so listeners get the new state.
 */
#include "ui/controls/navigation/TPSegmentedViewCell.h"

#include "ui/buttons/AnimatedValue.h"

#include <QMouseEvent>
#include <QPainter>

TPSegmentedViewCell::TPSegmentedViewCell(QWidget *parent)
    : QWidget(parent), m_background(new AnimatedValue(QVariant::fromValue(m_backgroundColor), this))
{
}

void TPSegmentedViewCell::setTitle(const QString &t)
{
    m_title = t;
    update();
}

void TPSegmentedViewCell::setTextColor(const QColor &c)
{
    m_textColor = c;
    update();
}

void TPSegmentedViewCell::setBackgroundColor(const QColor &c)
{
    // While the segment is selected the colour is just stored; it comes into view when
    // setIsSelected(false) animates towards it.
    m_backgroundColor = c;
    if (!m_isSelected)
        m_background->set(QVariant::fromValue(c));
}

void TPSegmentedViewCell::setBackgroundSelectedColor(const QColor &c)
{
    m_backgroundSelectedColor = c;
    update();
}

void TPSegmentedViewCell::setIsSelected(bool selected)
{
    m_isSelected = selected;
    m_background->animateTo(QVariant::fromValue(selected ? m_backgroundSelectedColor : m_backgroundColor), 300);
}

QColor TPSegmentedViewCell::shownBackground() const
{
    return m_background->targetColor();
}

void TPSegmentedViewCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_background->color());
    // The title keeps the colour it had when first drawn, as a label made once would.
    if (!m_labelColor.isValid())
        m_labelColor = m_textColor;
    p.setPen(m_labelColor);
    const qreal h = height();
    p.drawText(QRectF(0, (h - 22) / 2 + 2, width(), 20), Qt::AlignCenter, m_title);
}

void TPSegmentedViewCell::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_isOn || event->button() != Qt::LeftButton)
        return;
    setIsSelected(!m_isSelected);
    emit didSelectItemWithTitle(m_title, m_isSelected);
}
