#include "ui/buttons/PopButton.h"

#include "core/ColorHelpers.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/KeyboardRows.h"
#include "ui/buttons/PointerRest.h"
#include "ui/theme/Ink.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

PopButton::PopButton(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_Hover);
    // Clicks leave the focus where it was: only the keyboard lights a row so.
    setFocusPolicy(Qt::TabFocus);
}

QFont PopButton::rowFont(const QString &text)
{
    return ButtonSupport::namedFontOr(text, 12, ButtonSupport::systemFont(12));
}

QColor PopButton::inkColor() const
{
    return Ink::on(isHighlighted() ? m_backgroundHoverColor : m_backgroundColor,
                   m_isSelected ? m_selectedTextColor : m_textColor);
}

bool PopButton::showsWholeTitle() const
{
    const QFontMetricsF metrics(rowFont(m_fullTitle.isEmpty() ? m_title : m_fullTitle));
    return metrics.horizontalAdvance(m_title) <= width() - leftSpaceWidth();
}

void PopButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), isHighlighted() ? m_backgroundHoverColor : m_backgroundColor);
    const QColor ink = inkColor();
    // A font's row shows in that font, whatever name the row shows.
    const QFont font = rowFont(m_fullTitle.isEmpty() ? m_title : m_fullTitle);
    const QRectF area(leftSpaceWidth(), 0, width() - leftSpaceWidth(), height());
    // One line whatever the title's length: a title too wide for the row in
    // its own face ends in an ellipsis rather than running onto a second line
    // the row cannot show.
    const QFontMetricsF metrics(font);
    const QString text = metrics.elidedText(m_title, Qt::ElideRight, area.width());
    const qreal th = metrics.height();
    // Centred vertically, one point up.
    const QRectF textRect(area.x(), area.y() + (area.height() - th) * 0.5 - 1, area.width(), th);
    p.save();
    p.setClipRect(area);
    if (font.weight() < QFont::Light) {
        // A hairline face's strokes at the row's size light no pixel wholly
        // and never show their ink: they widen round their outline to about
        // a device pixel, as small glyphs do, the face's shapes kept.
        QPainterPath outline;
        outline.addText(textRect.x(), textRect.y() + metrics.ascent(), font, text);
        p.setPen(QPen(ink, 0.75 / devicePixelRatioF(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(ink);
        p.drawPath(outline);
    } else {
        p.setFont(font);
        p.setPen(ink);
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    p.restore();
    if (m_isSelected) {
        // The check mark, H - 16 square at x 6, centred as the row is drawn.
        const qreal h = height();
        const qreal side = h - 16;
        const QRectF box(6, h - (h * 0.5 + 2) * 0.5 - side, side, side);
        QPainterPath check;
        check.moveTo(box.left(), box.top() + side * 0.55);
        check.lineTo(box.left() + side * 0.38, box.bottom());
        check.lineTo(box.right(), box.top());
        p.setPen(QPen(ink, std::max(1.0, side / 6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(check);
    }
    FocusMark::drawIfFocused(p, this, 3, {}, {m_backgroundHoverColor, {}});
}

void PopButton::enterEvent(QEnterEvent *)
{
    if (PointerRest::holds(this))
        return;
    KeyboardRows::followPointer(this);
    m_hover = true;
    update();
}

void PopButton::leaveEvent(QEvent *)
{
    m_hover = false;
    update();
}

void PopButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit chosen(m_fullTitle);
}

void PopButton::keyPressEvent(QKeyEvent *event)
{
    if (KeyboardRows::choosesRow(event)) {
        event->accept();
        emit chosen(m_fullTitle);
        return;
    }
    if (KeyboardRows::step(this, event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PopButton::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void PopButton::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}
