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
    : QWidget(parent), m_chosen(new AnimatedValue(0.0, this))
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
    update();
}

void SegmentedViewCell::setBackgroundSelectedColor(const QColor &c)
{
    m_backgroundSelectedColor = c;
    update();
}

void SegmentedViewCell::setIsSelected(bool selected)
{
    m_isSelected = selected;
    m_chosen->animateTo(selected ? 1.0 : 0.0, 300);
}

QColor SegmentedViewCell::shownBackground() const
{
    return m_isSelected ? m_backgroundSelectedColor : m_backgroundColor;
}

void SegmentedViewCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The title keeps the colour it had when first drawn, as a label made once would.
    if (!m_labelColor.isValid())
        m_labelColor = m_textColor;
    // A see-through segment is what it shows over the ground. The chosen
    // fill is the owner's colour where it stands out from a segment not
    // chosen, else the nearest colour that does; the title reads on either.
    const QColor page = ButtonSupport::groundUnder(this);
    const QColor under = m_focusGround.isValid() ? composedOver(m_focusGround, page) : page;
    const QColor notChosen = composedOver(m_backgroundColor, under);
    // Switched off, the segments look quieter, yet still show which are
    // chosen and read.
    const Ink::State state = m_isOn ? Ink::State::Normal : Ink::State::SwitchedOff;
    const QColor chosen = Ink::on(notChosen, composedOver(m_backgroundSelectedColor, under), Ink::Kind::Mark, state);
    QColor towards = chosen;
    towards.setAlphaF(float(qBound(0.0, m_chosen->real(), 1.0)));
    // Drawn as the owner asked: see-through where its colours are.
    p.fillRect(rect(), m_backgroundColor);
    p.fillRect(rect(), towards);
    const QColor fill = composedOver(towards, notChosen);
    p.setPen(Ink::on(fill, m_labelColor, Ink::Kind::Text, state));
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
