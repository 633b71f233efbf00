#include "ui/controls/navigation/SegmentedViewCell.h"

#include "core/ColorHelpers.h"
#include "ui/buttons/AnimatedValue.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/FocusMark.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

SegmentedViewCell::SegmentedViewCell(QWidget *parent)
    : QWidget(parent), m_background(new AnimatedValue(QVariant::fromValue(m_backgroundColor), this))
{
    // The keyboard reaches it by Tab; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void SegmentedViewCell::setTitle(const QString &t)
{
    m_title = t;
    update();
}

void SegmentedViewCell::setTextColor(const QColor &c)
{
    m_textColor = c;
    update();
}

void SegmentedViewCell::setBackgroundColor(const QColor &c)
{
    m_backgroundColor = c;
    if (!m_isSelected)
        m_background->set(QVariant::fromValue(c));
}

void SegmentedViewCell::setBackgroundSelectedColor(const QColor &c)
{
    m_backgroundSelectedColor = c;
    update();
}

void SegmentedViewCell::setIsSelected(bool selected)
{
    m_isSelected = selected;
    m_background->animateTo(QVariant::fromValue(selected ? m_backgroundSelectedColor : m_backgroundColor), 300);
}

QColor SegmentedViewCell::shownBackground() const
{
    return m_background->targetColor();
}

void SegmentedViewCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_background->color());
    // The title keeps the colour it had when first drawn, as a label made once would.
    if (!m_labelColor.isValid())
        m_labelColor = m_textColor;
    // A see-through segment is what it shows over the ground; its title
    // reads there, in its own colour where it can.
    const QColor page = ButtonSupport::groundUnder(this);
    const QColor under = m_focusGround.isValid() ? composedOver(m_focusGround, page) : page;
    const QColor fill = composedOver(m_background->color(), under);
    p.setPen(Ink::on(fill, m_labelColor));
    const qreal h = height();
    p.drawText(QRectF(0, (h - 22) / 2 + 2, width(), 20), Qt::AlignCenter, m_title);
    // The ring lies wholly on the segment's own fill, a chosen one's too,
    // inside the outline the row may draw round its segments.
    FocusMark::drawIfFocused(p, this, 3, QRectF(rect()).adjusted(1, 1, -1, -1), {fill, {}});
}

void SegmentedViewCell::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_isOn || event->button() != Qt::LeftButton)
        return;
    toggle();
}

void SegmentedViewCell::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier || event->isAutoRepeat()) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (m_isOn)
        toggle();
}

void SegmentedViewCell::toggle()
{
    setIsSelected(!m_isSelected);
    emit didSelectItemWithTitle(m_title, m_isSelected);
}
